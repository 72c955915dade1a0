/*
 * Builds the file cards of a note and stores what the user does to them. install puts the hosting
 * on its slot and gives the slot its rules for sweeping edits, copying and sharing; makeView wires
 * a card's requests back to the hosting by id, and layOut refreshes a card from its record. A
 * position loses the margin in frameFor on its way to the screen and gets it back in commitMove on
 * its way to the record.
 */
#include "objects/references/FileCardHosting.h"

#include "editor/floating/NoteRemindersForObjects.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/textview/reach/TextViewColours.h"
#include "editor/textview/reach/TextViewIntake.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "model/note/ReminderAnchor.h"
#include "model/objects/media/FileAttachmentNames.h"
#include "model/values/AssignIfChanged.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingCopyShare.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotImpl.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/KindHostings.h"
#include "objects/hosting/slots/FloatingEditSweep.h"
#include "objects/references/FloatingFileAttachmentView.h"
#include "objects/references/ReferenceCardSteps.h"
#include "objects/references/frame/SharedFrameHost.h"
#include "platform/time/Scheduler.h"

#include <QtWidgets/QTextEdit>

// Makes the slot's code for this pair of types here, where FloatingKindSlotImpl.h is included;
// FileCardHosting+Files.cpp includes the plain FloatingKindSlot.h and relies on this
// instantiation.
template class FloatingKindSlot<FloatingFileAttachment, FloatingFileAttachmentView>;

FileCardHosting &FileCardHosting::install(FloatingObjectHost &host)
{
    auto *hosting = new FileCardHosting(host, KindHostings::installSlot<Slot>(host));
    hosting->hostViews();
    Slot &slot = hosting->slot();
    // A name being typed lands when the note's edits are swept; a drag lands as it stands.
    slot.sweepEdits = [&slot](const FloatingKindSlotBase::EditSweep &sweep) {
        for (FloatingObjectView *view : slot.liveViews()) {
            auto &card = static_cast<FloatingFileAttachmentView &>(*view);
            // A sweep that is not the ending one settles a drag but leaves an open name editor
            // alone, so typing can go on.
            card.finishGesture();
            if (sweep.ending)
                card.finishRenaming();
        }
    };
    host.setDeleteSelectedRule(FloatingKind::file, [hosting, &slot] {
        const auto selected = slot.selectedRecordID();
        if (selected)
            hosting->deleteCard(*selected);
        // True says that a file card was selected, not that it was deleted: the outcome of
        // deleteCard is not looked at.
        return selected.has_value();
    });
    // Cards wait for the note's look; when it comes they appear.
    connect(&host, &FloatingObjectHost::foregroundHexChanged, hosting,
            [&slot] { slot.reconcile(); });
    // The copy needs the stored file, which only the hosting can find.
    slot.copyToClipboard = [hosting](const QUuid &id) {
        if (!hosting->existingStoredFile(id))
            return false;
        hosting->copy(id);
        return true;
    };
    slot.copyShare = [hosting, &slot](const QUuid &id) -> std::optional<FloatingCopyShare> {
        const FloatingFileAttachment *file = slot.record(id);
        const std::optional<QString> stored = hosting->existingStoredFile(id);
        if (!file || !stored)
            return std::nullopt;
        return FloatingCopyShare{QUrl::fromLocalFile(*stored), file->filename, std::nullopt};
    };
    return *hosting;
}

FileCardHosting *FileCardHosting::of(const FloatingObjectHost &host)
{
    return KindHostings::on<FileCardHosting>(host, FloatingKind::file);
}

FileCardHosting::FileCardHosting(FloatingObjectHost &host, Slot &slot)
    : ReferenceCardHosting(host, slot)
{
    // The services are looked up on each call, not kept, so storage that the text view gains or
    // loses later is respected. Without services the path is empty, which existingStoredFile
    // treats as no file.
    storedFile = [&host](const QUuid &id, const QString &fileExtension) {
        const auto &services = intakeServices(host.textView());
        return services ? services->attachmentFilePath(id, fileExtension) : QString();
    };
}

