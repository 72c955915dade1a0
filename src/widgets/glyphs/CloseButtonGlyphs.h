#pragma once

#include "model/preferences/CloseButtonXStyle.h"

class QColor;
class QPainter;
class QRectF;

// The close-button glyphs. Each routine draws into the painter's current space, centred in
// `box`, and may paint slightly outside it. Shared by every close button and the style picker.
namespace CloseButtonGlyphs {

void drawClassic(QPainter &painter, const QColor &color, const QRectF &box);
void drawChonky(QPainter &painter, const QColor &color, const QRectF &box);
void drawHollow(QPainter &painter, const QColor &color, const QRectF &box);
// `cellScale` scales the cells of the 5 by 5 grid; they never shrink below 2 points.
void drawPixel(QPainter &painter, const QColor &color, const QRectF &box, double cellScale);
void drawCrissCross(QPainter &painter, const QColor &color, const QRectF &box);
void drawHeart(QPainter &painter, const QColor &color, const QRectF &box);

// The glyph of a style as a glyph view of these bounds shows it: the heart takes 2 points
// more on every side, the dot and the square are filled shapes.
void drawStyle(QPainter &painter, CloseButtonXStyle style, const QColor &color,
               const QRectF &bounds);

} // namespace CloseButtonGlyphs
