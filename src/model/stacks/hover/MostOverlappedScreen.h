#pragma once

#include "model/values/Geometry.h"
#include "model/values/ScreenLayout.h"

#include <QtCore/QList>
#include <optional>

// Of a list of screens, the one whose frame a rectangle overlaps with the largest area; a later
// screen takes over only with a strictly larger area, so without any overlap the first one is
// chosen.
struct MostOverlappedScreen
{
    qsizetype index = 0;
    // 0 when the rectangle meets no screen.
    double area = 0;

    bool operator==(const MostOverlappedScreen &) const = default;

    // None for an empty list.
    static std::optional<MostOverlappedScreen> among(const QList<ScreenInfo> &screens,
                                                     const Rect &rect);
};
