#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>

// Rows of items placed left to right that wrap when the width runs out: an item goes on the
// current row while spacing, the row and the item fit the width exactly or with room; an item
// never breaks an empty row, so one wider than the width stands alone and overflows. Used by
// FlowLayout (the popover's status chips, the keyword popover's chips).
namespace FlowRows {

struct Row
{
    QList<int> indices;
    // The items' widths and the spacing between them.
    double width = 0;
    // The tallest item's.
    double height = 0;

    bool operator==(const Row &) const = default;
};

enum class Alignment { leading, center, trailing };

QList<Row> rows(const QList<Size> &itemSizes, double availableWidth, double spacing);
// The rows' extent: no wider than the width given (the widest row when that is infinite).
Size fittingSize(const QList<Row> &rows, double availableWidth, double lineSpacing);
// Where a row starts within bounds of `width` starting at `minX`; a row wider than the bounds
// starts at their left edge whatever the alignment.
double rowStart(const Row &row, double minX, double width, Alignment alignment);

} // namespace FlowRows
