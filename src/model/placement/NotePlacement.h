#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <optional>

struct ScreenLayout;

// Where note windows may stand. Every rule works in the design's screen space (origin at the
// bottom-left of the primary display, y upward), so a frame's top edge is its maxY.
// `preferredSize` is the preferences' default note size (either axis may be non-finite).
namespace NotePlacement {

inline constexpr Rect fallbackScreenArea{0, 0, 1400, 900};
inline constexpr Size fallbackNoteSize{330, 480};
inline constexpr Size minimumNoteSize{220, 52};
inline constexpr Size maximumDefaultNoteSize{600, 800};

// Finite origin and size, both sides greater than 0.
bool isValidScreenArea(const Rect &area);

// The candidate (or the visible frame under the pointer) when valid, else the main screen's
// visible frame, else the first screen's, else the fallback area.
Rect placementScreenFrame(const ScreenLayout &layout, std::optional<Rect> candidate = {});
Size defaultNoteSize(const ScreenLayout &layout, Size preferredSize, std::optional<Rect> area = {});
Rect fittedNoteFrame(const ScreenLayout &layout, Size preferredSize, const Rect &frame,
                     std::optional<Rect> area = {});
// The first free slot of the new-note cascade on the screen under the pointer; `takenOrigins`
// are the bottom-left corners of the open note windows.
Rect nextNewNoteFrame(const ScreenLayout &layout, Size preferredSize,
                      const QList<Point> &takenOrigins);
Rect frameOnVisibleScreen(const ScreenLayout &layout, Size preferredSize, const Rect &frame);

bool isPlausibleNoteFrame(const Rect &frame);
bool frameIsOnScreens(const QList<Rect> &screens, const Rect &frame, double minVisibleWidth,
                      double minVisibleHeight);
std::optional<qsizetype> screenIndexForFrame(const QList<Rect> &screens,
                                             std::optional<qsizetype> preferredIndex,
                                             const Rect &frame);
// The index-th window (from 0) of a bulk placement: 24 points in from the visible frame's
// top-left corner, each further one 28 points right and down, at most 20 steps; the size capped
// at 0.9 of the visible frame.
Rect cascadeSlotFrame(int index, const Rect &visibleFrame, Size maximumSize);
Rect copiedNoteFrame(const ScreenLayout &layout, const Rect &frame);

// The centred cascade of several opened notes: the origin of each of `count` windows, the
// first highest and left-most, the first window having `firstSize`.
QList<Point> centredCascadeOrigins(const Rect &visibleFrame, qsizetype count, Size firstSize);

} // namespace NotePlacement
