#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <optional>

class QRectF;

enum class FloatingShapeKind;

// The sizing, placing and colour rules of a shape or sticker drawn in a card. Pure; any number
// the note hands in may be missing or broken, so nothing here trusts them to be finite.
namespace ShapeMiniGeometry {

// The tallest a shape is drawn, and the narrowest.
inline constexpr double maximumHeight = 150;
inline constexpr double minimumWidth = 12;
// Labels count whole user-perceived characters.
inline constexpr qsizetype labelLimit = 256;

// The drawn size: the note's proportions, as wide as its fraction of the reference width
// (at least 12), at most 150 high, never wider than the reference width. A size that is not a
// number counts as 1.
QSizeF size(double shapeWidth, double shapeHeight, double widthFraction, double referenceWidth);

// The note colour when the hex gives one, else the accent.
Rgb fillColor(const std::optional<QString> &colorHex, const Rgb &accent);
// Black or white on a filled shape by its plain luminance; an outline's label is its colour.
Rgb labelColor(const Rgb &fill, bool filled);

// Trimmed, at most 256 whole characters; a sticker has none.
QString label(const QString &shapeText, FloatingShapeKind kind);
// A fifth of the shorter side, kept between 7 and 12.
double labelFontSize(QSizeF size);
// The label's room inside the shape: left and right, top and bottom.
double labelHorizontalInset(QSizeF size);
double labelVerticalInset(QSizeF size);

// How far right of the strip's leading edge the shape starts: its place in the note's free
// width, none when it is as wide as the strip.
double leadingOffset(double sourceX, double stripWidth, double shapeWidth);
// Radians clockwise; 0 when not a number.
double rotation(double radians);

// The seven corners of a right-pointing arrow filling the rectangle, in drawing order: a shaft
// 0.44 of the height tall, centred, and a head as tall as the rectangle.
QList<QPointF> arrowPoints(const QRectF &rect);

} // namespace ShapeMiniGeometry
