/*
 * Prepares a copied text box bundle for the receiving note in three stages. relocated builds the
 * pasted form, sidecarJob lists what its images, files and videos need stored, and
 * keepStoredObjects applies the outcome of that job to the pasted form. The stages are tied
 * together by position alone: copied and pasted lists run in parallel and the job's items follow
 * them, so no list may be reordered or shortened in between.
 */
#include "editor/paste/TextBoxBundlePaste.h"

#include <QtCore/QFileInfo>

#include "editor/clipboard/ClipboardFormats.h"
#include "editor/paste/TextBoxBundleGeometry.h"
#include "model/objects/media/AttachmentLimits.h"

namespace {

using PastedSidecarStore::Item;
using PastedSidecarStore::ObjectKind;
using PastedSidecarStore::Outcome;

// Describes one file to store. Bytes inside the bundle win, and only without them is a source file
// looked up. Both searches use the copied id, because the bundle does not know the new one. With
// neither found, the item keeps its default size and source path.
Item pastedSidecarItem(const FloatingTextBoxClipboardBundle &bundle, ObjectKind kind,
                       const QUuid &copiedID, const QUuid &newID, const QString &fileExtension,
                       const QString &name, const TextBoxBundlePaste::NoteStorage &storage)
{
    Item item;
    item.kind = kind;
    item.newID = newID;
    // Normalized first, because the source lookup, the size limit and the destination path below
    // all work from this form.
    item.fileExtension = normalizedAttachmentExtension(fileExtension);
    item.name = name;
    // The size as pastedSidecarByteCount gives it, from the one lookup made here.
    if (const auto carried = bundle.sidecars.constFind(copiedID); carried != bundle.sidecars.cend()) {
        item.carriedBytes = *carried;
        item.size = carried->size();
    } else if (const auto source = PastedSidecars::pastedSidecarURL(
                   bundle, copiedID, item.fileExtension, storage.sources)) {
        item.sourcePath = source->toLocalFile();
        // QFileInfo reports 0 for a file that does not exist.
        item.size = QFileInfo(item.sourcePath).size();
    }
    // The limit depends on the extension, so items of one job can have different limits.
    item.limit = maximumAttachmentBytes(item.fileExtension);
    if (storage.storedFilePath)
        item.destinationPath = storage.storedFilePath(newID, item.fileExtension);
    return item;
}

bool isPastableMediaExtension(const QString &extension)
{
    // Audio extensions pass too, so an audio recording carried in the list of videos is stored
    // like a video.
    return AttachmentLimits::videoExtensions().contains(extension) ||
           AttachmentLimits::audioExtensions().contains(extension);
}

// Keeps the records whose items were stored, in order, after `keep` has updated them.
template<class Record, class Keep>
void keepPastedRecords(QList<Record> &records, const PastedSidecarStore::Job &job,
                       const PastedSidecarStore::Result &result, qsizetype &index, Keep keep)
{
    QList<Record> kept;
    for (Record record : std::as_const(records)) {
        const Item &item = job.items[index];
        // An item without an outcome counts as dropped, so a result shorter than the job cannot
        // keep a record whose storing was not reported.
        const Outcome outcome = result.outcomes.value(index, Outcome::Dropped);
        // Moves on for dropped records too, and is shared by reference between the lists. With two
        // images and one file, the images read items 0 and 1 and the file reads item 2, even when
        // image 0 was dropped.
        ++index;
        if (outcome == Outcome::Dropped)
            continue;
        keep(record, item, outcome);
        kept.append(std::move(record));
    }
    records = std::move(kept);
}

} // namespace

