/*
 * Embeds one note in another, either an existing note chosen in a picker or one created on the
 * spot. The picker hands its choice to insertNoteEmbed or insertNewNoteEmbed, which find the
 * editor again by note ID, since it may be gone by the time a choice is made. Each path needs a
 * text view whose floating object host offers note references, and does nothing without one.
 */
#include "windows/manager/NoteWindowManager.h"

#include "editor/textview/MirvoTextView.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/references/NoteReferenceHosting.h"
#include "store/NoteStore.h"
#include "widgets/pickers/EmbedNotePicker.h"
#include "widgets/popovers/OnScreenPlacement.h"
#include "windows/insert/InsertFocus.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QCursor>
#include <QtWidgets/QVBoxLayout>

namespace {

// A missing window and a text view of another type both come out as null, so callers need a single
// test.
MirvoTextView *textViewIn(const NoteWindow *noteWindow)
{
    return noteWindow ? qobject_cast<MirvoTextView *>(noteWindow->textView()) : nullptr;
}

} // namespace

EmbedNotePicker *NoteWindowManager::presentEmbedNotePicker(const QUuid &noteID)
{
    NoteWindow *noteWindow = window(noteID);
    MirvoTextView *textView = textViewIn(noteWindow);
    if (!textView || !NoteReferenceHosting::of(textView->floatingObjectHost()))
        return nullptr;
    const QList<NoteRecord> notes = m_store.notes();
    QList<NoteRecord> candidates = notes;
    // A note is not offered to itself: with notes A, B and C, the picker for B lists A and C.
    candidates.removeIf([&](const NoteRecord &note) { return note.id == noteID; });

    auto *popup = new QWidget(noteWindow, Qt::Popup | Qt::FramelessWindowHint);
    // Closing deletes the popup together with the picker, its child, so the returned pointer must
    // not be used after that. Qt leaves the deletion to the event loop, which lets a picker
    // callback close the popup and still run to its end.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<QWidget> shown(popup);
    const QPointer<NoteWindowManager> self(this);
    const auto closePopup = [shown] {
        if (shown)
            shown->close();
    };
    // Untitled notes are numbered among all notes, as their windows are.
    auto *picker = new EmbedNotePicker(
        candidates, NoteRecord::displayTitlesByID(notes),
        [self, closePopup, noteID] {
            closePopup();
            if (self)
                self->insertNewNoteEmbed(noteID);
        },
        [self, closePopup, noteID](const QUuid &target) {
            closePopup();
            if (self)
                self->insertNoteEmbed(noteID, target);
        },
        popup);
    auto *layout = new QVBoxLayout(popup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picker);
    // Sized before it is placed, since the on-screen position is computed from the popup's size.
    popup->resize(EmbedNotePicker::pickerSize);
    const QPoint pointer = QCursor::pos();
    popup->move(OnScreenPlacement::keptOnScreenOf(pointer, pointer, popup->size()));
    popup->show();
    return picker;
}

std::optional<QUuid> NoteWindowManager::insertNewNoteEmbed(const QUuid &noteID)
{
    const QPointer<MirvoTextView> editor(noteTextView(noteID));
    NoteReferenceHosting *embeds =
        editor ? NoteReferenceHosting::of(editor->floatingObjectHost()) : nullptr;
    // Tested before a note is created, so a note that cannot take embeds adds nothing to the
    // library.
    if (!embeds)
        return std::nullopt;
    if (atNoteLimit()) {
        // No note to embed yet: the embed follows only once the prompt made room.
        const QPointer<NoteWindowManager> self(this);
        // The retry starts from the top, so the editor and the limit are checked again. The first
        // caller has its nullopt by then and does not learn the new ID.
        presentNoteLimitPrompt([self, noteID] {
            if (self)
                self->insertNewNoteEmbed(noteID);
        });
        return std::nullopt;
    }
    const std::optional<NoteRecord> created = createNoteInLibrary();
    if (!created)
        return std::nullopt;
    InsertFocus::text(*editor);
    const QUuid embedID = embeds->insert(created->id);
    // Once the card exists: the new note is named on it.
    QMetaObject::invokeMethod(
        editor.data(),
        [editor, embedID] {
            // Looked up again, because the host or the card may be gone when the queued call runs.
            // If the editor itself is destroyed first, Qt drops the call.
            NoteReferenceHosting *hosting =
                editor ? NoteReferenceHosting::of(editor->floatingObjectHost()) : nullptr;
            if (FloatingNoteReferenceView *card = hosting ? hosting->view(embedID) : nullptr)
                card->beginNewNoteTitleEditing();
        },
        Qt::QueuedConnection);
    return created->id;
}

void NoteWindowManager::insertNoteEmbed(const QUuid &noteID, const QUuid &embeddedNoteID)
{
    // The picker already leaves out the note itself, but the rule is kept here for other callers
    // too. A target deleted while the popup was open also ends here.
    if (noteID == embeddedNoteID || !m_store.noteByID(embeddedNoteID))
        return;
    MirvoTextView *textView = noteTextView(noteID);
    NoteReferenceHosting *embeds =
        textView ? NoteReferenceHosting::of(textView->floatingObjectHost()) : nullptr;
    if (!embeds)
        return;
    InsertFocus::text(*textView);
    embeds->insert(embeddedNoteID);
}
