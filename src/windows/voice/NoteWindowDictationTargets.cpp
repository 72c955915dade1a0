#include "windows/voice/NoteWindowDictationTargets.h"

#include "editor/textview/MirvoTextView.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

#include <QtWidgets/QApplication>

MirvoTextView *NoteWindowDictationTargets::noteTextView(const QUuid &noteID)
{
    return m_windows.liveTextView(noteID);
}

MirvoTextView *NoteWindowDictationTargets::keyTextView()
{
    QWidget *key = QApplication::activeWindow();
    if (!key)
        return nullptr;
    if (auto *focused = qobject_cast<MirvoTextView *>(key->focusWidget()))
        return focused;
    return key->findChild<MirvoTextView *>();
}

std::optional<QUuid> NoteWindowDictationTargets::noteOfTextView(const MirvoTextView &view)
{
    for (const QUuid &noteID : m_windows.openWindowIDs())
        if (m_windows.shownTextView(noteID) == &view)
            return noteID;
    return std::nullopt;
}

void NoteWindowDictationTargets::focus(MirvoTextView &view)
{
    QWidget *window = view.window();
    window->raise();
    window->activateWindow();
    view.setFocus(Qt::OtherFocusReason);
}
