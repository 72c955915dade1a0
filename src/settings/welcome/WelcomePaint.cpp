/*
 * Supplies the fonts, colours and basic shapes that the welcome pages share. The functions keep no
 * state of their own, and those that paint save and restore the painter, so the caller's pen,
 * brush and font survive the call.
 */
#include "settings/welcome/WelcomePaint.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <cmath>

namespace WelcomeLook {

QFont font(double pixelSize, QFont::Weight weight, bool monospaced)
{
    QFont font = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont();
    // Pixel sizes are whole and must be above zero, so 12.6 becomes 13 and 0.3 becomes 1.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setWeight(weight);
    return font;
}

QColor white(double alpha)
{
    return QColor::fromRgbF(1, 1, 1, float(alpha));
}

QColor black(double alpha)
{
    return QColor::fromRgbF(0, 0, 0, float(alpha));
}

QColor hex(const char *sixDigits, double alpha)
{
    // The digits come without the leading hash sign, which is added here; the alpha is then set
    // apart from them.
    QColor color(QLatin1Char('#') + QLatin1String(sixDigits));
    color.setAlphaF(float(alpha));
    return color;
}

QColor mix(const QColor &from, const QColor &to, double amount)
{
    // The clamp matters for springs: a position of 1.1 would otherwise push channels past the end
    // colour.
    const float t = float(std::clamp(amount, 0.0, 1.0));
    const auto channel = [t](float a, float b) { return a + (b - a) * t; };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
}

QColor pageAccent(double alpha)
{
    return QColor::fromRgbF(0.92f, 0.74f, 0.30f, float(alpha));
}

void roundedRect(QPainter &painter, const QRectF &rect, double radius, const QColor &fill,
                 const QColor &border, double borderWidth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(rect, radius, radius);
    // A pen of width 0 would still draw a hairline in Qt, so a missing border has to be skipped
    // outright.
    if (borderWidth > 0 && border.alpha() > 0) {
        const double half = borderWidth / 2;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(border, borderWidth));
        // A stroke is centred on its path, so the path moves in by half the width. A 0.7 border on
        // a radius of 16 runs 0.35 inside the edge with a radius of 15.65.
        painter.drawRoundedRect(rect.adjusted(half, half, -half, -half), radius - half,
                                radius - half);
    }
    painter.restore();
}

void softShadow(QPainter &painter, const QRectF &rect, double radius, const QColor &color,
                double blur, double drop)
{
    const int layers = std::max(1, int(std::ceil(blur)));
    QColor layer = color;
    // The colour's opacity is divided among the layers, which build it up again where they
    // overlap.
    layer.setAlphaF(float(color.alphaF() / layers));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(layer);
    for (int n = 0; n < layers; ++n) {
        // Layers spread evenly about the edge: a blur of 4 gives -1.5, -0.5, 0.5 and 1.5. A blur
        // of 0 gives one layer at the rectangle's own size.
        const double spread = -blur / 2 + blur * (n + 0.5) / layers;
        const QRectF shape = rect.adjusted(-spread, -spread, spread, spread).translated(0, drop);
        // An inner layer can shrink by more than the radius, and its corners then become square
        // instead of negative.
        const double corner = std::max(0.0, radius + spread);
        painter.drawRoundedRect(shape, corner, corner);
    }
    painter.restore();
}

void centredText(QPainter &painter, const QRectF &box, const QString &text, const QFont &font,
                 const QColor &color)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

} // namespace WelcomeLook
