#include "windows/manager/NoteWindowManager.h"

#include "editor/floating/FloatingSelection.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextCaret.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/NoteWindowLevels.h"
#include "windows/window/NoteWindow.h"

#include <QtWidgets/QApplication>

namespace {

// The note's own context popovers and reminder panels take the activation while the note is
// still being worked on: its caret and selection must stay for them.
bool resignKeyToContextMenuPanel()
{
    const QWidget *active = QApplication::activeWindow();
    return active && active->property(NoteWindowManager::contextMenuPanelProperty).toBool();
}

void takeFocusOutOfNote(NoteWindow &noteWindow)
{
    auto *textView = qobject_cast<MirvoTextView *>(noteWindow.textView());
    if (!textView)
        return;
    // A note taken off the screen keeps its focus for when it is shown and made key again: with
    // the focus cleared, the window system's activation hands it to the first view in the chain,
    // the text's scroll area, and typed keys go nowhere.
    if (QWidget *focused = noteWindow.focusWidget(); focused != &noteWindow && !noteWindow.isHidden()) {
        if (focused)
            focused->clearFocus();
        // Coming back to the note by the keyboard or the window switcher shows no caret.
        if (!noteWindow.focusWidget())
            noteWindow.keepsEditorBlurredOnActivation = true;
    }
    textView->caret().adjustInsertionIndicators();
    textView->floatingSelection().deselectAllFloatingObjects();
}

} // namespace

void NoteWindowManager::noteWindowDidResignKey(const QUuid &noteID)
{
    if (NoteWindow *noteWindow = window(noteID); noteWindow && !resignKeyToContextMenuPanel())
        takeFocusOutOfNote(*noteWindow);
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record || !record->isGluedToDesktop)
        return;
    // On a later turn, once the activation has settled on its new window, if any.
    m_scheduler.post(this, [this, noteID] { m_noteWindowLevels->reburyDesktopNote(noteID); });
}
