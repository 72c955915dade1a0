#include "stacks/spring/behaviour/SpringReveal.h"

#include "model/fan/FanBubblePlacement.h"
#include "model/preferences/AppPreferences.h"
#include "model/stacks/BubbleGeometry.h"
#include "model/stacks/SpringColumnSlots.h"
#include "model/stacks/SpringDockLayout.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/ScreenLayout.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/spring/BubbleSlide.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringColumnSlot.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringDragMeasures.h"
#include "stacks/spring/dock/SpringDock.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>
#include <cmath>
#include <utility>

// The column behind a dragged anchor: each bubble trails towards its slot, the first most
// tightly and the last most loosely, at the same pace whatever the frame rate; at the release
// the anchor snaps to a bottom corner or a side edge near it, that side becomes the Spring's,
// and the column settles into its slots.

namespace {

using namespace BubbleGeometry;
using namespace SpringDragMeasures;

// At 60 frames a second the first bubble keeps this share of its way per frame, the last one
// this plus the spread.
constexpr double firstTrailRemainder = 0.1;
constexpr double trailRemainderSpread = 0.4;
constexpr double trailFramesPerSecond = 60;
// The trail has arrived once no bubble is farther than this from its slot.
constexpr double arrivalDistance = 0.5;
// A release this close to a bottom corner goes onto it; this close to a side edge, onto that
// edge, and up to the top when the anchor's top comes this close to it.
constexpr double cornerSnapReach = 44;
constexpr double edgeSnapReach = 36;
constexpr double topSnapReach = 44;

// The share of its remaining way bubble `index` of `count` covers in `dt` seconds.
double trailFraction(qsizetype index, qsizetype count, double dt)
{
    const double remainder =
        count <= 1 ? firstTrailRemainder
                   : firstTrailRemainder + trailRemainderSpread * double(index) / double(count - 1);
    return 1 - std::pow(remainder, trailFramesPerSecond * dt);
}

// The window stands at `origin` at once; a slide under way would pull it elsewhere.
void placeAtOnce(QWidget &window, Point origin)
{
    stopBubbleSlides(window);
    withBubblePanel(window, [origin](auto &panel) { panel.setOrigin(origin); });
}

// Each slot's home recorded and its window standing there.
void placeSlotsAtOnce(const QList<SpringColumnSlot> &slots)
{
    for (const SpringColumnSlot &slot : slots)
        standInSlotAtOnce(slot);
}

Point originOf(QWidget &window)
{
    Point origin;
    withBubblePanel(window, [&origin](auto &panel) { origin = panel.origin(); });
    return origin;
}

struct DropSnap
{
    Point target;
    bool rightSide = false;
};

// Onto the nearer bottom corner within reach (the left one on a tie), else onto a side edge
// within reach at the drop's height; nothing far from both.
std::optional<DropSnap> dropSnap(Point drop, Point leftCorner, Point rightCorner,
                                 const Rect &visible, double margin)
{
    const double toLeft = distance(drop, leftCorner);
    const double toRight = distance(drop, rightCorner);
    if (std::min(toLeft, toRight) <= cornerSnapReach) {
        const bool right = toRight < toLeft;
        return DropSnap{right ? rightCorner : leftCorner, right};
    }
    const double leftGap = drop.x - visible.minX();
    const double rightGap = visible.maxX() - (drop.x + footprint);
    if (leftGap > edgeSnapReach && rightGap > edgeSnapReach)
        return std::nullopt;
    double y =
        visible.maxY() - (drop.y + footprint) <= topSnapReach ? visible.maxY() - footprint : drop.y;
    y = std::min(std::max(y, visible.minY() + verticalMargin),
                 visible.maxY() - verticalMargin - footprint);
    const bool right = rightGap < leftGap;
    const double x = right ? visible.maxX() - margin - footprint : visible.minX() + margin;
    return DropSnap{{x, y}, right};
}

} // namespace

std::pair<Point, Point> SpringReveal::springAnchorCorners(const ScreenInfo &screen) const
{
    const SpringController *spring = room.registry.springStateIfMade();
    if (spring && spring->revealOnHover)
        return {room.registry.springDock().springRevealCorner(screen, true),
                room.registry.springDock().springRevealCorner(screen, false)};
    return {fanBubbleDefaultOrigin(screen.frame, FanBubbleCorner::BottomLeft),
            fanBubbleDefaultOrigin(screen.frame, FanBubbleCorner::BottomRight)};
}

