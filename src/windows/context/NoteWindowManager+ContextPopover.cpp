/*
 * Opens, closes and queries the context popover of a note, mostly by handing the work to one
 * ContextPopoverPresenter that is created on first use. The present functions differ in how they
 * find the horizontal anchor and all end in presentContextPopover. The remaining functions tell
 * whether a popover must stay open, and write a pending glue choice to the note or its stack.
 */
#include "windows/manager/NoteWindowManager.h"

#include "store/NoteStore.h"
#include "widgets/popovers/NewFolderPrompt.h"
#include "windows/context/ContextPopoverPresenter.h"
#include "windows/services/OnboardingTour.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/services/StackServices.h"
#include "windows/window/NoteWindow.h"

#include <QtWidgets/QApplication>

namespace {

// Inside the note, toward the side its badges stand on.
constexpr double badgeSideInset = 18;

} // namespace

ContextPopoverPresenter &NoteWindowManager::contextPopoverPresenter()
{
    // Built on the first call and reused afterwards, so callers that must not create it test
    // m_contextPopovers themselves.
    if (!m_contextPopovers)
        m_contextPopovers = new ContextPopoverPresenter(
            *this, pressesElsewhere());
    return *m_contextPopovers;
}

ContextMenuPanel *NoteWindowManager::contextPopover(const QUuid &noteID) const
{
    return contextPopovers.value(noteID);
}

void NoteWindowManager::presentContextPopover(const QUuid &noteID, QWidget &anchorView,
                                              bool showsNoteInfo, double anchorX)
{
    contextPopoverPresenter().present(noteID, anchorView, showsNoteInfo, anchorX);
}

void NoteWindowManager::presentNoteInfoWhenReady(const QUuid &noteID)
{
    contextPopoverPresenter().presentNoteInfoWhenReady(noteID);
}

void NoteWindowManager::presentContextPopoverCentered(const QUuid &noteID, bool showsNoteInfo)
{
    if (NoteWindow *noteWindow = window(noteID))
        presentContextPopover(noteID, *noteWindow, showsNoteInfo, noteWindow->width() / 2.0);
}

void NoteWindowManager::presentContextPopoverFromView(const QUuid &noteID, QWidget *sourceView)
{
    NoteWindow *noteWindow = window(noteID);
    if (!noteWindow)
        return;
    // Fallback anchor at the badge side: in a 300 wide window this is 18 on the left or 282 on the
    // right. The max keeps a very narrow window from giving less than 18, as a width of 30 would
    // give 12.
    double anchorX = m_store.preferences().chromeBadgesOnLeft
                         ? badgeSideInset
                         : std::max(noteWindow->width() - badgeSideInset, badgeSideInset);
    // mapTo needs an ancestor of the view, hence the window test; a view in another window keeps
    // the fallback.
    if (sourceView && sourceView->window() == noteWindow)
        anchorX = sourceView->mapTo(noteWindow, QPointF(sourceView->width() / 2.0, 0)).x();
    presentContextPopover(noteID, *noteWindow, false, anchorX);
}

void NoteWindowManager::closeContextPopover(const QUuid &noteID, bool force, bool animated,
                                            const std::function<void()> &completion)
{
    // With no presenter nothing can be open, so the completion runs at once and a caller waiting
    // for it still goes on.
    if (m_contextPopovers)
        m_contextPopovers->close(noteID, force, animated, completion);
    else if (completion)
        completion();
}

bool NoteWindowManager::contextPopoverIsHeldOpen(const QUuid &noteID) const
{
    // The modal widget and the tour step hold the popovers of all notes; the sheet and the folder
    // prompt count only for this note.
    return QApplication::activeModalWidget() || hasAttachedSheet(noteID) ||
           isFolderPromptOpen(noteID) || tourStepHoldsContextPopover();
}

bool NoteWindowManager::hasAttachedSheet(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    if (!noteWindow)
        return false;
    // The search is recursive, but it finds only dialogs that have the note window as an ancestor.
    const QList<QWidget *> children = noteWindow->findChildren<QWidget *>();
    return std::ranges::any_of(children, [](const QWidget *child) {
        return child->isWindow() && child->isVisible() &&
               child->windowModality() == Qt::WindowModal;
    });
}

bool NoteWindowManager::isFolderPromptOpen(const QUuid &noteID) const
{
    return m_newFolderPrompt && m_newFolderPrompt->isOpenFor(noteID);
}

bool NoteWindowManager::tourStepHoldsContextPopover() const
{
    const int step = onboardingTour().stepIndex();
    return step == int(OnboardingStep::RightClickNote) ||
           step == int(OnboardingStep::NoteToolbar) || step == int(OnboardingStep::InsertObjects);
}

void NoteWindowManager::applyPendingGlueState(const QUuid &noteID, bool glued)
{
    pendingGlueState.remove(noteID);
    // A stack member passes the change to its whole stack and skips the single note path below.
    if (stack().isStackMember(noteID)) {
        stack().setMembersGluedToDesktop(noteID, glued);
        return;
    }
    m_store.updateNote(noteID, true, [glued](NoteRecord &note) {
        note.isGluedToDesktop = glued;
        // Gluing clears floating, while ungluing leaves the floating flag as it was.
        if (glued)
            note.isFloating = false;
    });
    applyWindowLevel(noteID);
}
