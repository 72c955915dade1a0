#pragma once

#include "model/archive/ArchiveAttachmentManifest.h"
#include "store/notearchive/ArchiveSidecarPlan.h"

// Making an archive's attachment files in its staging folder, and turning one note's plan and
// the jobs' results into the manifest its text names the saved files from. A failed job never
// stops the others; it only counts as a missing attachment.

// True when the job's file exists in `folder` afterwards. Copies clone where they can.
bool runArchiveSidecarJob(const ArchiveSidecarJob &job, const QString &folder);
// Every job in order; no job touches nothing, not even the folder.
QList<bool> runArchiveSidecarJobs(const QList<ArchiveSidecarJob> &jobs, const QString &folder);

// Adds the note's misses (plan failures and failed jobs) to `missingCount`.
ArchiveAttachmentManifest archiveAttachmentManifest(const ArchiveSidecarPlan &plan,
                                                    const QList<bool> &results,
                                                    const QString &relativePath,
                                                    int &missingCount);
