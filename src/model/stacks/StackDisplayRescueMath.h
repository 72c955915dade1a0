#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <optional>

// Keeps a group of windows (a stack's members, a pile, one window) reachable after displays
// change: whether the group still shows enough on some display, and else the translation that
// brings it onto one. Stack restore, opening saved stacks and the stack monitor call
// `rescueOffset`; the stack drag and the monitor use the building blocks with their own
// overhang. `displays` are visible frames.
namespace StackDisplayRescueMath {

// Finite values and no negative size.
bool isUsableRect(const Rect &rect);
// In translation space: each region holds the moves (edges included) that keep the group
// within one display, sticking out by at most `horizontalOverhang` on either side, every top
// edge at or below the display's top and the lowest top `topMargin` above its bottom.
QList<Rect> allowedOffsetRegions(const QList<Rect> &frames, const QList<Rect> &displays,
                                 double horizontalOverhang, double topMargin);
// The move closest to `wanted` inside a usable region; the earlier region wins a tie.
std::optional<Point> nearestOffset(const QList<Rect> &regions, Point wanted);
// The move nearest `wanted` that keeps the group reachable: the whole group on one display,
// else the anchor alone, else enough of the anchor on one (the smaller of 44, half the display
// and the anchor's width across, `topMargin` high); (0, 0) without a usable anchor or when no
// display takes even that. A non-finite `wanted` coordinate counts as 0.
Point reachableOffset(const QList<Rect> &frames, const std::optional<Rect> &anchor,
                      const QList<Rect> &displays, double horizontalOverhang, double topMargin,
                      Point wanted);
// None when nothing needs to move (or there is nothing to work with); (0, 0) when a move was
// needed but none was found.
std::optional<Point> rescueOffset(const QList<Rect> &frames, const std::optional<Rect> &anchor,
                                  const QList<Rect> &displays, double topMargin);

} // namespace StackDisplayRescueMath
