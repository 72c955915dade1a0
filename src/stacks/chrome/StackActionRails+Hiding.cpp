/*
 * Puts a short wait between the pointer leaving and the rail's fade, and lets the hide be called
 * off until it is complete. A hide is first pending, as scheduled work, and then running, while
 * stackActionRailIsHiding is set; both are kept in the stack's chrome state. The generation number
 * ties a fade's completion to the hide it belongs to, so a completion that comes too late changes
 * nothing.
 */
#include "stacks/chrome/StackActionRails.h"

#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/ActionRailHide.h"
#include "stacks/chrome/ChromePanelUpkeep.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/peek/PeekController.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "windows/services/StackWindowServices.h"

#include <utility>

namespace {

// The pointer has to stay away this long before a shown rail starts to hide.
constexpr double railHideDelaySeconds = 0.1;

} // namespace

void StackActionRails::scheduleActionRailHide(NoteStack &stack)
{
    NoteStackChromeState &chrome = stack.chrome;
    const StackActionRailPanel *rail = chrome.stackActionRailPanel;
    // Work already pending is left alone, so repeated calls while the pointer stays away do not
    // push the hide back. A rail counts as gone only when it is both ordered out and faded out.
    if (chrome.stackActionRailHideWork.isPending() || chrome.stackActionRailIsHiding ||
        chrome.stackActionRailMenuTracking || !rail ||
        (!rail->isOrderedIn() && rail->alpha() <= StackActionRailPanel::fadedOutAlpha))
        return;
    const QPointer<StackActionRails> self(this);
    const QPointer<NoteStack> target(&stack);
    chrome.stackActionRailHideWork = room.windows.scheduler().schedule(
        Clock::seconds(railHideDelaySeconds), &stack, [self, target] {
            if (!self || !target)
                return;
            target->chrome.stackActionRailHideWork = {};
            self->hideActionRail(*target, ActionRailHide::faded());
        });
}

void StackActionRails::cancelActionRailHide(NoteStack &stack)
{
    if (room.registry.peekIfMade() && room.registry.peekIfMade()->isWholeStackPeekedOut(stack))
        return;
    NoteStackChromeState &chrome = stack.chrome;
    // With neither work pending nor a fade running there is nothing to call off, and the
    // generation stays as it is.
    if (chrome.stackActionRailHideWork.isPending())
        chrome.stackActionRailHideWork.cancel();
    else if (!chrome.stackActionRailIsHiding)
        return;
    chrome.stackActionRailHideWork = {};
    // The running fade's completion finds a newer generation and leaves the rail be.
    ++chrome.stackActionRailHideGeneration;
    // A hide that was only pending has not touched the rail yet, so dropping its work is enough.
    // Only a running fade has to be turned back below.
    const bool wasHiding = std::exchange(chrome.stackActionRailIsHiding, false);
    StackActionRailPanel *rail = chrome.stackActionRailPanel;
    if (!wasHiding || !rail || !rail->isOrderedIn())
        return;
    rail->setIgnoresMouseEvents(false);
    rail->cancelRevealMotion();
    rail->recoverFadedRail();
}

// The three guarded pointers cover a rail, stack or owner destroyed during the fade. The
// generation covers the rest: a fade begun at 4 and then cancelled leaves 5 in the state, so its
// completion, still carrying 4, returns early.
void StackActionRails::finishActionRailHide(const QPointer<StackActionRails> &rails,
                                            const QPointer<StackActionRailPanel> &rail,
                                            const QPointer<NoteStack> &stack, quint64 generation)
{
    if (!rails || !rail || !stack)
        return;
    NoteStackChromeState &chrome = stack->chrome;
    // A cancel, a newer hide, a reveal or a new panel came in between.
    if (chrome.stackActionRailPanel != rail || chrome.stackActionRailHideGeneration != generation ||
        !chrome.stackActionRailIsHiding || rail->alpha() >= StackActionRailPanel::fadedOutAlpha)
        return;
    rail->resetTransientState();
    ChromePanelUpkeep::detachUnlessParentIs(*rail);
    rail->orderOut();
    // The next reveal then picks its anchor without regard to this one.
    rail->anchorNoteID.reset();
    chrome.stackActionRailIsHiding = false;
}
