/*
 * Answers questions about where a stack is: the bounds of its pile, its screen, whether the
 * pointer is on it, and which member stands lowest or last. Nothing is cached or changed; each
 * answer is worked out from the stack's member order, its peeked-out set and the frames that the
 * windows and the registry report. Y grows upward throughout, so maxY is a top edge and minY a
 * bottom edge. Where no usable frame exists, the optional results come back empty.
 */
#include "stacks/geometry/PileGeometry.h"

#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>
#include <algorithm>
#include <cmath>

namespace {

// How far around each piece of chrome the pointer still counts as on it.
constexpr double railPointerSlop = 10;
constexpr double barPointerSlop = 22;
// How far around the pile the hover logic listens.
constexpr double pileHoverMargin = 70;

// The grip beside a peeked-out member's top corner that faces the pile.
constexpr double chipZoneWidth = 37.5;
constexpr double chipZoneHeight = 40;
constexpr double chipOverhang = 4.25;
constexpr double chipInset = 6;
// Comes to 0.5, so the grip's lower edge starts just above the window's top.
constexpr double chipRise = 7 - 5.5 - 1;

// Left edges this close stand in one column.
constexpr double columnTolerance = 0.5;

Rect grown(const Rect &rect, double by)
{
    // A negative inset moves each edge outward by the given distance.
    return rect.insetBy(-by, -by);
}

void unite(std::optional<Rect> &into, const Rect &frame)
{
    // The first frame is taken as it is; starting from a default rectangle instead could stretch
    // the union to a place where no window stands.
    into = into ? into->united(frame) : frame;
}

} // namespace

PileGeometry::PileGeometry(const StackRoom &room) : room(room) {}

std::optional<Rect> PileGeometry::memberFrame(const QUuid &noteID, bool live) const
{
    // The live frame is where the window is now, which can differ from the resting frame the
    // registry holds, for instance during a flight.
    return live ? room.windows.noteWindowFrame(noteID) : room.registry.restingFrame(noteID);
}

std::optional<Rect> PileGeometry::pileFrame(const NoteStack &stack, bool live) const
{
    std::optional<Rect> pile;
    for (const QUuid &id : stack.orderedNoteIDs) {
        // Peeked-out members stand away from the pile and would widen its bounds. With all members
        // out, the result stays empty.
        if (stack.peekedOutIDs.contains(id))
            continue;
        if (const std::optional<Rect> frame = memberFrame(id, live))
            unite(pile, *frame);
    }
    return pile;
}

std::optional<ScreenInfo> PileGeometry::screenForStack(const NoteStack &stack) const
{
    const QWidget *topmost = nullptr;
    double highestTop = 0;
    for (const QUuid &id : stack.orderedNoteIDs) {
        if (stack.peekedOutIDs.contains(id))
            continue;
        const QWidget *window = room.windows.noteWindowWidget(id);
        const std::optional<Rect> frame = room.windows.noteWindowFrame(id);
        // On equal tops the earlier member wins.
        if (window && frame && (!topmost || frame->maxY() > highestTop)) {
            topmost = window;
            highestTop = frame->maxY();
        }
    }
    // The tucked window with the highest top edge decides for the whole stack, so a pile that
    // spans two displays still gets a single screen.
    return topmost ? room.registry.stackBubbles().screenForWindow(*topmost) : std::nullopt;
}

// The rail and the bar count whether shown or not; member windows only while shown.
bool PileGeometry::pointerOnStackChrome(const NoteStack &stack, Point point) const
{
    if (const StackActionRailPanel *rail = stack.chrome.stackActionRailPanel.data();
        rail && grown(rail->frame(), railPointerSlop).contains(point))
        return true;
    if (const StackBarPanel *bar = stack.chrome.stackBarPanel.data();
        bar && grown(FlightWindowFrames::frameOf(*bar), barPointerSlop).contains(point))
        return true;
    for (const QUuid &id : stack.orderedNoteIDs) {
        if (room.windows.isNoteWindowVisible(id)) {
            if (const std::optional<Rect> frame = room.windows.noteWindowFrame(id);
                frame && frame->contains(point))
                return true;
        }
        if (stack.peekedOutIDs.contains(id) && peekChipZone(id).contains(point))
            return true;
    }
    return false;
}