FloatingFileAttachmentView *FileCardHosting::makeView(const FloatingFileAttachment &file)
{
    // Null means no card for now; the foregroundHexChanged connection made in install reconciles
    // the slot once the colour is there.
    if (!m_host.foregroundHex())
        return nullptr;
    // Turns an operation that takes an id into a callback that takes a card. The id is read from
    // the view when the callback runs, and the captured hosting has to outlive the cards holding
    // it.
    const auto on = [this](void (FileCardHosting::*operation)(const QUuid &)) {
        return [this, operation](FloatingFileAttachmentView &view) {
            (this->*operation)(view.objectID());
        };
    };
    FloatingFileAttachmentView::Delegate delegate;
    delegate.open = on(&FileCardHosting::open);
    delegate.preview = on(&FileCardHosting::preview);
    delegate.copy = on(&FileCardHosting::copy);
    delegate.reveal = on(&FileCardHosting::reveal);
    delegate.saveCopy = on(&FileCardHosting::saveCopy);
    delegate.remove = on(&FileCardHosting::deleteCard);
    delegate.dragOut = [this](FloatingFileAttachmentView &view) { beginDragOut(view); };
    delegate.rename = [this](FloatingFileAttachmentView &view, const QString &typed) {
        rename(view.objectID(), typed);
    };
    // Asked at the time of use, so a note switched to read-only also stops renames on cards that
    // already exist.
    delegate.canRename = [this] {
        return !asTextEdit(m_host.textView()).isReadOnly();
    };
    delegate.canPreview = [this](const FloatingFileAttachmentView &view) {
        return canPreview(view.objectID());
    };
    return new FloatingFileAttachmentView(file, textViewScheduler(m_host.textView()).clock(),
                                          std::move(delegate));
}

ReferenceCardFrameHost FileCardHosting::frameHost()
{
    // The cast relies on makeView, which creates this hosting's cards as
    // FloatingFileAttachmentView.
    const auto card = [](ReferenceCardFrameView &view) -> FloatingFileAttachmentView & {
        return static_cast<FloatingFileAttachmentView &>(view);
    };
    ReferenceCardFrameHost frame = sharedFrameHost(m_host, m_slot, FloatingKind::file);
    hostReminders(frame, m_host, ReminderAnchor::Kind::floatingFile);
    // Assigned after sharedFrameHost, so move and commit replace whatever it put there. The
    // record's position is written in commit, through commitMove; move works on the view.
    frame.move = [this](ReferenceCardFrameView &view, Point origin) {
        ReferenceCardSteps::dragLive(m_host, view, view.bodyInFrame(), origin);
    };
    frame.commit = [this, card](ReferenceCardFrameView &view, bool) { commitMove(card(view)); };
    hostFootnotes(frame, m_host, *this);
    return frame;
}

void FileCardHosting::layOut(FloatingFileAttachmentView &view, const FloatingFileAttachment &file)
{
    view.setAttachment(file);
    const MirvoTextView &text = m_host.textView();
    view.setHasEnabledReminder(hasEnabledReminderAt(
        text, ReminderAnchor{ReminderAnchor::Kind::floatingFile, file.id, {}}));
    // The ink is a hex colour without the leading #. The palette's name() has one, so "#1a2b3c" is
    // cut to "1a2b3c".
    const QString ink = m_host.foregroundHex()
                            ? *m_host.foregroundHex()
                            : asTextEdit(text).palette().text().color().name().mid(1);
    view.setTheme(FileChipTheme{QString(), ink, 1, noteTextOpacity(text), noteBaseFontSize(text)});
}

Rect FileCardHosting::frameFor(const FloatingFileAttachment &file) const
{
    // The record holds the body's corner, the frame starts one margin further up and left. A file
    // at (100, 50) gives a frame at (97, 47) of 66 by 81, unless the clamp moves it to keep the
    // body, which sits at (3, 3) in the frame, inside the content band.
    const Point origin = FloatingObjectsShared::clampedOrigin(
        {file.x - margin, file.y - margin}, Rect{{margin, margin}, bodySize},
        FloatingObjectsShared::contentBand(m_host.textView()));
    return {origin, {bodySize.width + 2 * margin, bodySize.height + 2 * margin}};
}

void FileCardHosting::commitMove(FloatingFileAttachmentView &view)
{
    // endMultiDrag may be unset, which counts as a single move. It is called before the update
    // because its answer picks the step's name.
    const bool ledGroup = m_host.endMultiDrag && m_host.endMultiDrag(view.objectID());
    update(
        view.objectID(),
        [&view](FloatingFileAttachment &file) {
            // Undoes the margin frameFor took off: a frame at (97, 47) is stored as (100, 50).
            file.x = view.frame().minX() + margin;
            file.y = view.frame().minY() + margin;
        },
        ledGroup ? QStringLiteral("Move Items") : QStringLiteral("Move File"));
}

void FileCardHosting::rename(const QUuid &id, const QString &typed)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return;
    // The change is made in a copy of the list, which apply then stores whole. An id that is not
    // in it, such as that of a card already deleted, ends the loop with nothing stored.
    QList<FloatingFileAttachment> files = m_slot.records();
    for (FloatingFileAttachment &file : files) {
        if (file.id != id)
            continue;
        const QString joined = FileAttachmentNames::joinedFileName(name, file.fileExtension);
        if (!assignIfChanged(file.filename, joined))
            return;
        apply(files, QStringLiteral("Rename File"));
        return;
    }
}

void FileCardHosting::deleteCard(const QUuid &id)
{
    deleteAfterConfirmation(id, QStringLiteral("Delete File"));
}
