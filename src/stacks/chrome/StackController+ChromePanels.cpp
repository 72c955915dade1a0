#include "stacks/StackController.h"

#include "platform/input/PointerButtons.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/chrome/ChromePanelUpkeep.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/drag/StackDrag.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "widgets/stackrail/StackActionRailView.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "widgets/stacktitle/StackTitleEditorPanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>

namespace {

// While the button is still held after the click that expanded a stack, its hand-off is
// asked again this often.
constexpr double handoffButtonPollSeconds = 0.02;
// A press this close outside where the handle strip belongs still counts as on it.
constexpr double handleStripPressSlop = 2;

} // namespace

void StackController::ensureActionRailPanel(NoteStack &stack)
{
    QPointer<StackActionRailPanel> &rail = stack.chrome.stackActionRailPanel;
    if (!rail) {
        rail = stackActionRails().makeStackActionRailPanel(stack).release();
        rail->setAlpha(0);
        rail->setIgnoresMouseEvents(true);
        connect(&stack, &QObject::destroyed, rail.data(), &QObject::deleteLater);
    }
    ChromePanelUpkeep::giveBehaviour(
        windows, *rail, ChromePanelUpkeep::panelBehaviour(stack.membersShowOnAllSpaces));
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
        if (panel && ChromePanelUpkeep::giveBehaviour(windows, *panel, behaviour))
            chrome.chromeScopeChangedAt = mediaTime();
    }
    if (QWidget *editor = chrome.titleEditorPanel.data())
        ChromePanelUpkeep::giveBehaviour(
            windows, *editor,
            ChromePanelUpkeep::titleEditorBehaviour(stack.membersShowOnAllSpaces));
}

void StackController::removeHandleStrip(NoteStack &stack)
{
    cancelDecompressionCatcherHandoff(stack);
    if (QWidget *handle = stack.chrome.handleStripPanel.data())
        ChromePanelUpkeep::discard(*handle);
    stack.chrome.handleStripPanel.clear();
}

// The hand-off is left alone: it belongs to the handle strip.
void StackController::removeMemberStrips(NoteStack &stack)
{
    for (const QPointer<StackMemberStripPanel> &strip :
         std::exchange(stack.chrome.memberStripPanels, {})) {
        if (strip)
            ChromePanelUpkeep::discard(*strip);
    }
}

void StackController::beginDecompressionCatcherHandoff(NoteStack &stack)
{
    NoteStackCompressState &compress = stack.compress;
    compress.decompressionCatcherHandoffWork.cancel();
    compress.decompressionCatcherHandoffWork = {};
    const QWidget *handle = stack.chrome.handleStripPanel.data();
    compress.decompressionCatcherHandoffActive = handle && handle->isVisible();
}

void StackController::cancelDecompressionCatcherHandoff(NoteStack &stack)
{
    stack.compress.decompressionCatcherHandoffWork.cancel();
    stack.compress.decompressionCatcherHandoffWork = {};
    stack.compress.decompressionCatcherHandoffActive = false;
}

void StackController::finishDecompressionCatcherHandoff(NoteStack &stack)
{
    NoteStackCompressState &compress = stack.compress;
    if (!compress.decompressionCatcherHandoffActive)
        return;
    // The handle holds the presses until every band has its own strip on screen.
    const QHash<QUuid, Rect> frames = memberStripFrames(stack);
    for (auto it = frames.cbegin(); it != frames.cend(); ++it) {
        const QWidget *strip = stack.chrome.memberStripPanels.value(it.key()).data();
        if (!strip || !strip->isVisible())
            return;
    }
    if (hasFlightsOtherThanLifts(stack))
        return;
    const PointerButtons &buttons =
        catcherHandoffButtons ? *catcherHandoffButtons : PointerButtons::system();
    if (!buttons.primaryButtonPressed()) {
        cancelDecompressionCatcherHandoff(stack);
        updateHandleStrip(stack, 0, true);
        return;
    }
    if (compress.decompressionCatcherHandoffWork.isPending())
        return;
    compress.decompressionCatcherHandoffWork =
        windows.scheduler().schedule(Clock::seconds(handoffButtonPollSeconds), this,
                                     [self = QPointer(this), held = QPointer(&stack)] {
                                         if (!self || !held || !self->isLive(held))
                                             return;
                                         held->compress.decompressionCatcherHandoffWork = {};
                                         self->finishDecompressionCatcherHandoff(*held);
                                     });
}

bool StackController::confirmHandleStripPress(NoteStack &stack, Point location)
{
    if (!stackDrag().flushFrozenDragSettle(stack) || stack.isCollapsed)
        return false;
    const std::optional<Rect> expected = handleStripFrame(stack, true);
    if (!expected)
        return false;
    if (expected->insetBy(-handleStripPressSlop, -handleStripPressSlop).contains(location)) {
        if (QWidget *handle = stack.chrome.handleStripPanel.data();
            handle && !ChromePanelUpkeep::standsAt(*handle, *expected))
            ChromePanelUpkeep::placeAt(*handle, *expected);
        return true;
    }
    updateHandleStrip(stack, 0, true);
    return false;
}

void StackController::syncMemberStripFrame(const QUuid &noteID, NoteStack &stack)
{
    if (QWidget *strip = stack.chrome.memberStripPanels.value(noteID).data()) {
        const QHash<QUuid, Rect> frames = memberStripFrames(stack);
        if (const auto frame = frames.constFind(noteID); frame != frames.cend()) {
            ChromePanelUpkeep::placeAt(*strip, *frame);
            return;
        }
    }
    QWidget *handle = stack.chrome.handleStripPanel.data();
    if (!handle || lastTuckedMemberID(stack) != noteID)
        return;
    if (const std::optional<Rect> frame = handleStripFrame(stack, false))
        ChromePanelUpkeep::placeAt(*handle, *frame);
}
