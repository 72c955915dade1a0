/*
 * Works out where text starts, which bands it avoids and before which paragraph each object is
 * drawn.
 */
#include "model/previews/ObjectPreviewPlacement.h"

namespace ObjectPreviewPlacement {

// A visible title 24 high gives 39.
double textTopOffset(bool titleVisible, double embeddedTitleHeight)
{
    // The title field's own height, its 13-point gap and a 2-point rule.
    return titleVisible ? embeddedTitleHeight + 13 + 2 : 32;
}

QList<Rect> exclusionRects(const QList<FanObjectPlacement::ReconstructedObjectBody> &bodies,
                           double bodyWidth)
{
    QList<Rect> rects;
    rects.reserve(bodies.size());
    for (const FanObjectPlacement::ReconstructedObjectBody &body : bodies)
        rects.append(FanObjectPlacement::textExclusionRect(body.rect, bodyWidth));
    return rects;
}

// Takes the first match, so the tops must ascend. For tops 0, 20 and 40, a source of 25 gives 2,
// while 50 gives 3, the paragraph count, meaning after all the text.
qsizetype insertionIndex(const QList<double> &paragraphTops, double sourceY)
{
    const auto first =
        std::ranges::find_if(paragraphTops, [&](double top) { return top >= sourceY; });
    return first - paragraphTops.cbegin();
}

QList<StructuredCardPreview> withInsertionIndexes(QList<StructuredCardPreview> previews,
                                                  const QList<double> &paragraphTops)
{
    for (StructuredCardPreview &preview : previews)
        preview.measuredInsertionIndex = int(insertionIndex(paragraphTops, preview.sourceY));
    return previews;
}

} // namespace ObjectPreviewPlacement
