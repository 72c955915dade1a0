/*
 * Places a card for another note inside a note, either for one created on the spot or for one
 * already in the store. Both ways need the live text view and its reference hosting, and both
 * focus the text before inserting. The new-note way can be put off by the note limit and is then
 * started afresh from the prompt's callback.
 */
#include "windows/insert/NoteInserts.h"

#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/references/NoteReferenceHosting.h"
#include "objects/references/notes/NoteReferenceCardReach.h"
#include "store/NoteStore.h"
#include "windows/insert/InsertFocus.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/notes/NewNotes.h"

#include <QtWidgets/QTextEdit>

std::optional<QUuid> NoteInserts::insertNewNoteEmbed(const QUuid &noteID)
{
    MirvoTextView *textView = m_windows.liveTextView(noteID);
    NoteReferenceHosting *embeds =
        textView ? NoteReferenceHosting::of(floatingObjectHost(*textView)) : nullptr;
    // Checked before a note is created, so a missing text view does not leave a new note in the
    // library without its embed.
    if (!embeds)
        return std::nullopt;
    if (m_windows.room<NewNotes>().atNoteLimit()) {
        // No note to embed yet: the embed follows only once the prompt made room.
        const QPointer<NoteInserts> self(this);
        m_windows.room<NewNotes>().presentNoteLimitPrompt([self, noteID] {
            if (self)
                self->insertNewNoteEmbed(noteID);
        });
        // The caller gets no id here even if the callback inserts the embed later, as the result
        // of that second run is dropped.
        return std::nullopt;
    }
    const std::optional<NoteRecord> created = m_windows.room<NewNotes>().createNoteInLibrary();
    if (!created)
        return std::nullopt;
    InsertFocus::text(*textView);
    const QUuid embedID = embeds->insert(created->id);
    // Once the card exists: the new note is named on it.
    QTextEdit *editor = &asTextEdit(*textView);
    QMetaObject::invokeMethod(
        editor,
        [editor = QPointer<QTextEdit>(editor), textView, embedID] {
            // textView is captured as a plain pointer, so it may be used only after the guarded
            // editor proves to be alive.
            if (editor)
                beginNewNoteTitleEditing(liveFloatingView(floatingObjectHost(*textView), embedID));
        },
        Qt::QueuedConnection);
    return created->id;
}

void NoteInserts::insertNoteEmbed(const QUuid &noteID, const QUuid &embeddedNoteID)
{
    // A note cannot embed itself, and the embedded note has to be in the store.
    if (noteID == embeddedNoteID || !m_store.noteByID(embeddedNoteID))
        return;
    MirvoTextView *textView = m_windows.liveTextView(noteID);
    NoteReferenceHosting *embeds =
        textView ? NoteReferenceHosting::of(floatingObjectHost(*textView)) : nullptr;
    if (!embeds)
        return;
    InsertFocus::text(*textView);
    embeds->insert(embeddedNoteID);
}
