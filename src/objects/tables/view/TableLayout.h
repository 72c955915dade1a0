#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QUuid>
#include <QtGui/QFont>
#include <functional>
#include <optional>

struct FloatingTable;
struct TableColumn;

// The geometry of one table at one width, in the view's own coordinates (origin top-left, y
// down, points): a 14-point row gutter on the left, the header row, the body rows all one
// height, the total row, then the badge bar and the caption band below the grid. Drawing, hit
// testing, the editors, accessibility and the toolbar all read positions from it.
struct TableLayout
{
    struct Header
    {
        QUuid columnID;
        QRectF rect;
        qsizetype columnIndex = 0;
    };
    struct Cell
    {
        QUuid rowID;
        QUuid columnID;
        QRectF rect;
        qsizetype columnIndex = 0;
        qsizetype rowIndex = 0;
    };

    static constexpr double gutterWidth = 14;
    static constexpr double badgeBarHeight = 30;
    // 4 points of gap above a 16-point caption line.
    static constexpr double captionBandHeight = 20;
    static constexpr double captionGap = 4;
    static constexpr double captionLineHeight = 16;
    static constexpr double emptyTableHeight = 56;
    static constexpr double largestManualHeight = 1400;
    static constexpr double textPoints = 13;

    // Width: the layout's; height: grid, badge bar and caption band.
    QSizeF totalSize;
    // Header, body rows and total row; where the badge bar starts.
    double contentHeight = 0;
    std::optional<QRectF> badgeBarRect;
    QRectF headerRect;
    QList<Header> headers;
    // Row after row, column after column within a row; one per row and column.
    QList<Cell> cells;
    // The right edge of every column but the last.
    QList<double> columnDividers;
    QList<double> columnWidths;
    // Shared by every body row and the total row.
    double rowHeight = 0;
    // 0 while the header is hidden.
    double headerHeight = 0;

    // What the layout needs besides the record.
    struct Inputs
    {
        // The text font of the note's objects at 13 points; wrapped cells are measured in it.
        QFont font;
        // A footnote or an enabled reminder gives the badge bar.
        bool hasBadgeBar = false;
        bool hasCaptionBand = false;
        // What a cell shows (row index, column index); read only for wrapping columns.
        std::function<QString(qsizetype, qsizetype)> displayText;
    };
    static TableLayout compute(const FloatingTable &table, double width, const Inputs &inputs);


    // ceil(ascent + descent + leading).
    static double lineHeight(const QFont &font);
    // The header, body rows and total row at their unstretched heights: no wrapped text and no
    // manual height.
    static double naturalContentHeight(const FloatingTable &table, const QFont &font);
    // Top and bottom together around a header title.
    static constexpr double headerVerticalInset = 14;
    // Top and bottom (left and right) together, and the inset on each side of a cell's text.
    static double verticalCellInset(bool compact) { return compact ? 8 : 14; }
    static double horizontalCellInset(bool compact) { return compact ? 16 : 22; }
    static QPointF cellTextInset(bool compact) { return compact ? QPointF(8, 4) : QPointF(11, 7); }
};
