#include "stacks/arrange/ArrangeCommands.h"

#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/arrange/ArrangeCommandsPeers.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/ordering/StackZOrder.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

namespace {

constexpr double newStackFlyInSeconds = 0.48;
// The text goes back to its top as the frame settles, and the chrome follows the landing.
constexpr double newStackEditorResetDelay = newStackFlyInSeconds + 0.05;
constexpr double newStackChromeRefreshDelay = newStackFlyInSeconds + 0.12;

} // namespace

void ArrangeCommands::flyNewStackIntoPile(NoteStack &stack, const QList<QUuid> &members,
                                          const QHash<QUuid, Rect> &pileFrames)
{
    if (!registry.isLive(&stack))
        return;
    const QPointer<ArrangeCommands> self(this);
    QList<std::pair<QWidget *, Rect>> items;
    for (const QUuid &member : members) {
        QWidget *window = windows.noteWindowWidget(member);
        const auto frame = pileFrames.constFind(member);
        if (!window || frame == pileFrames.cend())
            continue;
        items.append({window, *frame});
        windows.scheduler().schedule(Clock::seconds(newStackEditorResetDelay), window,
                                     [self, window] {
                                         if (self)
                                             FrameFlights::resetNoteEditorAfterFlight(*window);
                                     });
    }
    registry.frameFlights().flyFrames(items, newStackFlyInSeconds, std::nullopt, {}, 0);

    const QPointer<NoteStack> landed(&stack);
    windows.scheduler().schedule(Clock::seconds(newStackChromeRefreshDelay), this, [self, landed] {
        if (self && landed && self->registry.isLive(landed) &&
            !self->registry.stackZOrder().hasFlightsOtherThanLifts(*landed))
            self->m_peers.refreshStackChrome(*landed, newStackFlyInSeconds, false);
    });
}
