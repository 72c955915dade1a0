/*
 * Turns a title's alignment and colours into the Qt values used for drawing, without keeping any
 * state.
 */
#include "editor/title/TitleBandLook.h"

#include "model/appearance/ColorMath.h"

#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QLinearGradient>
#include <utility>

Qt::Alignment TitleBandLook::alignment(TitleAlignment alignment)
{
    switch (alignment) {
    case TitleAlignment::Left:
        return Qt::AlignLeft;
    case TitleAlignment::Right:
        return Qt::AlignRight;
    case TitleAlignment::Center:
        break;
    }
    return Qt::AlignHCenter;
}

QColor TitleBandLook::faded(const QColor &colour, double factor)
{
    QColor result = colour;
    // Scales the alpha the colour already has: 0.5 with a factor of 0.1 gives 0.05.
    result.setAlphaF(float(colour.alphaF() * factor));
    return result;
}

QBrush TitleBandLook::dividerBrush(const std::optional<QString> &hex, const QColor &title)
{
    if (!hex)
        return faded(title, 0.1);
    QColor colour = ColorMath::colorFromHex(*hex).toQColor();
    QLinearGradient gradient(0, 0.5, 1, 0.5);
    // Coordinates become fractions of the painted shape, so one brush fits any width. On a divider
    // 200 wide, the alpha climbs to 0.55 at 44, holds until 156 and falls back to 0.
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    const std::pair<double, double> stops[] = {{0, 0}, {0.22, 0.55}, {0.78, 0.55}, {1, 0}};
    for (const auto &[position, alpha] : stops) {
        colour.setAlphaF(float(alpha));
        gradient.setColorAt(position, colour);
    }
    return gradient;
}