namespace TextBoxBundlePaste {

FloatingTextBoxClipboardBundle relocated(const FloatingTextBoxClipboardBundle &bundle, Point spot,
                                         const std::optional<QUuid> &footnoteID)
{
    using namespace TextBoxBundleGeometry;
    // One offset serves every list, so the objects keep their arrangement on the box, except where
    // a coordinate is clamped at the limits.
    const Point by = offset(spot, bundle.box);
    FloatingTextBoxClipboardBundle pasted;
    pasted.box = pastedBox(bundle.box, spot, footnoteID);
    pasted.images = carried(bundle.images, by);
    pasted.files = carried(bundle.files, by);
    pasted.videos = carried(bundle.videos, by);
    pasted.codeBlocks = carried(bundle.codeBlocks, by);
    // Link previews and contact cards are optional in a bundle; a missing list is pasted as an
    // empty one.
    pasted.linkPreviews = carried(bundle.linkPreviews.value_or(QList<FloatingLinkPreview>()), by);
    pasted.contactCards = carried(bundle.contactCards.value_or(QList<FloatingContactCard>()), by);
    pasted.nestedTextBoxes = carried(bundle.nestedTextBoxes, by);
    return pasted;
}

PastedSidecarStore::Job sidecarJob(const FloatingTextBoxClipboardBundle &copied,
                                   const FloatingTextBoxClipboardBundle &pasted,
                                   const NoteStorage &storage)
{
    PastedSidecarStore::Job job;
    // The note's present file count and attachment bytes travel with the job, beside the items
    // that would add to them.
    job.fileCount = storage.fileAttachmentCount;
    job.noteBytes = storage.attachmentBytes;
    // Index i pairs an original with its pasted copy, which holds because carried keeps order and
    // length. The copied id finds the content, and the new id names the stored file.
    for (qsizetype i = 0; i < pasted.images.size(); ++i)
        job.items.append(pastedSidecarItem(copied, ObjectKind::Image, copied.images[i].id,
                                           pasted.images[i].id, pasted.images[i].fileExtension,
                                           pasted.images[i].exportFilename(), storage));
    for (qsizetype i = 0; i < pasted.files.size(); ++i)
        job.items.append(pastedSidecarItem(copied, ObjectKind::File, copied.files[i].id,
                                           pasted.files[i].id, pasted.files[i].fileExtension,
                                           pasted.files[i].filename, storage));
    for (qsizetype i = 0; i < pasted.videos.size(); ++i) {
        Item item =
            pastedSidecarItem(copied, ObjectKind::Video, copied.videos[i].id, pasted.videos[i].id,
                              pasted.videos[i].fileExtension, pasted.videos[i].filename, storage);
        // A video of any other type has nothing to store and is left out.
        if (!isPastableMediaExtension(item.fileExtension))
            item = Item{ObjectKind::Video, item.newID};
        // Appended even when it was emptied: skipping it would shift the later items by one and
        // match records with the wrong outcomes.
        job.items.append(std::move(item));
    }
    return job;
}

void keepStoredObjects(FloatingTextBoxClipboardBundle &pasted, const PastedSidecarStore::Job &job,
                       const PastedSidecarStore::Result &result)
{
    // The three calls below share this index, so they must run in the order in which sidecarJob
    // appended its items: images, files, videos.
    qsizetype index = 0;
    keepPastedRecords(pasted.images, job, result, index,
                      [](FloatingImage &image, const Item &item, Outcome outcome) {
                          // The image gets bytes only when it was kept inline. For any other kept
                          // outcome the field is emptied, which also clears bytes that relocated
                          // copied along with the record.
                          image.fileExtension = item.fileExtension;
                          image.data = outcome == Outcome::KeptInline ? item.carriedBytes
                                                                      : std::optional<QByteArray>();
                      });
    const auto storedFile = [](auto &record, const Item &item, Outcome) {
        record.fileExtension = item.fileExtension;
        // The size found while the job was built replaces the one the copied record stated.
        record.sizeBytes = item.size;
    };
    keepPastedRecords(pasted.files, job, result, index, storedFile);
    keepPastedRecords(pasted.videos, job, result, index, storedFile);
}

} // namespace TextBoxBundlePaste
