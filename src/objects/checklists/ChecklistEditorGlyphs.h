#pragma once

class QColor;
class QPainter;
class QPixmap;
class QRectF;
class QSize;

// The small symbols of the checklist progress editors, drawn as our own outlines.
enum class ChecklistGlyph {
    minus,
    plus,
    xmark,
    checkmark,
    workedOn,
    goalCount,
    percent,
    plusMinus
};

namespace ChecklistEditorGlyphs {

// Draws the glyph centred in the rectangle, `points` high, in the colour; `bold` thickens the
// strokes.
void paint(QPainter &painter, ChecklistGlyph glyph, const QRectF &rect, const QColor &color,
           double points, bool bold = false);
// The glyph alone, for a label.
QPixmap pixmap(ChecklistGlyph glyph, const QSize &size, const QColor &color, double points,
               bool bold = false);

} // namespace ChecklistEditorGlyphs
