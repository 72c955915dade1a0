#pragma once

#include "model/previews/fan/FanObjectPlacement.h"
#include "model/previews/StructuredCardPreview.h"

#include <QtCore/QList>

// Where a card draws each object mini between the paragraphs of its text: before the first
// paragraph that starts at or below the object's top.
namespace ObjectPreviewPlacement {

// Where a note's text starts below the top of its content: under the embedded title when the
// note shows one, else 32 points down.
double textTopOffset(bool titleVisible, double embeddedTitleHeight);

// The bands the text flows around, one per object body, in order.
QList<Rect> exclusionRects(const QList<FanObjectPlacement::ReconstructedObjectBody> &bodies,
                           double bodyWidth);

// The number of paragraph tops before the first one at or below `sourceY`.
qsizetype insertionIndex(const QList<double> &paragraphTops, double sourceY);

// Every preview with its insertion index among those tops.
QList<StructuredCardPreview> withInsertionIndexes(QList<StructuredCardPreview> previews,
                                                  const QList<double> &paragraphTops);

} // namespace ObjectPreviewPlacement
