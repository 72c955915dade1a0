#pragma once

#include "model/archive/ArchiveNoteText.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/AttributedText.h"
#include "store/notearchive/ArchiveSidecarPlan.h"

#include <optional>

// Everything one archive run gathers on the main thread before its files are made.
struct ArchiveRunRequest
{
    struct Entry
    {
        NoteRecord note;
        std::optional<AttributedText> richText;
        ArchiveSidecarPlan plan;
    };

    QString baseName; // reserved until the assembly starts
    QList<Entry> entries; // in archive order
    QList<ArchiveSidecarJob> jobs;
    QString headerDate;
    ArchiveTitleTable titles;
    QString stagingRoot;
    QString stagingFilesFolder;
    QString finalFilesFolder;
    QString finalTextFile;

    // "./<base name>_files/", as the text names the files.
    QString relativeFilesPath() const;
};

// How an archive ended: written whole, written without some attachments, or not written.
struct ArchiveOutcome
{
    bool textWritten = false;
    int missingAttachments = 0;
    QString error; // why nothing was written

    bool isComplete() const { return textWritten && missingAttachments == 0; }
};

// Builds the text from the notes' manifests, moves the staged files folder into place, writes
// the text atomically (taking the files folder back when that fails) and removes the staging
// folder whatever happens.
ArchiveOutcome assembleAndWriteArchive(const ArchiveRunRequest &request, const QList<bool> &results);
