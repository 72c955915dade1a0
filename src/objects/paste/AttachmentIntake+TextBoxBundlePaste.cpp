/*
 * Pastes a copied text box together with the objects it carries. The bundle is first moved to a
 * free spot, then a job is made for the files behind its objects. A job without whole files to
 * copy runs at once; otherwise it goes to the attachment queue while the intake counts the import
 * and reserves its bytes. Both ways end in the same finishing step, which adds the records to the
 * host's slots, kind by kind, and reveals the box.
 */
#include "editor/intake/AttachmentIntake.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "editor/intake/AttachmentAlerts.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/paste/TextBoxBundleGeometry.h"
#include "editor/paste/TextBoxBundlePaste.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewIntake.h"
#include "editor/textview/reach/TextViewObjectCommands.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingNudgeRule.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "store/attachments/AttachmentIOQueue.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>
#include <algorithm>

namespace {

const char *const pasteTextBoxActionName = QT_TRANSLATE_NOOP("FloatingObjects", "Paste Text Box");

// The whole frame has to be in sight, edges included; a partly hidden one counts as not visible.
// Without a scroll area the editor's own height is the visible height.
bool textBoxBundleFrameIsVisible(const MirvoTextView &view, const Rect &frame)
{
    const QScrollArea *area = enclosingScrollArea(view);
    const double top = visibleTop(view);
    const double height = area ? area->viewport()->height() : asTextEdit(view).height();
    return frame.minX() >= 0 && frame.maxX() <= asTextEdit(view).width() && frame.minY() >= top &&
           frame.maxY() <= top + height;
}

// A free spot of the visible text area for the pasted box, tried from just beside the copied
// one when that is in sight. Spots are searched for the box's view frame, which surrounds its
// body by the kind's inset.
Point textBoxBundleSpot(const MirvoTextView &view, const FloatingTextBox &copied)
{
    using namespace TextBoxBundleGeometry;
    const FloatingObjectHost &host = floatingObjectHost(view);
    const double inset = host.recordSlot<FloatingTextBox>().nudgeRule().bodyInset;
    const Size body = pastedSize(copied);
    const Size frame{body.width + 2 * inset, body.height + 2 * inset};
    const Point preferred = preferredOrigin(copied);
    // The host searches with view frames while records hold the body, so the inset is taken off
    // here and added back at the end. With an inset of 10, a body at (50, 50) is searched as a
    // frame at (40, 40), 20 larger each way, and an unchanged spot returns (50, 50).
    const Point preferredFrame{preferred.x - inset, preferred.y - inset};
    const Point start = textBoxBundleFrameIsVisible(view, Rect(preferredFrame, frame))
                            ? preferredFrame
                            : host.fallbackInsertionOrigin(frame);
    const Point spot = host.freeInsertionOriginNear(start, frame);
    return {spot.x + inset, spot.y + inset};
}

TextBoxBundlePaste::NoteStorage textBoxBundleNoteStorage(const MirvoTextView &view)
{
    TextBoxBundlePaste::NoteStorage storage;
    storage.fileAttachmentCount =
        int(floatingObjectHost(view).recordSlot<FloatingFileAttachment>().records().size());
    storage.attachmentBytes = attachmentIntake(view).noteAttachmentBytes(true);
    const std::shared_ptr<AttachmentIntakeServices> services = intakeServices(view);
    // Without services the counts are still filled in, but the path callbacks and the folder list
    // stay unset.
    if (!services)
        return storage;
    // The callbacks share ownership of the services, so they stay usable for as long as a copy of
    // them is kept.
    storage.storedFilePath = [services](const QUuid &id, const QString &extension) {
        return services->attachmentFilePath(id, extension);
    };
    storage.sources.noteSidecarURL = [services](const QUuid &id, const QString &extension) {
        const QString path = services->attachmentFilePath(id, extension);
        return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
    };
    for (const QString &folder :
         {services->smallTemporaryRoot().path(), services->largeTemporaryRoot().path(),
          services->attachmentFolder()})
        if (!folder.isEmpty())
            storage.sources.trustedFolders.append(folder);
    return storage;
}

template<class Record>
void appendPastedRecords(FloatingObjectHost &host, const QList<Record> &added)
{
    // A kind the bundle does not contain causes no `apply` and so no change under the action's
    // name.
    if (added.isEmpty())
        return;
    FloatingRecordSlot<Record> &slot = host.recordSlot<Record>();
    // The slot is given its full list, the existing records first and the pasted ones after them.
    QList<Record> records = slot.records();
    records.append(added);
    slot.apply(records, QString::fromLatin1(pasteTextBoxActionName));
}

void finishTextBoxBundlePaste(MirvoTextView &view, FloatingTextBoxClipboardBundle pasted,
                              const PastedSidecarStore::Job &job,
                              const PastedSidecarStore::Result &stored)
{
    // Runs before any slot sees the bundle, because it may alter it to fit what the store
    // achieved. The bundle is taken by value for this, so the caller's copy stays as it was.
    TextBoxBundlePaste::keepStoredObjects(pasted, job, stored);
    if (const auto &services = intakeServices(view))
        AttachmentAlerts::showAttachmentWriteFailed(*services, stored.failedNames);

    FloatingObjectHost &host = floatingObjectHost(view);
    // The batch spans all the kinds, so the host can lay them out together rather than after each
    // `apply`.
    host.beginLayoutBatch();
    appendPastedRecords(host, pasted.images);
    appendPastedRecords(host, pasted.files);
    appendPastedRecords(host, pasted.videos);
    appendPastedRecords(host, pasted.codeBlocks);
    // A bundle without this optional list gives an empty one, which appends nothing.
    appendPastedRecords(host, pasted.linkPreviews.value_or(QList<FloatingLinkPreview>()));
    appendPastedRecords(host, pasted.contactCards.value_or(QList<FloatingContactCard>()));
    // The pasted box and the boxes nested in it go into one `apply`, the outer box first.
    appendPastedRecords(host, QList<FloatingTextBox>{pasted.box} + pasted.nestedTextBoxes);
    host.endLayoutBatch();
    // Revealing waits until the batch is closed and the box's record is in its slot.
    revealInsertedObject(view, pasted.box.id);
}

qint64 textBoxBundleReservedBytes(const PastedSidecarStore::Job &job)
{
    qint64 reserved = 0;
    for (const PastedSidecarStore::Item &item : job.items)
        if (item.kind != PastedSidecarStore::ObjectKind::Image)
            reserved += std::clamp<qint64>(item.size, 0, item.limit);
    return reserved;
}

} // namespace

