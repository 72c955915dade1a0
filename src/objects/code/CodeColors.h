#pragma once

#include "model/codeblocks/TextHighlightPreset.h"

#include <QtGui/QColor>

// The two colours in sRGB differ by less than the tolerance in every channel and alpha.
inline bool codeColorsEqual(const QColor &a, const QColor &b, double tolerance = 0.02)
{
    if (!a.isValid() || !b.isValid())
        return a == b;
    return colorsApproximatelyEqual(Rgb::fromQColor(a.toRgb()), Rgb::fromQColor(b.toRgb()),
                                    tolerance);
}
