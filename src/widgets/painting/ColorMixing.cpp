/*
 * Works on copies of the colours: two functions change only the alpha, the third mixes through
 * ColorMath.
 */
#include "widgets/painting/ColorMixing.h"

#include "model/appearance/ColorMath.h"

namespace ColorMixing {

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

QColor withOpacity(QColor color, double opacity)
{
    // An alpha of 0.5 at opacity 0.5 becomes 0.25.
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

QColor mixed(const QColor &from, const QColor &to, double progress)
{
    return ColorMath::blend(Rgb::fromQColor(from), Rgb::fromQColor(to), progress).toQColor();
}

} // namespace ColorMixing
