/*
 * Turns selected text into a new note with its own window. A request from a text view leads to
 * makeNoteFromSelection, which creates and fills the note, opens its window, and after a short
 * delay brings it forward with the caret at the end of the text.
 */
#include "windows/notes/NewNotes.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextInsertions.h"
#include "model/note/SelectedTextNewNoteContent.h"
#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/NoteEditorSurface.h"
#include "windows/window/reach/NoteWindowPresence.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtWidgets/QWidget>

void NewNotes::connectNewNoteFromSelection(NoteWindow &noteWindow)
{
    auto *surface = asWidget(&noteWindow)->findChild<NoteEditorSurface *>();
    if (!surface)
        return;
    const auto connectView = [this](MirvoTextView *textView) {
        // The selection is read when the request arrives, not when the view is connected; without
        // usable content nothing happens.
        connect(textView, &MirvoTextView::openSelectionInNewNoteRequested, this, [this, textView] {
            if (const std::optional<SelectedTextNewNoteContent> content =
                    textView->textInsertions().selectedTextNewNoteContent())
                makeNoteFromSelection(*content);
        });
    };
    // The text view may come later, when the window is first seen, and again after a lock.
    connect(surface, &NoteEditorSurface::textViewBuilt, this,
            [surface, connectView] { connectView(surface->builtTextView()); });
    // A view built before this call has already sent its signal, so it is connected directly.
    if (MirvoTextView *built = surface->builtTextView())
        connectView(built);
}

void NewNotes::makeNoteFromSelection(const SelectedTextNewNoteContent &content)
{
    if (atNoteLimit()) {
        QPointer<NewNotes> self(this);
        // The prompt's callback may run after this object is gone, hence the guarded pointer. It
        // holds its own copy of the content and enters from the top, so the limit is checked
        // again.
        presentNoteLimitPrompt([self, content] {
            if (self)
                self->makeNoteFromSelection(content);
        });
        return;
    }
    const QUuid id = m_store.createNote(m_windows.nextNewNoteFrame()).id;
    // The content goes in before the window opens, so the window starts from the filled note.
    m_store.updateNote(id, true, [&content](NoteRecord &note) { content.applyTo(note); });
    m_windows.openNoteWindow(id, true, true, false);
    // Only the identifier is kept over the delay, and the window is looked up afresh when it ends.
    m_scheduler.schedule(Clock::seconds(presentationDelaySeconds), this,
                         [this, id] { openSelectedTextInNewNote(id); });
}

void NewNotes::openSelectedTextInNewNote(const QUuid &noteID)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    // The window may have closed during the delay. That is logged and only the presentation is
    // dropped; this code doesn't remove the note.
    if (!noteWindow) {
        qCCritical(lcNewNote).noquote()
            << QStringLiteral("openSelectedTextInNewNote: no window registered for %1")
                   .arg(noteID.toString(QUuid::WithoutBraces).toUpper());
        return;
    }
    m_windows.activateApplication();
    makeNoteWindowKeyAndOrderFront(*noteWindow);
    putCaretAtEndOfText(*noteWindow);
}
