#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>

// The stack bar's geometry in points, top-left origin: a capsule 27.9 pt thick whose row of
// buttons and separators starts at its leading (or top) end and leaves the far end to the grip
// band. The row is measured, never squeezed: a bar longer than 320 pt is capped and the row runs
// on under the grip.
namespace StackBarLayout {

constexpr double thickness = 27.9;
constexpr double cornerRadius = thickness / 2;
constexpr double maximumLength = 320;
constexpr double rowSpacing = 4.5;
constexpr double gripBandLength = 24;

// Where the row stands inside the bar: horizontal 7.2 pt from the left and 31.2 pt from the
// right; vertical 2 pt from either side, 29.4 pt from the top and 5.4 pt from the bottom.
QRectF rowArea(const QSizeF &bar, bool vertical);
QSizeF separatorSize(bool vertical);
// The items one after the other along the row, spaced 4.5 pt, with the largest across.
QSizeF rowFittingSize(const QList<QSizeF> &items, bool vertical);
// The row's length plus the row's two insets along the bar, capped at 320 pt; 27.9 across.
QSizeF barSize(const QSizeF &rowFitting, bool vertical);
// Each item from the row's start, centred across the row.
QList<QRectF> itemFrames(const QList<QSizeF> &items, const QSizeF &bar, bool vertical);

// The darker band at the grip end (the right, or the top), the 1-pt line that parts it from
// the row and the 6 x 8.5 pt block of the grip's three bars.
QRectF grabBand(const QSizeF &bar, bool vertical);
QRectF dragDivider(const QSizeF &bar, bool vertical);
QRectF gripBlock(const QSizeF &bar, bool vertical);

} // namespace StackBarLayout
