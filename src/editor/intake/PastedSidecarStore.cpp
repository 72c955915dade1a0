/*
 * Writes the files behind pasted objects and tells for each item what became of it. store walks
 * the job in order with one running budget, so an early item can use up the room of a later one,
 * while images bypass that budget. discard undoes a finished store, using the outcomes to find
 * which files were written.
 */
#include "editor/intake/PastedSidecarStore.h"

#include "editor/intake/PastedAttachmentBudget.h"
#include "model/values/Logging.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QFileInfo>
#include <algorithm>

namespace {

using PastedSidecarStore::Item;
using PastedSidecarStore::ObjectKind;
using PastedSidecarStore::Outcome;

// Carried bytes win over a source path when an item has both. Callers check beforehand that there
// is a destination and, without bytes, a source.
StoreResult<void> writePastedSidecar(const Item &item)
{
    if (item.carriedBytes)
        return StoreFiles::writeFileAtomically(item.destinationPath, *item.carriedBytes);
    return StoreFiles::copyFileReplacingAtomically(item.sourcePath, item.destinationPath);
}

// An image with carried bytes is never dropped: with no destination or a failed write it stays
// inline. One that has only a source path has nothing to fall back on.
Outcome storePastedImage(const Item &item)
{
    if (item.carriedBytes) {
        if (!item.destinationPath.isEmpty() && writePastedSidecar(item))
            return Outcome::Stored;
        return Outcome::KeptInline;
    }
    if (item.sourcePath.isEmpty() || item.destinationPath.isEmpty())
        return Outcome::Dropped;
    return writePastedSidecar(item) ? Outcome::Stored : Outcome::Dropped;
}

// A file or a video: counted against the note's budget, and kept only when the stored file
// has the size the paste measured.
Outcome storePastedAttachment(const Item &item, PastedAttachmentBudget &budget,
                              QStringList &failedNames)
{
    const bool isFile = item.kind == ObjectKind::File;
    // The count limit is for files alone; a video is held only to the byte budget.
    if (isFile && !budget.hasRoomForAnotherFile())
        return Outcome::Dropped;
    if (!item.carriedBytes && item.sourcePath.isEmpty())
        return Outcome::Dropped;
    if (!budget.admits(item.size, item.limit) || item.destinationPath.isEmpty())
        return Outcome::Dropped;
    if (const StoreResult<void> written = writePastedSidecar(item); !written) {
        // The system's text may name a path.
        qCCritical(lcAttachments).noquote()
            << QString::fromLatin1(isFile ? "Paste sidecar write failed for %1: %2"
                                          : "Paste video sidecar write failed for %1: %2")
                   .arg(item.newID.toString(QUuid::WithoutBraces).toUpper(),
                        privateHash(written.error().detail));
        failedNames.append(item.name);
        return Outcome::Dropped;
    }
    const QFileInfo stored(item.destinationPath);
    // The budget was asked about the measured size, so a file that changed since then must not
    // stay under that figure. It is removed without adding its name to failedNames.
    if (!stored.isFile() || stored.size() != item.size) {
        StoreFiles::removeItemIgnoringErrors(item.destinationPath);
        return Outcome::Dropped;
    }
    // Charged only after the stored file is verified, so a failed item leaves its room to the next
    // ones.
    budget.take(item.size, isFile);
    return Outcome::Stored;
}

} // namespace

namespace PastedSidecarStore {

bool Job::copiesFiles() const
{
    // Looks for an item that writePastedSidecar would copy from a path; one such item is enough.
    return std::any_of(items.cbegin(), items.cend(), [](const Item &item) {
        return !item.carriedBytes && !item.sourcePath.isEmpty() && !item.destinationPath.isEmpty();
    });
}

Result store(const Job &job)
{
    Result result;
    result.outcomes.reserve(job.items.size());
    PastedAttachmentBudget budget(job.fileCount, job.noteBytes);
    for (const Item &item : job.items)
        result.outcomes.append(item.kind == ObjectKind::Image
                                   ? storePastedImage(item)
                                   : storePastedAttachment(item, budget, result.failedNames));
    return result;
}

void discard(const Job &job, const Result &result)
{
    // Outcomes match items by index, and the loop stops at the shorter list. Dropped and inline
    // items are passed over, as they left no file of this job's to delete.
    for (qsizetype i = 0; i < job.items.size() && i < result.outcomes.size(); ++i)
        if (result.outcomes[i] == Outcome::Stored)
            StoreFiles::removeItemIgnoringErrors(job.items[i].destinationPath);
}

} // namespace PastedSidecarStore