std::optional<Rect> PileGeometry::pileHoverRect(const NoteStack &stack) const
{
    // Peeked-out members count here, unlike in pileFrame, so the area also covers the gap between
    // them and the pile.
    std::optional<Rect> area;
    for (const QUuid &id : stack.orderedNoteIDs) {
        if (!room.windows.isNoteWindowVisible(id))
            continue;
        if (const std::optional<Rect> frame = room.windows.noteWindowFrame(id))
            unite(area, *frame);
    }
    // Without a visible member there is no area, even if the bar or the rail is still showing.
    if (!area)
        return std::nullopt;
    if (const StackBarPanel *bar = stack.chrome.stackBarPanel.data(); bar && bar->isVisible())
        unite(area, FlightWindowFrames::frameOf(*bar));
    if (const StackActionRailPanel *rail = stack.chrome.stackActionRailPanel.data();
        rail && rail->isVisible())
        unite(area, rail->frame());
    return grown(*area, pileHoverMargin);
}

Rect PileGeometry::peekChipZone(const QUuid &noteID) const
{
    const QWidget *window = room.windows.noteWindowWidget(noteID);
    const std::optional<Rect> frame = room.windows.noteWindowFrame(noteID);
    if (!window || !frame || !room.windows.isNoteWindowVisible(noteID))
        return {};
    // The grip ends up 1.75 inside the edge that faces the pile. For a member on the right with
    // minX 500, x is 500 - 4.25 + 6 = 501.75. For one on the left with maxX 400, x is 400 - 37.5 +
    // 4.25 - 6 = 360.75, and the grip ends at 398.25.
    const double x = memberSitsRightOfPile(noteID)
                         ? frame->minX() - chipOverhang + chipInset
                         : frame->maxX() - chipZoneWidth + chipOverhang - chipInset;
    double y = frame->maxY() + chipRise;
    // Kept below the top of the visible frame, so the grip stays on screen.
    if (const std::optional<ScreenInfo> screen =
            room.registry.stackBubbles().screenForWindow(*window))
        y = std::min(y, screen->visibleFrame.maxY() - chipZoneHeight);
    return {x, y, chipZoneWidth, chipZoneHeight};
}

// Without a stack, a pile or a window to compare, the note counts as on the right.
bool PileGeometry::memberSitsRightOfPile(const QUuid &noteID) const
{
    const NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack)
        return true;
    const std::optional<Rect> pile = pileFrame(*stack);
    const std::optional<Rect> window = room.windows.noteWindowFrame(noteID);
    if (!pile || !window)
        return true;
    // A recorded peek frame goes before the window's current one, so the side does not depend on
    // where the window happens to be at this moment. Equal centres count as right.
    const Rect frame = stack->peekedOutFrames.value(noteID, *window);
    return frame.midX() >= pile->midX();
}

// Finds the lowest member whose left edge lines up with the note's, which may be the note itself.
// With left edges at 100, 100.4 and 101, a note at 100 shares its column with the second but not
// the third. Members without a frame are passed over, and on equal bottoms the earlier member
// wins.
std::optional<QUuid> PileGeometry::columnBottomMember(const QUuid &noteID,
                                                      const NoteStack &stack) const
{
    const QHash<QUuid, Rect> frames = room.registry.memberFrames(stack);
    const auto own = frames.constFind(noteID);
    if (own == frames.cend())
        return std::nullopt;
    std::optional<QUuid> bottom;
    double lowest = 0;
    for (const QUuid &member : stack.orderedNoteIDs) {
        const auto frame = frames.constFind(member);
        if (frame == frames.cend() || std::abs(frame->minX() - own->minX()) > columnTolerance)
            continue;
        if (!bottom || frame->minY() < lowest) {
            bottom = member;
            lowest = frame->minY();
        }
    }
    return bottom;
}

std::optional<QUuid> PileGeometry::lastTuckedMemberID(const NoteStack &stack) const
{
    // Searched from the back of the order, so the first tucked member met is the last one in the
    // pile. The result is empty when every member is peeked out or the stack has none.
    const auto tucked =
        std::find_if(stack.orderedNoteIDs.crbegin(), stack.orderedNoteIDs.crend(),
                     [&](const QUuid &noteID) { return !stack.peekedOutIDs.contains(noteID); });
    return tucked == stack.orderedNoteIDs.crend() ? std::nullopt : std::optional(*tucked);
}
