/*
 * Flies the windows of a newly made stack to their places in the pile, then tidies up on two
 * timers. Each flown window has its editor reset shortly after the flight's length, and the
 * stack's chrome is refreshed a little later still. Both timers count from the call and not from a
 * landing signal, so their delays are derived from the flight's duration.
 */
#include "stacks/arrange/ArrangeCommands.h"

#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/arrange/ArrangeCommandsPeers.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/ordering/StackZOrder.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

namespace {

constexpr double newStackFlyInSeconds = 0.48;
// The text goes back to its top as the frame settles, and the chrome follows the landing.
constexpr double newStackEditorResetDelay = newStackFlyInSeconds + 0.05;
// The resulting order is flight until 0.48 s, editors at 0.53 s, chrome at 0.60 s; a longer flight
// moves both followers with it.
constexpr double newStackChromeRefreshDelay = newStackFlyInSeconds + 0.12;

} // namespace

void ArrangeCommands::flyNewStackIntoPile(NoteStack &stack, const QList<QUuid> &members,
                                          const QHash<QUuid, Rect> &pileFrames)
{
    if (!room.registry.isLive(&stack))
        return;
    const QPointer<ArrangeCommands> self(this);
    QList<std::pair<QWidget *, Rect>> items;
    for (const QUuid &member : members) {
        // A member lacking a window or a pile frame is skipped, and the others still fly.
        QWidget *window = room.windows.noteWindowWidget(member);
        const auto frame = pileFrames.constFind(member);
        if (!window || frame == pileFrames.cend())
            continue;
        items.append({window, *frame});
        room.windows.scheduler().schedule(Clock::seconds(newStackEditorResetDelay), window,
                                          [self, window] {
                                              if (self)
                                                  FrameFlights::resetNoteEditorAfterFlight(*window);
                                          });
    }
    room.registry.frameFlights().flyFrames(items, newStackFlyInSeconds, std::nullopt, {}, 0);

    const QPointer<NoteStack> landed(&stack);
    // Scheduled even when no window flew. By then the stack may have been destroyed or dissolved,
    // or be moving again, so all of that is checked first; while flights other than lifts run,
    // this refresh is dropped, not put off.
    room.windows.scheduler().schedule(
        Clock::seconds(newStackChromeRefreshDelay), this, [self, landed] {
            if (self && landed && self->room.registry.isLive(landed) &&
                !self->room.registry.stackZOrder().hasFlightsOtherThanLifts(*landed))
                self->room.registry.stackChrome().refreshStackChrome(*landed, newStackFlyInSeconds,
                                                                     false);
        });
}
