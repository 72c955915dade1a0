/*
 * Keeps presses caught while a stack expands: the handle goes on covering the whole column until
 * the member strips can take over. Beginning sets a flag that handleStripFrame reads, and
 * finishing clears it once the strips are visible, the flights are over and the button is up. Each
 * update of the member strips tries to finish, and a short poll does so while the button is held.
 * The press check at the end makes sure the handle stands where the pile is now.
 */
#include "stacks/chrome/StackStrips.h"

#include "platform/input/PointerButtons.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/ChromePanelUpkeep.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/ordering/StackZOrder.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>

namespace {

// While the button is still held after the click that expanded a stack, its hand-off is
// asked again this often.
constexpr double handoffButtonPollSeconds = 0.02;
// A press this close outside where the handle strip belongs still counts as on it.
constexpr double handleStripPressSlop = 2;

} // namespace

void StackStrips::beginDecompressionCatcherHandoff(NoteStack &stack)
{
    NoteStackCompressState &compress = stack.compress;
    compress.decompressionCatcherHandoffWork.cancel();
    compress.decompressionCatcherHandoffWork = {};
    const QWidget *handle = stack.chrome.handleStripPanel.data();
    // Without a visible handle there is nothing to hand over, so the flag stays off and finishing
    // returns at once.
    compress.decompressionCatcherHandoffActive = handle && handle->isVisible();
}

void StackStrips::cancelDecompressionCatcherHandoff(NoteStack &stack)
{
    stack.compress.decompressionCatcherHandoffWork.cancel();
    stack.compress.decompressionCatcherHandoffWork = {};
    stack.compress.decompressionCatcherHandoffActive = false;
}

void StackStrips::finishDecompressionCatcherHandoff(NoteStack &stack)
{
    NoteStackCompressState &compress = stack.compress;
    if (!compress.decompressionCatcherHandoffActive)
        return;
    // The handle holds the presses until every band has its own strip on screen.
    const QHash<QUuid, Rect> frames = memberStripFrames(stack);
    for (auto it = frames.cbegin(); it != frames.cend(); ++it) {
        // A band whose strip was never made gives a null pointer here and counts as not ready.
        // Returning leaves the hand-off active for the next update to try again.
        const QWidget *strip = stack.chrome.memberStripPanels.value(it.key()).data();
        if (!strip || !strip->isVisible())
            return;
    }
    if (room.registry.stackZOrder().hasFlightsOtherThanLifts(stack))
        return;
    const PointerButtons &buttons =
        catcherHandoffButtons ? *catcherHandoffButtons : PointerButtons::system();
    if (!buttons.primaryButtonPressed()) {
        // The flag must be cleared before the update: the handle's frame depends on it and now
        // shrinks from the column to the last tucked band.
        cancelDecompressionCatcherHandoff(stack);
        updateHandleStrip(stack, 0, true);
        return;
    }
    // At most one poll is under way, however many strip updates call in meanwhile.
    if (compress.decompressionCatcherHandoffWork.isPending())
        return;
    compress.decompressionCatcherHandoffWork = room.windows.scheduler().schedule(
        Clock::seconds(handoffButtonPollSeconds), this,
        [self = QPointer(this), held = QPointer(&stack)] {
            if (!self || !held || !self->room.registry.isLive(held))
                return;
            // The work that has just run is dropped first, so that the call below can schedule the
            // next round.
            held->compress.decompressionCatcherHandoffWork = {};
            self->finishDecompressionCatcherHandoff(*held);
        });
}

bool StackStrips::confirmHandleStripPress(NoteStack &stack, Point location)
{
    // The drag's settle is flushed before measuring, so the expected frame is that of the settled
    // pile.
    if (!room.registry.stackDrag().flushFrozenDragSettle(stack) || stack.isCollapsed)
        return false;
    const std::optional<Rect> expected = handleStripFrame(stack, true);
    if (!expected)
        return false;
    // With a slop of 2, a frame whose left edge is at 100 still takes a press at 98.5.
    if (expected->insetBy(-handleStripPressSlop, -handleStripPressSlop).contains(location)) {
        if (QWidget *handle = stack.chrome.handleStripPanel.data();
            handle && !ChromePanelUpkeep::standsAt(*handle, *expected))
            ChromePanelUpkeep::placeAt(*handle, *expected);
        return true;
    }
    // The press missed the place where the handle belongs, so the handle is moved there and this
    // press is refused.
    updateHandleStrip(stack, 0, true);
    return false;
}
