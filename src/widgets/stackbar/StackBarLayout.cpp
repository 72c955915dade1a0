/*
 * Turns item and bar sizes into rectangles, with the same steps for both orientations: along and
 * across pick the dimension that counts. Item sizes go through rowFittingSize to barSize to find
 * the bar's size, and itemFrames then places the same items inside rowArea. The grip rectangles
 * depend on the bar's size alone, and nothing here keeps state.
 */
#include "widgets/stackbar/StackBarLayout.h"

#include <algorithm>

namespace StackBarLayout {

namespace {

double along(const QSizeF &size, bool vertical)
{
    return vertical ? size.height() : size.width();
}

double across(const QSizeF &size, bool vertical)
{
    return vertical ? size.width() : size.height();
}

} // namespace

QRectF rowArea(const QSizeF &bar, bool vertical)
{
    const QRectF bounds(QPointF(), bar);
    // The inset at the grip end is the 24-pt band plus the margin of the other end: 24 + 7.2 =
    // 31.2 and 24 + 5.4 = 29.4. A new gripBandLength needs new numbers here.
    return vertical ? bounds.adjusted(2, 29.4, -2, -5.4) : bounds.adjusted(7.2, 0, -31.2, 0);
}

QSizeF separatorSize(bool vertical)
{
    return vertical ? QSizeF(14, 1) : QSizeF(1, 14);
}

QSizeF rowFittingSize(const QList<QSizeF> &items, bool vertical)
{
    double length = 0;
    double breadth = 0;
    for (const QSizeF &item : items) {
        length += along(item, vertical);
        breadth = std::max(breadth, across(item, vertical));
    }
    // Gaps lie only between items; the test keeps an empty list from getting a negative length.
    if (items.size() > 1)
        length += rowSpacing * double(items.size() - 1);
    return vertical ? QSizeF(breadth, length) : QSizeF(length, breadth);
}

QSizeF barSize(const QSizeF &rowFitting, bool vertical)
{
    // The insets are read off a sample square, where the row's length may come out negative: 27.9
    // - (-10.5) = 38.4 horizontally. A 157-pt row thus gives a 195.4-pt bar.
    const QSizeF bounds(thickness, thickness);
    const QRectF row = rowArea(bounds, vertical);
    const double insets = along(bounds, vertical) - along(row.size(), vertical);
    const double length = std::min(maximumLength, along(rowFitting, vertical) + insets);
    return vertical ? QSizeF(thickness, length) : QSizeF(length, thickness);
}

QList<QRectF> itemFrames(const QList<QSizeF> &items, const QSizeF &bar, bool vertical)
{
    const QRectF row = rowArea(bar, vertical);
    QList<QRectF> frames;
    frames.reserve(items.size());
    double position = vertical ? row.top() : row.left();
    for (const QSizeF &item : items) {
        QRectF frame(QPointF(), item);
        if (vertical)
            frame.moveTo(row.center().x() - item.width() / 2, position);
        else
            frame.moveTo(position, row.center().y() - item.height() / 2);
        // One frame per item in the same order, which callers rely on to match them up.
        frames.append(frame);
        position += along(item, vertical) + rowSpacing;
    }
    return frames;
}

QRectF grabBand(const QSizeF &bar, bool vertical)
{
    if (vertical)
        return {0, 0, bar.width(), gripBandLength};
    return {bar.width() - gripBandLength, 0, gripBandLength, bar.height()};
}

QRectF dragDivider(const QSizeF &bar, bool vertical)
{
    if (vertical)
        return {1, gripBandLength, bar.width() - 2, 1};
    return {bar.width() - gripBandLength - 1, 1, 1, bar.height() - 2};
}

QRectF gripBlock(const QSizeF &bar, bool vertical)
{
    const QSizeF block(6, 8.5);
    const QPointF centre =
        vertical ? QPointF(bar.width() / 2, 11) : QPointF(bar.width() - 13, bar.height() / 2);
    return {centre - QPointF(block.width() / 2, block.height() / 2), block};
}

} // namespace StackBarLayout
