#include "windows/insert/InsertFocus.h"

#include "editor/textview/reach/TextViewWidget.h"
#include "windows/manager/NoteActivation.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/NoteWindow.h"

#include <QtWidgets/QTextEdit>

namespace InsertFocus {

void bringForward(NoteWindowRegistry &windows, const QUuid &noteID, MirvoTextView &textView)
{
    if (NoteWindow *noteWindow = windows.window(noteID))
        windows.room<NoteActivation>().activateAndOrderFrontNoteWindow(noteWindow, true, false,
                                                                       *noteWindow);
    text(textView);
}

void text(MirvoTextView &textView)
{
    // Through the note window, so that its next activation does not keep the text blurred.
    if (auto *noteWindow = qobject_cast<NoteWindow *>(asTextEdit(textView).window()))
        noteWindow->makeFirstResponder(&asTextEdit(textView));
    else if (asTextEdit(textView).window())
        asTextEdit(textView).setFocus(Qt::OtherFocusReason);
}

} // namespace InsertFocus
