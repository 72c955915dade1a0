/*
 * Carries out a control clicked on an object of a note's card. performPreviewObjectControl checks
 * once that the card may act on the note, then switches on the control's kind. Changes go to the
 * handlers, which look the note up again for themselves; links, files, folders and code are served
 * from the records at hand. Controls that need the note itself open it through FullPictureHost,
 * and some pass a callback that continues at the object once it is open.
 */
#include "windows/noteactions/CardNoteActions.h"

#include "editor/textview/reach/TextViewObjects.h"
#include "model/objects/cards/ContactActions.h"
#include "model/objects/cards/LinkPreviewAddress.h"
#include "model/previews/fan/FanObjectControl.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "platform/desktop/FolderBookmark.h"
#include "platform/desktop/LinkOpener.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "store/NoteStore.h"
#include "store/attachments/AttachmentFolder.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/noteactions/CardFilePreview.h"
#include "windows/noteactions/PreviewImageCopies.h"

#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <algorithm>
#include <cmath>

namespace {

// The result points into the given list, so that list must outlive it and stay unchanged. This is
// why the cases below keep what shown() returns in a named local instead of searching a temporary.
template<typename Record> const Record *objectWithID(const QList<Record> &records, const QUuid &id)
{
    for (const Record &record : records)
        if (record.id == id)
            return &record;
    return nullptr;
}

using Kind = FanObjectControl::Kind;

} // namespace

void CardNoteActions::performPreviewObjectControl(const QUuid &noteID, const QUuid &objectID,
                                                  const FanObjectControl &control)
{
    const std::optional<NoteRecord> record = cardNoteRecord(noteID);
    if (!record)
        return;
    // Takes an optional so the address helpers' results can be passed on unchecked: no URL, or no
    // link opener lent by the shell, opens nothing.
    const auto openURL = [this](const std::optional<QUrl> &url) {
        if (url && m_shell.connections.linkOpener)
            m_shell.connections.linkOpener->openUrl(*url);
    };
    const auto contact = [&]() {
        return objectWithID(record->floatingContactCards, objectID);
    };
    // What the open note shows of a kind, else what its record holds.
    const MirvoTextView *textView = m_windows.liveTextView(noteID);
    // Returns the list by value in both cases. The open view's records come first, so a link or
    // image changed there is used as it now stands.
    const auto shown = [textView]<typename Record>(const QList<Record> &stored) {
        return textView ? FloatingRecords<Record>::of(floatingObjectHost(*textView)) : stored;
    };
    switch (control.kind) {
    // A repeat has one kind for both directions and reads the direction from the control; single
    // clicks below have a kind for each.
    case Kind::clickerRepeat:
        stepPreviewClicker(noteID, objectID, control.increase, true);
        return;
    case Kind::clickerDecrease:
    case Kind::clickerIncrease:
        stepPreviewClicker(noteID, objectID, control.kind == Kind::clickerIncrease, false);
        return;
    case Kind::progressRepeat:
        changePreviewProgress(noteID, objectID, control.increase, true, std::nullopt);
        return;
    case Kind::progressDecrease:
    case Kind::progressIncrease:
        changePreviewProgress(noteID, objectID, control.kind == Kind::progressIncrease, false,
                              std::nullopt);
        return;
    case Kind::progressSetFraction:
        // NaN and infinities stop here and change nothing. The false passed for the direction does
        // not reach the undo name, which a given fraction decides.
        if (std::isfinite(control.fraction))
            changePreviewProgress(noteID, objectID, false, false, control.fraction);
        return;
    case Kind::checklistSetText:
        setPreviewChecklistItemText(noteID, objectID, control.itemID, control.text);
        return;
    // The missing item ID is what makes this an append; previewChecklistItemLimit is checked in
    // the handler.
    case Kind::checklistAppendText:
        setPreviewChecklistItemText(noteID, objectID, std::nullopt, control.text);
        return;
    case Kind::focusToggle:
        togglePreviewFocusTimer(noteID, objectID);
        return;
    case Kind::openLink: {
        const QList<FloatingLinkPreview> links = shown(record->floatingLinkPreviews);
        if (const FloatingLinkPreview *link = objectWithID(links, objectID))
            openURL(LinkPreviewAddress::normalizedURL(link->urlString));
        return;
    }
    case Kind::previewImage: {
        const QList<FloatingImage> images = shown(record->floatingImages);
        if (const FloatingImage *image = objectWithID(images, objectID))
            previewImageFromCard(*image);
        return;
    }
    case Kind::openNoteEmbed: {
        const FloatingNoteReference *reference =
            objectWithID(record->floatingNoteReferences, objectID);
        // A reference can outlive the note it points to, so the target is checked before anything
        // opens.
        if (reference && m_store.noteExists(reference->targetNoteID))
            m_windows.room<FullPictureHost>().openNoteFromCard(reference->targetNoteID, {});
        return;
    }
    case Kind::openAttachment:
        openAttachmentFromCard(*record, objectID);
        return;
    case Kind::copyCode:
        if (const FloatingCodeBlock *block = objectWithID(record->floatingCodeBlocks, objectID)) {
            QClipboard *clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            clipboard->setText(block->code);
        }
        return;
    // A call and a text share the number lookup and differ only in the scheme, tel or sms. A card
    // without a phone opens nothing.
    case Kind::contactCall:
    case Kind::contactText:
        if (const FloatingContactCard *card = contact())
            if (const std::optional<QString> phone = contactCardPhone(*card))
                openURL(
                    contactPhoneURL(control.kind == Kind::contactCall ? u"tel" : u"sms", *phone));
        return;
    case Kind::contactEmail:
        if (const FloatingContactCard *card = contact())
            if (const std::optional<QString> email = contactCardEmail(*card))
                openURL(contactMailtoURL(*email));
        return;
    case Kind::contactMap:
        if (const FloatingContactCard *card = contact(); card && card->address)
            openURL(contactMapsURL(*card->address));
        return;
    case Kind::checklistToggleSubtasks:
        togglePreviewChecklistSubtasks(noteID, objectID, control.itemID);
        return;
    case Kind::openObjectFootnote:
        // For this kind the control's item ID is the footnote's. It is checked before the note
        // opens, so a stale card opens nothing, and presentObjectFootnoteInOpenNote checks it
        // again afterwards.
        if (std::ranges::find(record->inlineFootnotes, control.itemID, &InlineFootnote::id) !=
            record->inlineFootnotes.cend())
            m_windows.room<FullPictureHost>().openNoteFromCard(
                noteID, [self = QPointer(this), noteID, objectID, control] {
                    if (self)
                        self->presentObjectFootnoteInOpenNote(noteID, control.itemID, objectID);
                });
        return;
    case Kind::runShortcut: {
        const QList<FloatingShortcut> shortcuts = shown(record->floatingShortcuts);
        if (const FloatingShortcut *shortcut = objectWithID(shortcuts, objectID))
            runShortcutFromCard(shortcut->shortcutID);
        return;
    }
    case Kind::checklistAddItem: {
        const QList<FloatingChecklist> checklists = shown(record->floatingChecklists);
        const FloatingChecklist *checklist = objectWithID(checklists, objectID);
        // A full list does not even open the note: with 199 rows it opens and a row is begun, with
        // 200 nothing happens.
        if (checklist && checklist->items.size() < previewChecklistItemLimit)
            m_windows.room<FullPictureHost>().openNoteFromCard(
                noteID, [self = QPointer(this), noteID, objectID] {
                    if (self)
                        self->beginNewItemInOpenChecklist(noteID, objectID);
                });
        return;
    }
    case Kind::openObjectReminder: {
        // Takes the first enabled reminder anchored to this object; disabled ones and those
        // without an anchor are passed over.
        const auto reminder = std::ranges::find_if(record->reminders, [&](const NoteReminder &r) {
            return r.isEnabled && r.anchor && r.anchor->pointsAtObject(objectID);
        });
        if (reminder != record->reminders.cend())
            openNoteAtReminder(noteID, reminder->id);
        return;
    }
    }
}

