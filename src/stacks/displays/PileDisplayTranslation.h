#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <optional>

struct ScreenInfo;

// Where a pile goes as its stack comes back from the bubble, in visible frames.
namespace PileDisplayTranslation {

// How far the pile `pile` (the union of its frames) moves: onto `target` at the same relative
// place when it stands on another display; back inside the fallback's visible frame when no
// display holds it any more; (0, 0) otherwise, and without a fallback.
Point translation(const Rect &pile, const QList<ScreenInfo> &screens, const ScreenInfo *target,
                  const std::optional<ScreenInfo> &fallback);

} // namespace PileDisplayTranslation