void SpringReveal::springColumnFollow(bool rigid)
{
    SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->exists())
        return;
    const Point anchor = spring->panel->origin();
    if (!rigid) {
        placeSlotsAtOnce(room.registry.springDock().springColumnSlots(
            room.registry.stackBubbles().springDockLayout(room.registry.springDock().springScreen(),
                                                          {}, true)));
        spring->dragLastAnchor = anchor;
        return;
    }
    const Point last = spring->dragLastAnchor.value_or(anchor);
    if (anchor != last) {
        const double dx = anchor.x - last.x;
        const double dy = anchor.y - last.y;
        for (const SpringColumnPanel &panel : room.registry.springDock().springColumnPanels()) {
            const Point moved{panel.origin().x + dx, panel.origin().y + dy};
            if (panel.member())
                room.registry.springDock().setSpringMemberOrigin(*panel.member(), moved);
            placeAtOnce(panel.window(), moved);
        }
        if (spring->includesFan && spring->fanArrangedOrigin) {
            const FanBubblePanel *fan = room.windows.fanBubbleWindows().fanBubblePanel();
            spring->fanArrangedOrigin = fan ? std::optional(fan->origin()) : std::nullopt;
        }
    }
    spring->dragLastAnchor = anchor;
}

void SpringReveal::springTrailStep(double dt)
{
    SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->exists() || spring->isCollapsed) {
        stopSpringDragTimers();
        return;
    }
    if (spring->columnUserMoved) {
        springColumnFollow(true);
        return;
    }
    const SpringDockLayout layout = room.registry.stackBubbles().springDockLayout(
        room.registry.springDock().springScreen(), {}, true);
    const QList<SpringColumnSlot> slots = room.registry.springDock().springColumnSlots(layout);
    double farthest = 0;
    for (qsizetype i = 0; i < slots.size(); ++i) {
        const SpringColumnSlot &slot = slots.at(i);
        if (slot.recordHome)
            slot.recordHome(slot.origin);
        if (!slot.window)
            continue;
        const Point from = originOf(*slot.window);
        const double k = trailFraction(i, slots.size(), dt);
        const Point to{from.x + (slot.origin.x - from.x) * k,
                       from.y + (slot.origin.y - from.y) * k};
        if (to != from)
            placeAtOnce(*slot.window, to);
        farthest = std::max(farthest, distance(to, slot.origin));
    }
    if (!spring->dragTrailSettling || farthest >= arrivalDistance)
        return;
    spring->dragTrailSettling = false;
    spring->dragSettleWork.cancel();
    spring->dragSettleWork = {};
    stopSpringDragTimers();
    settleSpringColumn();
}

void SpringReveal::snapSpringAfterDrag()
{
    SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->exists())
        return;
    FanBubblePanel &anchor = *spring->panel;
    const ScreenInfo screen = room.registry.stackBubbles().screenForWindow(anchor).value_or(
        room.registry.springDock().springScreen());
    const auto [leftCorner, rightCorner] = springAnchorCorners(screen);
    const Rect &visible = screen.visibleFrame;
    const double margin = edgeMargin(spring->revealOnHover);
    const std::optional<DropSnap> snap =
        dropSnap(anchor.origin(), leftCorner, rightCorner, visible, margin);
    // Dropped in the open, the Spring stays where it is and the side with it.
    if (!snap)
        return;

    if (SpringColumnSlots::isAnchorAtTopEdge({snap->target, {footprint, footprint}}, visible,
                                             spring->revealOnHover)) {
        spring->membersArranged = false;
        spring->fanArrangedOrigin.reset();
    }
    NoteStore &store = room.windows.store();
    AppPreferences preferences = store.preferences();
    const FanBubbleCorner side =
        snap->rightSide ? FanBubbleCorner::BottomRight : FanBubbleCorner::BottomLeft;
    if (assignIfChanged(preferences.fanBubbleCorner, side))
        store.setPreferences(preferences);
    if (spring->revealOnHover) {
        stopBubbleSlides(anchor);
        anchor.setOrigin(snap->target);
    } else {
        ++spring->motionGeneration;
        room.registry.springDock().slideBubblePanel(anchor, snap->target);
        spring->dragSnapAnchor = snap->target;
        // Folded bubbles stay hidden behind the anchor; unfolding lays them out.
        if (spring->isCollapsed)
            spring->columnUserMoved = spring->membersArranged;
        else
            room.registry.springDock().relayoutSpring(snap->target);
    }
    room.registry.scheduleStackPersistence();
}

void SpringReveal::settleSpringColumn()
{
    SpringController *spring = room.registry.springStateIfMade();
    if (spring && spring->exists() && !spring->isCollapsed &&
        (!spring->columnUserMoved || room.registry.springDock().isSpringAtTopEdge())) {
        const std::optional<Point> snapped = std::exchange(spring->dragSnapAnchor, std::nullopt);
        const ScreenInfo screen = room.registry.springDock().springScreen();
        const SpringDockLayout layout =
            snapped ? room.registry.stackBubbles().springDockLayout(screen, *snapped, false)
                    : room.registry.stackBubbles().springDockLayout(screen, {}, true);
        placeSlotsAtOnce(room.registry.springDock().springColumnSlots(layout));
    }
    room.registry.scheduleStackPersistence();
}
