#pragma once

#include "windows/export/pdf/ExportPaper.h"
#include "windows/export/pdf/PDFExportBadge.h"

#include <QtCore/QList>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <functional>
#include <optional>

class QPainter;
class QRectF;

// Draws the slice (0, top, width, height) of the note's view at the painter's origin, the
// painter already clipped to the slice's size. False when the slice could not be drawn.
using PDFSlicePainter = std::function<bool(QPainter &painter, const QRectF &slice)>;

// One PDF of a note's view: pages of at most 1100 points of it, each with a margin of 36 on
// every side, on the note's paper, the badges on the first page.
struct PDFPagesRequest
{
    QSizeF capture;       // the view's capture rectangle: width by height
    double contentBottom; // no page starts at or below it
    std::function<double(double proposed, double pageStart)> pageBreak;
    ExportPaperColours paper;
    QList<PDFExportBadge> badges; // empty when the note shows no title chrome
    bool badgesOnLeft = false;
    // Redacted notes: each page is a picture at this scale, so no text reaches the file.
    std::optional<double> bitmapScale;
    QString pdfPath;
};

// Written beside its place as ".mirvo-pdf-<UUID>.tmp" and renamed onto it; a failed page,
// write or rename leaves neither file. True when the PDF is in place.
bool writePDFPages(const PDFPagesRequest &request, const PDFSlicePainter &paintSlice);
