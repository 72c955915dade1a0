/*
 * Gives the keyboard to a note's text view, with or without bringing its window forward first.
 * Both ways end in the same focus step, which goes through the note window when there is one and
 * uses plain Qt focus when the text view sits in another kind of window.
 */
#include "windows/insert/InsertFocus.h"

#include "editor/textview/reach/TextViewWidget.h"
#include "windows/manager/NoteActivation.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/reach/NoteWindowFocus.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtWidgets/QTextEdit>

namespace InsertFocus {

void bringForward(NoteWindowRegistry &windows, const QUuid &noteID, MirvoTextView &textView)
{
    // A note with no registered window skips the activation, yet its text view still gets the
    // keyboard.
    if (NoteWindow *noteWindow = windows.window(noteID))
        windows.room<NoteActivation>().activateAndOrderFrontNoteWindow(asWidget(noteWindow), true,
                                                                       false, *noteWindow);
    text(textView);
}

void text(MirvoTextView &textView)
{
    // Through the note window, so that its next activation does not keep the text blurred.
    if (auto *noteWindow = asNoteWindow(asTextEdit(textView).window()))
        makeNoteWindowFirstResponder(*noteWindow, &asTextEdit(textView));
    else if (asTextEdit(textView).window())
        asTextEdit(textView).setFocus(Qt::OtherFocusReason);
}

} // namespace InsertFocus