void CardNoteActions::previewImageFromCard(const FloatingImage &image)
{
    const QString stored =
        AttachmentFolder(m_store.paths().attachments).filePath(image.id, image.fileExtension);
    // The stored attachment is shown in place when it is there. The callback is empty because that
    // file belongs to the store and must stay after the preview.
    if (QFileInfo(stored).isFile()) {
        CardFilePreview::toggle(stored, {});
        return;
    }
    // With no stored file, the image data held in the record is written to a copy in the user's
    // private temporary folder. Missing data counts as an empty array, and a failed write shows
    // nothing.
    const PreviewImageCopies copies(PrivateTemporaryRoot::forCurrentUser().path());
    const std::optional<QString> copy =
        copies.write(image.id, image.fileExtension, image.data.value_or(QByteArray()));
    if (!copy)
        return;
    // The copy is removed when the panel closes, or at once if it could not be shown. Helper and
    // path are captured by value because this method has returned by the time the panel closes.
    CardFilePreview::toggle(*copy, [copies, path = *copy] { copies.remove(path); });
}

void CardNoteActions::openAttachmentFromCard(const NoteRecord &record, const QUuid &objectID)
{
    // File attachments are searched before folder shortcuts. A match ends the method even when its
    // file is not on disk, so the folder part runs only for other IDs.
    if (const FloatingFileAttachment *file =
            objectWithID(record.floatingFileAttachments, objectID)) {
        const QString path =
            AttachmentFolder(m_store.paths().attachments).filePath(file->id, file->fileExtension);
        if (QFileInfo(path).isFile())
            CardFilePreview::toggle(path, {});
        return;
    }
    const FloatingFolderShortcut *shortcut = objectWithID(record.floatingFolderShortcuts, objectID);
    if (!shortcut || !m_shell.connections.linkOpener)
        return;
    // Synced bookmarks come from other devices: only a path that really is a folder here opens.
    const std::optional<QString> folder = FolderBookmark::resolve(shortcut->bookmarkData);
    if (!folder)
        return;
    // The canonical path has links and ".." resolved, and comes out empty for a path that does not
    // exist, which then fails the test below.
    const QFileInfo canonical(QFileInfo(*folder).canonicalFilePath());
    if (!canonical.exists() || !canonical.isDir())
        return;
    // Opens the resolved path that was just tested, not the one the bookmark gave, so both refer
    // to the same place.
    m_shell.connections.linkOpener->openFolder(canonical.filePath());
}
