#include "windows/insert/InsertFocus.h"

#include "editor/textview/MirvoTextView.h"
#include "windows/manager/NoteActivation.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/NoteWindow.h"

namespace InsertFocus {

void bringForward(NoteWindowRegistry &windows, const QUuid &noteID, MirvoTextView &textView)
{
    if (NoteWindow *noteWindow = windows.window(noteID))
        windows.noteActivation().activateAndOrderFrontNoteWindow(noteWindow, true, false,
                                                                 *noteWindow);
    text(textView);
}

void text(MirvoTextView &textView)
{
    // Through the note window, so that its next activation does not keep the text blurred.
    if (auto *noteWindow = qobject_cast<NoteWindow *>(textView.window()))
        noteWindow->makeFirstResponder(&textView);
    else if (textView.window())
        textView.setFocus(Qt::OtherFocusReason);
}

} // namespace InsertFocus
