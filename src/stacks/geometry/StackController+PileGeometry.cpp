/*
 * Answers where a pile and its chrome stand by reading window frames, and changes nothing.
 * Members' frames are merged into one rectangle that stays unset until a member has contributed,
 * so a missing pile can be told from a pile of no size. Tucked members alone make up the pile and
 * its screen, while the hover area and the chrome test also take in peeked-out ones. Coordinates
 * grow upward: a frame's top is its maxY.
 */
#include "stacks/StackController.h"

#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/flight/StackFlights.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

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
// Comes to 0.5, so before any lowering the grip's bottom edge lies half a point above the window's
// top edge.
constexpr double chipRise = 7 - 5.5 - 1;

// insetBy shrinks for positive amounts, so the negated ones move each side outward.
Rect grown(const Rect &rect, double by)
{
    return rect.insetBy(-by, -by);
}

// The first frame is taken as it is; united with a zero rectangle instead, the result could
// stretch to the origin.
void unite(std::optional<Rect> &into, const Rect &frame)
{
    into = into ? into->united(frame) : frame;
}

} // namespace

std::optional<Rect> StackController::memberFrame(const QUuid &noteID, bool live) const
{
    return live ? windows.noteWindowFrame(noteID) : restingFrame(noteID);
}

std::optional<Rect> StackController::pileFrame(const NoteStack &stack, bool live) const
{
    std::optional<Rect> pile;
    for (const QUuid &id : stack.orderedNoteIDs) {
        if (stack.peekedOutIDs.contains(id))
            continue;
        if (const std::optional<Rect> frame = memberFrame(id, live))
            unite(pile, *frame);
    }
    return pile;
}

std::optional<ScreenInfo> StackController::screenForStack(const NoteStack &stack) const
{
    const QWidget *topmost = nullptr;
    double highestTop = 0;
    for (const QUuid &id : stack.orderedNoteIDs) {
        if (stack.peekedOutIDs.contains(id))
            continue;
        const QWidget *window = windows.noteWindowWidget(id);
        const std::optional<Rect> frame = windows.noteWindowFrame(id);
        // On equal tops the earlier member wins.
        if (window && frame && (!topmost || frame->maxY() > highestTop)) {
            topmost = window;
            highestTop = frame->maxY();
        }
    }
    return topmost ? stackBubbles().screenForWindow(*topmost) : std::nullopt;
}

// The rail and the bar count whether shown or not; member windows only while shown.
bool StackController::pointerOnStackChrome(const NoteStack &stack, Point point) const
{
    if (const StackActionRailPanel *rail = stack.chrome.stackActionRailPanel.data();
        rail && grown(rail->frame(), railPointerSlop).contains(point))
        return true;
    if (const StackBarPanel *bar = stack.chrome.stackBarPanel.data();
        bar && grown(FlightWindowFrames::frameOf(*bar), barPointerSlop).contains(point))
        return true;
    for (const QUuid &id : stack.orderedNoteIDs) {
        if (windows.isNoteWindowVisible(id)) {
            if (const std::optional<Rect> frame = windows.noteWindowFrame(id);
                frame && frame->contains(point))
                return true;
        }
        // The grip can reach above its member's window, so the frame test just before does not
        // cover it.
        if (stack.peekedOutIDs.contains(id) && peekChipZone(id).contains(point))
            return true;
    }
    return false;
}

std::optional<Rect> StackController::pileHoverRect(const NoteStack &stack) const
{
    std::optional<Rect> area;
    for (const QUuid &id : stack.orderedNoteIDs) {
        if (!windows.isNoteWindowVisible(id))
            continue;
        if (const std::optional<Rect> frame = windows.noteWindowFrame(id))
            unite(area, *frame);
    }
    // With no member window shown there is no area, even if the bar or the rail is visible.
    if (!area)
        return std::nullopt;
    if (const StackBarPanel *bar = stack.chrome.stackBarPanel.data(); bar && bar->isVisible())
        unite(area, FlightWindowFrames::frameOf(*bar));
    if (const StackActionRailPanel *rail = stack.chrome.stackActionRailPanel.data();
        rail && rail->isVisible())
        unite(area, rail->frame());
    return grown(*area, pileHoverMargin);
}

Rect StackController::peekChipZone(const QUuid &noteID) const
{
    const QWidget *window = windows.noteWindowWidget(noteID);
    const std::optional<Rect> frame = windows.noteWindowFrame(noteID);
    if (!window || !frame || !windows.isNoteWindowVisible(noteID))
        return {};
    // The zone lies 1.75 points inside the window's side that faces the pile. Right of the pile, a
    // left edge of 500 gives x = 501.75; otherwise a right edge of 700 gives 660.75, and the zone
    // ends at 698.25.
    const double x = memberSitsRightOfPile(noteID)
                         ? frame->minX() - chipOverhang + chipInset
                         : frame->maxX() - chipZoneWidth + chipOverhang - chipInset;
    // With a window top of 880 this gives 880.5; a visible frame ending at 900 then lowers it to
    // 860, as the zone is 40 high.
    double y = frame->maxY() + chipRise;
    // Kept below the top of the visible frame, so the grip stays on screen.
    if (const std::optional<ScreenInfo> screen = stackBubbles().screenForWindow(*window))
        y = std::min(y, screen->visibleFrame.maxY() - chipZoneHeight);
    return {x, y, chipZoneWidth, chipZoneHeight};
}
