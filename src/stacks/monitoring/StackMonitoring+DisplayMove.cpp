#include "stacks/monitoring/StackMonitoring.h"

#include "model/values/ScreenLayout.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/displays/SameDisplay.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/NoteWindowScreens.h"

#include <QtCore/QPointer>
#include <algorithm>

namespace {

// The collapse has ended this long before the stack expands again.
constexpr double expandAfterCollapseSeconds = 0.02;
// The expansion's flights: each member's, its stagger, and a moment for the last to land.
constexpr double expansionFlightSeconds = 0.22;
constexpr double expansionLandingSeconds = 0.08;
constexpr double expansionStaggerStep = 0.04;
constexpr double expansionStaggerLimit = 0.32;

std::optional<Rect> pileUnion(const StackRegistry &registry, const NoteStack &stack)
{
    QList<Rect> frames = registry.memberFrames(stack).values();
    for (const QUuid &noteID : stack.peekedOutIDs) {
        if (const auto frame = stack.peekedOutFrames.constFind(noteID);
            frame != stack.peekedOutFrames.cend())
            frames.append(*frame);
    }
    if (frames.isEmpty())
        return std::nullopt;
    Rect pile = frames.constFirst();
    for (const Rect &frame : std::as_const(frames))
        pile = pile.united(frame);
    return pile;
}

// Where the pile lies now: the screen its frames overlap most, a tie going to the screen of its
// first member's window.
std::optional<ScreenInfo> pileScreen(const StackWindowServices &windows, const NoteStack &stack,
                                     const Rect &pile)
{
    const QList<ScreenInfo> screens = windows.connectedScreens();
    std::optional<qsizetype> hint;
    for (const QUuid &noteID : stack.orderedNoteIDs) {
        const std::optional<ScreenInfo> screen = windows.screens().noteWindowScreen(noteID);
        if (!screen)
            continue;
        const auto found = std::find_if(screens.cbegin(), screens.cend(), [&](const ScreenInfo &s) {
            return isSameDisplay(s, *screen);
        });
        if (found != screens.cend())
            hint = found - screens.cbegin();
        break;
    }
    QList<Rect> frames;
    for (const ScreenInfo &screen : screens)
        frames.append(screen.frame);
    const std::optional<qsizetype> index = windows.screenIndexForFrame(frames, hint, pile);
    if (!index || *index < 0 || *index >= screens.size())
        return std::nullopt;
    return screens.at(*index);
}

double expansionWaitSeconds(qsizetype memberCount)
{
    const double stagger =
        memberCount >= 2
            ? std::min(expansionStaggerStep * double(memberCount - 1), expansionStaggerLimit)
            : 0.0;
    return expansionFlightSeconds + stagger + expansionLandingSeconds;
}

bool isCollapsedAndLive(const QPointer<StackMonitoring> &monitoring,
                        const QPointer<NoteStack> &stack)
{
    return monitoring && stack && monitoring->room.registry.isLive(stack) && stack->isCollapsed;
}

} // namespace

bool StackMonitoring::bringStackToScreen(NoteStack &stack, const ScreenInfo &target,
                                         std::function<void()> continuation)
{
    if (stack.isCollapsed)
        return false;
    const std::optional<Rect> pile = pileUnion(room.registry, stack);
    if (!pile)
        return false;
    const std::optional<ScreenInfo> current = pileScreen(room.windows, stack, *pile);
    if (!current || isSameDisplay(*current, target))
        return false;
    // Once folded into its bubble, the stack unfolds on the target screen; the collapse calls
    // back only while the stack it folded stays collapsed.
    const QPointer<StackMonitoring> self(this);
    const QPointer<NoteStack> held(&stack);
    room.registry.stackCollapsing().collapseStack(stack, true, [self, held, target, continuation] {
        if (!isCollapsedAndLive(self, held))
            return;
        self->room.windows.scheduler().schedule(
            Clock::seconds(expandAfterCollapseSeconds), self, [self, held, target, continuation] {
                expandAfterScreenMove(self, held, target, continuation);
            });
    });
    // A collapse the Spring refused leaves the caller to go on; one put off until the stack
    // may move comes later, with its completion.
    return stack.isCollapsed || stack.pendingGeometryTransitionEvent == QStringLiteral("collapse");
}

void StackMonitoring::expandAfterScreenMove(const QPointer<StackMonitoring> &monitoring,
                                            const QPointer<NoteStack> &stack,
                                            const ScreenInfo &target,
                                            const std::function<void()> &continuation)
{
    if (!isCollapsedAndLive(monitoring, stack))
        return;
    monitoring->room.registry.stackCollapsing().expandStack(*stack, true, true, &target);
    if (stack->isCollapsed || !continuation)
        return;
    const quint64 generation = stack->presentationTransitionGeneration;
    monitoring->room.windows.scheduler().schedule(
        Clock::seconds(expansionWaitSeconds(stack->orderedNoteIDs.size())), monitoring,
        [stack, generation, continuation] {
            if (stack && stack->presentationTransitionGeneration == generation &&
                !stack->isCollapsed)
                continuation();
        });
}
