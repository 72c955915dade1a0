/*
 * Tells dictation which note text view to write into and which note a view belongs to, using the
 * window registry and Qt's active window. A lookup without a match answers null or nullopt.
 */
#include "windows/voice/NoteWindowDictationTargets.h"

#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>

MirvoTextView *NoteWindowDictationTargets::noteTextView(const QUuid &noteID)
{
    return m_windows.liveTextView(noteID);
}

MirvoTextView *NoteWindowDictationTargets::keyTextView()
{
    QWidget *key = QApplication::activeWindow();
    if (!key)
        return nullptr;
    // The focused view comes first; when focus is on something else, the active window is searched
    // for a note view.
    if (auto *focused = asNoteTextView(key->focusWidget()))
        return focused;
    return asNoteTextView(findNoteTextView(*key));
}

std::optional<QUuid> NoteWindowDictationTargets::noteOfTextView(const MirvoTextView &view)
{
    // Matches by address, not by content.
    for (const QUuid &noteID : m_windows.openWindowIDs())
        if (m_windows.shownTextView(noteID) == &view)
            return noteID;
    return std::nullopt;
}

void NoteWindowDictationTargets::focus(MirvoTextView &view)
{
    QWidget &widget = asTextEdit(view);
    QWidget *window = widget.window();
    window->raise();
    window->activateWindow();
    widget.setFocus(Qt::OtherFocusReason);
}
