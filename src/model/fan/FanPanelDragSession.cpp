/*
 * Turns each pointer position into a panel origin that follows the drag or sticks to one of three
 * slots. The snapped slot and the disarmed set carry over between calls, so steps must come in
 * pointer order. Each step first releases, then re-arms, then looks for a slot.
 */
#include "model/fan/FanPanelDragSession.h"

#include "model/fan/FanPanelFrame.h"

#include <cmath>

namespace {

double fanDragDistance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

FanPanelDragSession::Step FanPanelDragSession::step(Point pointer, const ScreenInfo &screen)
{
    // Displays are told apart by name (two without one count as the same): on another one
    // every slot is free again.
    if (screen.name != destinationScreen.name) {
        snappedSlot.reset();
        disarmedSlots.clear();
    }
    destinationScreen = screen;

    // Measured from where the press began, not from the last result, so a snap never shifts the
    // later path.
    const Point proposed{origin.x + pointer.x - mouse.x, origin.y + pointer.y - mouse.y};
    const std::array<Point, 3> slots = fanPanelSlots(screen);

    bool looking = !snappedSlot.has_value();
    if (snappedSlot && fanDragDistance(proposed, slots.at(*snappedSlot)) > releaseDistance) {
        // Without this the search below could catch the slot again on the way back: released at 50
        // points, it stays free at 20 until the panel has been 96 away.
        disarmedSlots.insert(*snappedSlot);
        snappedSlot.reset();
        looking = true;
    }
    for (auto slot = disarmedSlots.begin(); slot != disarmedSlots.end();) {
        if (fanDragDistance(proposed, slots.at(*slot)) < rearmDistance)
            ++slot;
        else
            slot = disarmedSlots.erase(slot);
    }

    bool tap = false;
    // The first slot in range wins, so on a narrow display flush left comes before the default
    // place.
    if (looking) {
        for (int slot = 0; slot < int(slots.size()); ++slot) {
            const double distance = fanDragDistance(proposed, slots.at(slot));
            if (distance < snapDistance && !disarmedSlots.contains(slot)) {
                snappedSlot = slot;
                // A snap the eye cannot see is not worth a tap.
                tap = distance > 2;
                break;
            }
        }
    }
    return {snappedSlot ? slots.at(*snappedSlot) : proposed, tap};
}

std::array<Point, 3> fanPanelSlots(const ScreenInfo &screen)
{
    const Rect fan = FanPanelFrame::fanFrame(screen, 0);
    const Rect &visible = screen.visibleFrame;
    return {Point{visible.minX(), fan.minY()}, Point{fan.minX(), fan.minY()},
            Point{visible.maxX() - fan.width(), fan.minY()}};
}
