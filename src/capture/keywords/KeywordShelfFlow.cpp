/*
 * Packs the tiles' ideal sizes into rows at the offered width to find their height, and reports
 * that whole width instead of the width the rows really fill.
 */
#include "capture/keywords/KeywordShelfFlow.h"

#include <algorithm>

KeywordShelfFlow::KeywordShelfFlow(double spacing, double rowSpacing, QWidget *parent)
    : FlowLayout(spacing, rowSpacing, FlowRows::Alignment::leading, parent)
{}

QSizeF KeywordShelfFlow::sizeThatFits(std::optional<double> width) const
{
    const double available = std::max(1.0, width.value_or(defaultWidth));
    const QList<FlowRows::Row> rows =
        FlowRows::rows(idealSizes(placedItems()), available, double(spacing()));
    return {available, FlowRows::fittingSize(rows, available, lineSpacing()).height};
}
