#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

// The geometry of a stack's pile: tucked members share one size and left edge, the front
// lowest, every further member one title-band step higher. The stack controller's pile
// relayout, its seed layout for stacks built while collapsed or restored at launch, the
// title-band refit after a member resize and the live resize of the front member apply these.
// Frames are listed front first.
namespace PileLayoutMath {

// Each buried member of a compressed stack shows this much above the one in front of it.
inline constexpr double compressedStep = 8;

// A member's height in a pile of `count` on `visibleFrame` with title band `band`.
double stackMemberHeight(int count, const Rect &visibleFrame, double band);
// The title band of the front window: at least 20, or 42.5 when it has none.
double titleBand(std::optional<double> titleBandHeight);
// The rise from one member's top to the next: the band for one member, else what the free
// height allows, at most the band and never below 17.
double pileTitleBandStep(int count, double visibleHeight, double frontHeight,
                         std::optional<double> titleBandHeight);
// `count` frames of `base`'s size stepped up from the front at `base`, the pile kept 28 points
// inside `visibleFrame` (its bottom margin winning over its top) and each frame then inside it.
QList<Rect> placePile(int count, double step, const Rect &base, const Rect &visibleFrame);
// Of the tucked members' pile frames (front first, none where a member has no frame), the one
// laid lowest, the one nearer the front on a tie; none when no member has a frame.
std::optional<qsizetype> pileAnchorIndex(const QList<std::optional<Rect>> &frames);
// The tucked members laid out again: the front goes one step per index below the anchor, or
// stays at its window's frame when no member has a frame; every member takes that size.
QList<Rect> relaidPile(const QList<std::optional<Rect>> &frames, const Rect &frontWindowFrame,
                       const Rect &visibleFrame, std::optional<double> titleBandHeight);
// Whether a window at `current` stands at `target`, each value rounded to half points.
bool sameToHalfPoint(const Rect &current, const Rect &target);
// The size every member of a pile of `count` takes from `source`: a width over the cap (35 % of
// the screen's width, at most 360) comes down to the cap but not below 220, a height over the
// member height down to it but not below 52.
Size pileMemberSize(const Size &source, int count, const Rect &visibleFrame, double band);
// The seed frames of a stack of `count` not shown as a pile: sized from the anchor and the
// screen, the highest member's top at the anchor's top.
QList<Rect> layoutPileAroundFrame(int count, const Rect &anchor, const Rect &visibleFrame,
                                  std::optional<double> titleBandHeight);
// The step the pile should have when the second tucked member rises less than it above the
// front; none when the pile is as loose as expected or looser.
std::optional<double> titleBandRefitStep(int count, const Rect &visibleFrame, const Rect &front,
                                         const Rect &second, std::optional<double> titleBandHeight);
// The front frame a resize step gives: size clamped to 220 by 130 at least, its top and left
// edge kept, all rounded to whole points.
Rect clampedPileFrontFrame(const Rect &frame);
// Every member with an old frame takes the new front's left edge and size and keeps its top's
// distance from the front's top; rounded to whole points. `members` start with the front.
QHash<QUuid, Rect> pileFramesFollowingFront(const QList<QUuid> &members,
                                            const QHash<QUuid, Rect> &oldFrames,
                                            const Rect &newFront);

} // namespace PileLayoutMath
