#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <optional>

// Where the members left in a pile go once one has left it: the front member stands at the
// anchor's left edge and top, every member takes the front one's size and each further one
// rises one title-band step, the whole pile kept inside the visible frame. Frames are listed
// front first.
namespace MemberRemovalReflowMath {

// The front of a pile is its lowest frame; the first one wins a tie. None for no frames.
std::optional<Rect> lowestFrame(const QList<Rect> &frames);

// `count` frames of `size` anchored at `anchor` on `visibleFrame`; `titleBandHeight` is the
// front window's band, none when it shows none.
QList<Rect> reflowedPile(int count, const Size &size, const Rect &anchor,
                         const Rect &visibleFrame, std::optional<double> titleBandHeight);

} // namespace MemberRemovalReflowMath