bool AttachmentIntake::pasteFloatingTextBoxBundle(const FloatingTextBoxClipboardBundle &bundle,
                                                  const std::optional<QUuid> &footnoteID)
{
    FloatingTextBoxClipboardBundle pasted =
        TextBoxBundlePaste::relocated(bundle, textBoxBundleSpot(m_view, bundle.box), footnoteID);
    PastedSidecarStore::Job job =
        TextBoxBundlePaste::sidecarJob(bundle, pasted, textBoxBundleNoteStorage(m_view));
    if (!job.copiesFiles()) {
        // Stored on the calling thread, so the objects are in the note when this returns.
        const PastedSidecarStore::Result stored = PastedSidecarStore::store(job);
        finishTextBoxBundlePaste(m_view, std::move(pasted), job, stored);
        return true;
    }

    // Whole files are copied on the attachment thread. Meanwhile the paste counts as an import
    // under way and holds its bytes against the note's budget; when it is done, the editor that
    // shows the note by then receives the objects.
    const QUuid reservation = pasted.box.id;
    ++inFlightFileImportCount;
    pendingMediaAttachmentReservations.insert(reservation, textBoxBundleReservedBytes(job));
    const std::shared_ptr<AttachmentIntakeServices> &noteServices = intakeServices(m_view);
    // The completion holds the services weakly, so waiting for the copy does not by itself keep
    // them alive.
    const std::weak_ptr<AttachmentIntakeServices> services = noteServices;
    // Without services or a note id the origin carries a null id, and the completion then falls
    // back on the editor that started the paste.
    AttachmentJobOrigin origin{noteServices ? noteServices->noteID(m_view).value_or(QUuid())
                                            : QUuid(),
                               &asTextEdit(m_view)};
    AttachmentIOQueue::shared().submit<PastedSidecarStore::Result>(
        std::move(origin), [job] { return PastedSidecarStore::store(job); },
        [pasted = std::move(pasted), job, services,
         reservation](const AttachmentJobOrigin &origin, PastedSidecarStore::Result stored) {
            // The starting editor may be gone by now, and its count and reservation with it. If it
            // lives, they are released on it even when another editor receives the objects or none
            // does, and before the records are added, so the bytes are not held twice.
            auto *starter = asNoteTextView(qobject_cast<QWidget *>(origin.requester.data()));
            if (starter) {
                AttachmentIntake &intake = attachmentIntake(*starter);
                --intake.inFlightFileImportCount;
                intake.pendingMediaAttachmentReservations.remove(reservation);
            }
            MirvoTextView *receiver = starter;
            // With a known note, the editor showing it replaces the starter, even by null: a
            // starter that has since moved to another note must not receive these objects.
            if (const auto live = services.lock(); live && !origin.noteID.isNull())
                receiver = live->editorShowingNote(origin.noteID);
            if (!receiver) {
                // No editor will hold records for the stored files, so they are handed back for
                // discarding.
                PastedSidecarStore::discard(job, stored);
                return;
            }
            finishTextBoxBundlePaste(*receiver, pasted, job, stored);
        });
    // True means the paste was taken on; the copying may still be under way.
    return true;
}
