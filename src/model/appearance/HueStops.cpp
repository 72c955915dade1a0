/*
 * Lists evenly spaced hues in either direction and turns them into fully saturated colours.
 */
#include "model/appearance/HueStops.h"

#include "model/appearance/ColorMath.h"

#include <cmath>

QList<double> hueSequence(double from, double through, double by)
{
    QList<double> hues;
    if (by == 0)
        return hues; // it would never arrive
    const bool rising = by > 0;
    for (qint64 index = 0;; ++index) {
        // Computed from the index with a single rounding, so errors do not build up from step to
        // step.
        const double hue = std::fma(double(index), by, from);
        if (rising ? hue < through : hue > through) {
            hues.append(hue);
            continue;
        }
        // The end is included only when hit exactly: 0 to 1 by 0.4 stops at 0.8.
        if (hue == through)
            hues.append(hue);
        break;
    }
    return hues;
}

QList<Rgb> hueStops(double from, double through, double by)
{
    QList<Rgb> stops;
    for (const double hue : hueSequence(from, through, by))
        stops.append(ColorMath::rgbFromHsv(hue, 1, 1));
    return stops;
}
