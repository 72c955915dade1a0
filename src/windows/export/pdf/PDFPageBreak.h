#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <functional>
#include <optional>

class QTextEdit;

// Where a PDF page ends: a break that would cut a text line or an object moves up to its top,
// unless that would leave less than 120 points on the page.
struct PDFPageBreakSource
{
    // The top and bottom of the text line at y, in view coordinates; none without text.
    std::function<std::optional<std::pair<double, double>>(double y)> lineAt;
    // Frames of the objects laid over the text, in view coordinates.
    QList<QRectF> objectFrames;
};

// `proposed` and `pageStart` are offsets from the view's top.
double pdfPageBreak(const PDFPageBreakSource &source, double proposed, double pageStart);

// The lines of the view's document and its visible child widgets, in the view's coordinates.
PDFPageBreakSource pdfPageBreakSource(const QTextEdit &view);

// The top of the view's space below its last text line and its lowest object (`objectsBottom`):
// no page is made for what lies below it.
double pdfContentBottom(const QTextEdit &view, double objectsBottom);

// The slices (top, height) of a view `totalHeight` tall cut into pages of at most `pageHeight`,
// none starting at or below `contentBottom`; `pageBreak` moves each cut that leaves more below.
QList<std::pair<double, double>>
pdfPageSlices(double totalHeight, double contentBottom, double pageHeight,
              const std::function<double(double proposed, double pageStart)> &pageBreak);
