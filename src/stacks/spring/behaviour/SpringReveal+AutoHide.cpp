#include "stacks/spring/behaviour/SpringReveal.h"

#include "model/bubbles/StackBubbleLook.h"
#include "model/fan/FanRevealPointer.h"
#include "model/preferences/AppPreferences.h"
#include "model/stacks/EdgeRevealPointer.h"
#include "model/stacks/SpringMemberRef.h"
#include "platform/time/Scheduler.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QList>
#include <algorithm>
#include <limits>

// An unfolded Spring that reveals on hover folds away once it has sat untouched for the
// user's limit. A check every half second measures the pointer against the Spring's bubbles:
// near them, coming closer, a drag, a running flourish or shake, or an open bubble menu all
// count as use. The limit is read fresh each time, so a change in the settings applies at once.

namespace {

constexpr double autoHideCheckSeconds = 0.5;
// The pointer this close to any Spring bubble, across or along, keeps the Spring open.
constexpr double autoHideEngageMargin = 40;

qint64 autoHideLimit(const SpringReveal &controller)
{
    return controller.room.windows.store().preferences().springAutoHideSeconds;
}

// Only an unfolded Spring behind its pills with a positive limit hides by itself.
bool autoHideApplies(const SpringController &spring, qint64 limit)
{
    return spring.exists() && !spring.isCollapsed && spring.revealOnHover && limit > 0;
}

// Each check plans the next before it runs, so a check that stops or folds the Spring cancels
// the one it planned. Ends with the controller.
void scheduleAutoHideCheck(SpringReveal &controller)
{
    SpringController &spring = controller.room.registry.springState();
    spring.autoHideCheck.cancel();
    spring.autoHideCheck = controller.room.windows.scheduler().schedule(
        Clock::seconds(autoHideCheckSeconds), &controller, [&controller] {
            scheduleAutoHideCheck(controller);
            controller.springAutoHideTick();
        });
}

// The member bubbles in column order, the anchor, then the fan bubble while it is part of the
// Spring: a fan bubble outside it is not the Spring's, wherever it stands.
QList<Rect> springBubbleFrames(const SpringReveal &controller, const SpringController &spring)
{
    QList<Rect> frames;
    for (const SpringMemberRef &member :
         controller.room.registry.springDock().liveSpringMembers()) {
        if (const StackBubblePanel *panel =
                controller.room.registry.springDock().springMemberBubblePanel(member))
            frames.append(
                {panel->origin(), {StackBubbleLook::viewSide, StackBubbleLook::viewSide}});
    }
    frames.append(spring.panel->frame());
    if (const FanBubblePanel *fan = controller.room.windows.fanBubbleWindows().fanBubblePanel();
        fan && spring.includesFan)
        frames.append(fan->frame());
    return frames;
}

bool isSpringBusy(const SpringController &spring)
{
    const bool dragging = spring.dragTicker && spring.dragTicker->isRunning();
    return dragging || spring.flourishActive || spring.shakeActive;
}

} // namespace

void SpringReveal::startSpringAutoHideTimer()
{
    SpringController &spring = room.registry.springState();
    spring.autoHideCheck.cancel();
    spring.autoHideCheck = {};
    if (!autoHideApplies(spring, autoHideLimit(*this)))
        return;
    // A start never counts as coming closer, and the limit runs from now.
    spring.lastInteraction = room.registry.mediaTime();
    spring.autoHideCursorDistance.reset();
    scheduleAutoHideCheck(*this);
}

void SpringReveal::springAutoHideTick()
{
    SpringController &spring = room.registry.springState();
    const qint64 limit = autoHideLimit(*this);
    if (!autoHideApplies(spring, limit)) {
        spring.autoHideCheck.cancel();
        spring.autoHideCheck = {};
        return;
    }
    const double now = room.registry.mediaTime();
    // An open bubble menu holds the Spring open; the limit runs again once it closes.
    if (room.bubbles.bubbleMenuTracking) {
        spring.lastInteraction = now;
        return;
    }

    const Point pointer = room.windows.pointerLocation();
    const QList<Rect> frames = springBubbleFrames(*this, spring);
    const bool near = std::ranges::any_of(frames, [pointer](const Rect &frame) {
        return frame.insetBy(-autoHideEngageMargin, -autoHideEngageMargin).contains(pointer);
    });
    double distance = std::numeric_limits<double>::max();
    for (const Rect &frame : frames)
        distance = std::min(distance, EdgeRevealPointer::distance(pointer, frame));
    const std::optional<double> previous = spring.autoHideCursorDistance;
    spring.autoHideCursorDistance = distance;

    if (isSpringBusy(spring) || near || FanRevealPointer::approaches(previous, distance)) {
        spring.lastInteraction = now;
        return;
    }
    if (now - spring.lastInteraction >= double(limit))
        room.registry.springDock().collapseSpring();
}
