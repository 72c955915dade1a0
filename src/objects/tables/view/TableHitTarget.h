#pragma once

#include "model/values/Corner.h"

#include <QtCore/QRectF>
#include <QtCore/QUuid>
#include <variant>

// What of a table lies under a point of its view, found in this order of precedence by
// FloatingTableView::hitTarget.
namespace TableHit {

struct HeaderCell
{
    QUuid columnID;
    QRectF rect;
};
struct BodyCell
{
    QUuid rowID;
    QUuid columnID;
    QRectF rect;
};
// The boundary to the right of column `leftColumnIndex`.
struct ColumnDivider
{
    qsizetype leftColumnIndex = 0;
    double dividerX = 0;
};
struct ResizeCorner
{
    Corner corner = Corner::se;
};
// A row's band in the row gutter.
struct RowGutter
{
    QUuid rowID;
    QRectF rect;
};
struct FillHandle
{};
struct SelectionBorder
{};
struct Caption
{};
struct Background
{};

} // namespace TableHit

using TableHitTarget =
    std::variant<TableHit::HeaderCell, TableHit::BodyCell, TableHit::ColumnDivider,
                 TableHit::ResizeCorner, TableHit::RowGutter, TableHit::FillHandle,
                 TableHit::SelectionBorder, TableHit::Caption, TableHit::Background>;
