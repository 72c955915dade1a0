#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QString>

// The numbers behind a note's paper: how opaque it is, how strongly the desktop behind it is
// blurred, and which layers make it up. Pure functions of the paper's inputs.
namespace PaperStyle {

inline constexpr double cornerRadius = 22;
// Blur layers at or below this strength are not shown.
inline constexpr double blurVisibilityThreshold = 0.001;

// x: reduce transparency or a non-finite opacity give 1; otherwise the opacity within 0...1.
double paperOpacity(double opacity, bool reduceTransparency);
// b: the backdrop blur strength for paper opacity x; rises quickly as the paper clears.
double backdropBlurStrength(double paperOpacity, bool reduceTransparency);

enum class Layers { Glass, Translucent, Opaque };
Layers layersFor(bool isGlass, bool reduceTransparency, double blurStrength);

// The top is dark when 0.299 R + 0.587 G + 0.114 B of its colour is below 0.4.
bool isDarkColor(const Rgb &color);

} // namespace PaperStyle

// What StickySurface paints: the paper itself.
struct StickySurfaceStyle
{
    QString topHex;
    QString bottomHex;
    double opacity = 1;
    bool isGlass = false;
    bool reduceTransparency = false;

    bool operator==(const StickySurfaceStyle &) const = default;

    double paperOpacity() const;
    double blurStrength() const;
    PaperStyle::Layers layers() const;
    // The faint white sheen along the top edge; absent on dark tops and glass.
    bool hasTopSheen() const;
};
