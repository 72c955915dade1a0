#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>

// The shapes drawn behind runs of text (keyword pills, reminder anchors), from the rects of the
// lines a run covers.
namespace PillRects {

// Each rect grown by 5 points on the left and right and 1 point at the top and bottom.
QList<QRectF> paddedLineRects(const QList<QRectF> &lineRects);

// The padded rects, with vertically adjacent ones kept apart: where two would come within a
// point of each other, the upper ends half a point above the midpoint between the two lines'
// centres and the lower begins half a point below it.
QList<QRectF> pillRects(const QList<QRectF> &lineRects);

} // namespace PillRects
