/*
 * Places the card's parts from its width alone, then answers questions about that geometry: how
 * the value row is shared, how long the fill is and where a press lands. A fill width from
 * fillWidth is what grabRect expects, and its rectangle in turn feeds scrubZone.
 */
#include "objects/cards/progress/ProgressCardLayout.h"

#include <algorithm>
#include <cmath>

ProgressCardLayout ProgressCardLayout::forBodyWidth(double width)
{
    const double w = std::max(width, 0.0);
    ProgressCardLayout l;
    l.body = {margin, margin, w, bodyHeight};
    l.header = {margin, margin, w, 28};
    const double headerMidY = l.header.center().y();
    l.gear = {l.header.right() - 12 - 20, headerMidY - 10, 20, 20};
    // The clamps here and on the value row keep widths from going negative on a very narrow body.
    l.title = {l.header.left() + 12, headerMidY - 10,
               std::max(l.gear.left() - 8 - (l.header.left() + 12), 0.0), 20};
    l.bar = {l.body.left() + 12, l.header.bottom() + 14, l.body.width() - 24, 28};
    l.controls = {l.bar.left(), l.bar.bottom() + 10, w - 24, 30};
    l.plus = {l.controls.right() - 30, l.controls.center().y() - 15, 30, 30};
    l.minus = {l.plus.left() - 8 - 30, l.plus.top(), 30, 30};
    l.value = {l.controls.left(), l.controls.top(),
               std::max(l.minus.left() - 10 - l.controls.left(), 0.0), 30};
    return l;
}

std::pair<QRectF, QRectF> ProgressCardLayout::amountAndGoal(TextWidths widths) const
{
    const double available = value.width() - 6;
    // With 100 available and a goal 60 wide, 45 is reserved and the amount may take 55; an amount
    // of only 30 leaves the goal its full 60.
    const double widestAmount =
        available >= 0 ? std::max(available - std::min(0.45 * available, widths.goal), 0.0) : 0.0;
    const QRectF amount(value.left(), value.top(), std::min(widestAmount, widths.amount),
                        value.height());
    const QRectF goal(amount.right() + 6, value.top(),
                      std::min(std::max(value.right() - amount.right() - 6, 0.0), widths.goal),
                      value.height());
    return {amount, goal};
}

double ProgressCardLayout::fillWidth(double ratio) const
{
    // Negated so that NaN, which fails every comparison, also ends here.
    if (!(ratio > 0.0005))
        return 0;
    return std::max(bar.width() * std::min(ratio, 1.0), 2.0);
}

QRectF ProgressCardLayout::grabRect(double fill, double labelWidth) const
{
    const double tip = bar.left() + fill;
    // A 40 wide label moves inside once the fill reaches 62; either way the rectangle is 65 wide.
    const bool labelInside = fill >= labelWidth + 22;
    const double left = labelInside ? tip - (labelWidth + 15) : tip - 10;
    const double right = labelInside ? tip + 10 : tip + labelWidth + 15;
    return {left, bar.top() - 4, right - left, bar.height() + 8};
}

QRectF ProgressCardLayout::scrubZone(const QRectF &grab) const
{
    const double left = std::max(bar.left() - 6, std::min(bar.right() - 38, grab.left()));
    return {left, grab.top(), bar.right() + 6 - left, grab.height()};
}
