/*
 * Creates a stack's action rail on demand, tears it down again, and keeps the desktop behaviour of
 * the stack's chrome panels in step with whether its members show on all spaces. The panels are
 * reached through the stack's chrome state, where a panel may be null, so each method tests for
 * that before it uses one.
 */
#include "stacks/StackController.h"

#include "stacks/NoteStack.h"
#include "stacks/chrome/ChromePanelUpkeep.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRails.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "widgets/stackrail/StackActionRailView.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "widgets/stacktitle/StackTitleEditorPanel.h"

#include <QtCore/QPointer>

void StackController::ensureActionRailPanel(NoteStack &stack)
{
    QPointer<StackActionRailPanel> &rail = stack.chrome.stackActionRailPanel;
    if (!rail) {
        // release() gives up the unique pointer's ownership; the destroyed connection below then
        // ties the panel's life to the stack's.
        rail = stackActionRails().makeStackActionRailPanel(stack).release();
        rail->setAlpha(0);
        rail->setIgnoresMouseEvents(true);
        connect(&stack, &QObject::destroyed, rail.data(), &QObject::deleteLater);
    }
    // Runs on every call, not just on creation, so an existing rail also picks up a change of
    // membersShowOnAllSpaces.
    ChromePanelUpkeep::giveBehaviour(
        windows, *rail, ChromePanelUpkeep::panelBehaviour(stack.membersShowOnAllSpaces));
    // A rail that is on screen keeps the recall slot it has.
    if (!rail->isVisible())
        rail->requestRecallSlot(!stack.peekedOutIDs.isEmpty(), false, 0.0);
    rail->railView().applyAppearance();
}

void StackController::discardActionRail(NoteStack &stack)
{
    NoteStackChromeState &chrome = stack.chrome;
    chrome.stackActionRailHoverIntent = {};
    chrome.stackActionRailMenuTracking = false;
    // A fade running now finds a newer generation when it ends and does nothing.
    chrome.stackActionRailHideWork.cancel();
    chrome.stackActionRailHideWork = {};
    ++chrome.stackActionRailHideGeneration;
    chrome.stackActionRailIsHiding = false;
    if (StackActionRailPanel *rail = chrome.stackActionRailPanel.data()) {
        rail->anchorNoteID.reset();
        // Ends the reveal, the pile reflow and a side change, and hides the chip tooltip.
        rail->prepareHide(false, false, 0);
        ChromePanelUpkeep::discard(*rail);
    }
    // Cleared so that the next ensureActionRailPanel builds a new rail even if the old object
    // still exists for a moment.
    chrome.stackActionRailPanel.clear();
}

void StackController::applyChromeSpacesBehaviour(NoteStack &stack)
{
    NoteStackChromeState &chrome = stack.chrome;
    QList<QWidget *> panels{chrome.stackBarPanel.data(), chrome.stackActionRailPanel.data(),
                            chrome.handleStripPanel.data()};
    for (const QPointer<StackMemberStripPanel> &strip : std::as_const(chrome.memberStripPanels))
        panels.append(strip.data());
    const quint64 behaviour = ChromePanelUpkeep::panelBehaviour(stack.membersShowOnAllSpaces);
    for (QWidget *panel : std::as_const(panels)) {
        // Only a true result from giveBehaviour stamps the time. The title editor below takes a
        // different behaviour value, and its result does not touch the stamp.
        if (panel && ChromePanelUpkeep::giveBehaviour(windows, *panel, behaviour))
            chrome.chromeScopeChangedAt = mediaTime();
    }
    if (QWidget *editor = chrome.titleEditorPanel.data())
        ChromePanelUpkeep::giveBehaviour(
            windows, *editor,
            ChromePanelUpkeep::titleEditorBehaviour(stack.membersShowOnAllSpaces));
}
