/*
 * Turns the visible items' size hints into rows through FlowRows and places the items along them.
 * Measuring and placing use the same items, sizes and spacing, so the height promised for a width
 * matches the rows that are later set out. Every setter, and adding or taking an item, invalidates
 * the layout so that stale sizes are not kept.
 */
#include "widgets/layout/FlowLayout.h"

#include <cmath>
#include <limits>

FlowLayout::FlowLayout(double spacing, double lineSpacing, FlowRows::Alignment rowAlignment,
                       QWidget *parent)
    : QLayout(parent), m_spacing(spacing), m_lineSpacing(lineSpacing),
      m_rowAlignment(rowAlignment)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items. Each pass takes the first one out, until takeAt() returns null on
    // the empty list.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

int FlowLayout::spacing() const
{
    // QLayout wants a whole number, so 5.4 is reported as 5; the rows themselves are computed with
    // the exact value.
    return int(std::lround(m_spacing));
}

void FlowLayout::setSpacing(int spacing)
{
    m_spacing = spacing;
    invalidate();
}

void FlowLayout::setLineSpacing(double lineSpacing)
{
    m_lineSpacing = lineSpacing;
    invalidate();
}

void FlowLayout::setRowAlignment(FlowRows::Alignment alignment)
{
    m_rowAlignment = alignment;
    invalidate();
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    // QLayout's interface expects null for an index out of range, and the destructor's loop ends
    // by it.
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

QList<QLayoutItem *> FlowLayout::placedItems() const
{
    // Row indices count within this filtered list, not within m_items, so sizes and items must
    // both come from the same call's result.
    QList<QLayoutItem *> placed;
    for (QLayoutItem *item : m_items)
        if (!item->isEmpty())
            placed.append(item);
    return placed;
}

QList<Size> FlowLayout::idealSizes(const QList<QLayoutItem *> &items)
{
    QList<Size> sizes;
    sizes.reserve(items.size());
    for (const QLayoutItem *item : items) {
        const QSize hint = item->sizeHint();
        sizes.append(Size(hint.width(), hint.height()));
    }
    return sizes;
}

QSizeF FlowLayout::sizeThatFits(std::optional<double> width) const
{
    // No width means endless room, so no row ever has to wrap.
    const double available = width.value_or(std::numeric_limits<double>::infinity());
    const QList<FlowRows::Row> rows =
        FlowRows::rows(idealSizes(placedItems()), available, m_spacing);
    const Size size = FlowRows::fittingSize(rows, available, m_lineSpacing);
    return {size.width, size.height};
}

QSize FlowLayout::withMargins(const QSizeF &size) const
{
    const QMargins margins = contentsMargins();
    // Rounded up so that a fraction is not cut off: a content width of 40.2 with margins of 3 on
    // both sides gives 41 + 6 = 47.
    return {int(std::ceil(size.width())) + margins.left() + margins.right(),
            int(std::ceil(size.height())) + margins.top() + margins.bottom()};
}

QSize FlowLayout::sizeHint() const
{
    return withMargins(sizeThatFits(std::nullopt));
}

// Items are never shrunk: the layout may be narrower than an item, which then overflows.
QSize FlowLayout::minimumSize() const
{
    return withMargins(QSizeF(0, 0));
}

int FlowLayout::heightForWidth(int width) const
{
    // The side margins come off before the rows are measured, and the top and bottom ones are
    // added after. With 10 on each side, a width of 200 leaves 180 for the rows; a width below the
    // margins counts as 0.
    const QMargins margins = contentsMargins();
    return withMargins(sizeThatFits(std::max(0, width - margins.left() - margins.right())))
        .height();
}

void FlowLayout::setGeometry(const QRect &rect)
{
    // Must come first: contentsRect() is worked out from the rectangle stored here.
    QLayout::setGeometry(rect);
    const QRect bounds = contentsRect();
    const QList<QLayoutItem *> items = placedItems();
    const QList<Size> sizes = idealSizes(items);
    double y = bounds.top();
    for (const FlowRows::Row &row : FlowRows::rows(sizes, bounds.width(), m_spacing)) {
        double x = FlowRows::rowStart(row, bounds.left(), bounds.width(), m_rowAlignment);
        for (const int index : row.indices) {
            const Size size = sizes[index];
            // Positions stay fractional and are rounded only for each item, so errors do not add
            // up. From 0, items 20 wide with spacing 5.4 start at 0, 25.4 and 50.8, and are placed
            // at 0, 25 and 51.
            items[index]->setGeometry(QRect(int(std::lround(x)), int(std::lround(y)),
                                            int(size.width), int(size.height)));
            x += size.width + m_spacing;
        }
        y += row.height + m_lineSpacing;
    }
}
