#pragma once

#include <QtCore/QStringView>
#include <QtGui/QColor>

class QPainter;
class QSizeF;
struct NoteRecord;

// The paper an exported note is drawn on: a gradient from the top colour at the note's top to
// the bottom colour at its bottom, and the tint of its badges.
struct ExportPaperColours
{
    QColor top;
    QColor bottom;
    QColor tint;
};

// From the note's custom theme, else its palette colour (dark paper in dark mode).
ExportPaperColours exportPaperColours(const NoteRecord &note, bool darkMode);

// Six hexadecimal digits once every "#" is dropped; anything else is mid grey.
QColor exportPaperColorFromHex(QStringView hex);

// `first` moved towards `second` by `fraction`, clamped to 0...1; always opaque.
QColor interpolatedPaperColor(const QColor &first, const QColor &second, double fraction);

// The background of the PDF page that shows the slice from `sliceTop`, `sliceHeight` tall, of a
// note `totalHeight` tall, its content `margin` below the page's top: the slice's share of the
// note's gradient, so consecutive pages join into one.
void drawPDFPageBackground(QPainter &painter, const QSizeF &pageSize, double margin,
                           double sliceTop, double sliceHeight, double totalHeight,
                           const ExportPaperColours &paper);

// The whole picture's paper, top colour at its top edge, bottom colour at its bottom edge.
void drawPNGPaper(QPainter &painter, const QSizeF &size, const ExportPaperColours &paper);
