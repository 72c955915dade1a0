#include "windows/manager/NoteWindowManager.h"

#include "windows/titlecontrols/TitleRailCoordinator.h"
#include "windows/titlecontrols/TitleRailHub.h"
#include "windows/window/NoteWindow.h"

void NoteWindowManager::closeNoteContextPopoverThen(const QUuid &noteID,
                                                    std::function<void()> completion)
{
    closeContextPopover(noteID, true, true, completion);
}

bool NoteWindowManager::noteTextViewHasKeyboard(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    const QWidget *textView = noteWindow ? noteWindow->textView() : nullptr;
    const QWidget *focused = noteWindow ? noteWindow->focusWidget() : nullptr;
    return textView && focused && (focused == textView || textView->isAncestorOf(focused));
}

bool NoteWindowManager::noteWindowHoldsOwnKeyboard(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    return noteWindow && noteWindow->focusWidget() == noteWindow;
}

bool NoteWindowManager::blurNoteEditor(const QUuid &noteID)
{
    NoteWindow *noteWindow = window(noteID);
    return noteWindow && noteWindow->blurEditor();
}

void NoteWindowManager::hideNoteTitleRail(const QUuid &noteID)
{
    if (!m_titleRailHub)
        return;
    TitleRailCoordinator *owner = m_titleRailHub->activeOwner();
    if (owner && owner->noteID() == noteID && owner->isShown())
        owner->hideRail(true);
}

std::optional<StackWindowServices::ShownTitleRail> NoteWindowManager::shownTitleRail() const
{
    const TitleRailCoordinator *owner = m_titleRailHub ? m_titleRailHub->activeOwner() : nullptr;
    if (!owner || !owner->isShown())
        return std::nullopt;
    // Where it comes to rest, not where its reveal slides it from.
    const Rect frame = owner->restFrame() == Rect() ? owner->panelFrame() : owner->restFrame();
    return ShownTitleRail{owner->noteID(), frame};
}

void NoteWindowManager::endNoteFloatingObjectEditing(const QUuid &noteID)
{
    finishFloatingObjectEdits(noteID, true, false);
}

void NoteWindowManager::scheduleUserBoundarySync()
{
    if (m_shell.scheduleUserBoundarySync)
        m_shell.scheduleUserBoundarySync();
}
