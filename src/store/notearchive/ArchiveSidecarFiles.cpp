/*
 * Carries out the planned attachment jobs and reports what became of them. Jobs run one after
 * another into the staging folder, each leaving one bool at its own index. The manifest step then
 * looks up those bools through the job indexes in a note's plan, passes on the names of saved
 * files and counts the rest as missing.
 */
#include "store/notearchive/ArchiveSidecarFiles.h"

#include "platform/process/PrivateFolderCopy.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {

// No index, or an index beyond the results, counts as failure, so a shortened result list yields
// missing attachments and no read out of range.
bool succeeded(const QList<bool> &results, std::optional<qsizetype> index)
{
    return index && *index >= 0 && *index < results.size() && results.at(*index);
}

template <typename Object>
void collectSaved(const QList<ArchiveSidecarPlan::Floating<Object>> &planned,
                  const QList<bool> &results, QList<std::pair<Object, QString>> &saved,
                  int &missingCount)
{
    for (const auto &entry : planned) {
        if (succeeded(results, entry.jobIndex))
            saved.append({entry.object, entry.name});
        else
            ++missingCount;
    }
}

} // namespace

bool runArchiveSidecarJob(const ArchiveSidecarJob &job, const QString &folder)
{
    // Repeated for each job, so the folder comes into being with the first one and a run without
    // jobs leaves none for the assembly to move.
    if (!QDir().mkpath(folder))
        return false;
    const QString target = folder + u'/' + job.filename;
    if (const auto *bytes = std::get_if<QByteArray>(&job.payload))
        return StoreFiles::writeFileAtomically(target, *bytes).has_value();
    // Clears whatever already stands under this name before the copy is made.
    StoreFiles::removeItemIgnoringErrors(target);
    const auto copied =
        PrivateFolderCopy::copyFile(std::get<ArchiveSidecarJob::CopyFile>(job.payload).source,
                                    target);
    if (!copied) {
        // A copy that failed half-way leaves no half file for the archive to name.
        StoreFiles::removeItemIgnoringErrors(target);
        return false;
    }
    // The copy's own word is not enough: the target must also be a regular file, or the text would
    // name something else.
    return QFileInfo(target).isFile();
}

QList<bool> runArchiveSidecarJobs(const QList<ArchiveSidecarJob> &jobs, const QString &folder)
{
    QList<bool> results;
    results.reserve(jobs.size());
    // Result i belongs to job i. Skipping or reordering a job here would tie the plans' indexes to
    // the wrong files.
    for (const ArchiveSidecarJob &job : jobs)
        results.append(runArchiveSidecarJob(job, folder));
    return results;
}

ArchiveAttachmentManifest archiveAttachmentManifest(const ArchiveSidecarPlan &plan,
                                                    const QList<bool> &results,
                                                    const QString &relativePath,
                                                    int &missingCount)
{
    ArchiveAttachmentManifest manifest;
    missingCount += plan.planFailures;
    for (const auto &image : plan.inlineImages) {
        const bool saved = succeeded(results, image.jobIndex);
        // A failed picture leaves an empty name to hold its place. With the second of three
        // failed, the list is "a.png", "", "c.png", and the third picture still finds its own
        // name.
        manifest.inlineImageNames.append(saved ? image.name : QString());
        if (!saved)
            ++missingCount;
    }
    for (const auto &file : plan.inlineFiles) {
        // Files are looked up by chip id, not position, so a failed one is simply left out.
        if (succeeded(results, file.jobIndex))
            manifest.inlineFileNames.insert(file.chipID, file.name);
        else
            ++missingCount;
    }
    collectSaved(plan.floatingImages, results, manifest.floatingImages, missingCount);
    collectSaved(plan.floatingFiles, results, manifest.floatingFiles, missingCount);
    collectSaved(plan.floatingVideos, results, manifest.floatingVideos, missingCount);
    collectSaved(plan.floatingCodeBlocks, results, manifest.floatingCodeBlocks, missingCount);
    // Pictures are tested by name because the placeholders make the list non-empty even when
    // nothing was saved. Without a saved file the manifest gets no path.
    const bool anySaved =
        std::ranges::any_of(manifest.inlineImageNames, [](const QString &n) { return !n.isEmpty(); }) ||
        !manifest.inlineFileNames.isEmpty() || !manifest.floatingImages.isEmpty() ||
        !manifest.floatingFiles.isEmpty() || !manifest.floatingVideos.isEmpty() ||
        !manifest.floatingCodeBlocks.isEmpty();
    if (anySaved)
        manifest.sidecarRelativePath = relativePath;
    return manifest;
}
