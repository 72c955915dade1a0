#pragma once

#include "model/objects/FloatingObjectBase.h"
#include "model/richtext/TextHyperlink.h"
#include "model/tables/TableCellFormat.h"
#include "model/values/Date.h"
#include "model/values/RetainedJson.h"

#include <QtCore/QUuid>

// How a column's cells are read, shown and totalled.
enum class ColumnType { text, number, currency, checkbox, date, formula };

template<> struct EnumTable<ColumnType>
{
    static constexpr const char *context = "ColumnType";
    static constexpr EnumCase<ColumnType> cases[] = {
        {ColumnType::text, "text"},         {ColumnType::number, "number"},
        {ColumnType::currency, "currency"}, {ColumnType::checkbox, "checkbox"},
        {ColumnType::date, "date"},         {ColumnType::formula, "formula"},
    };
};

// Leading is left and trailing right, whatever the writing direction.
enum class ColumnAlignment { leading, center, trailing };

template<> struct EnumTable<ColumnAlignment>
{
    static constexpr const char *context = "ColumnAlignment";
    static constexpr EnumCase<ColumnAlignment> cases[] = {
        {ColumnAlignment::leading, "leading"},
        {ColumnAlignment::center, "center"},
        {ColumnAlignment::trailing, "trailing"},
    };
};

// Every record below reads leniently: a missing or unreadable member takes its default, and
// members the program does not know, or could not read, are written back as read until the
// field changes. Equality and hashing cover every field and that unread rest.

struct TableColumn
{
    static constexpr bool writesEveryMemberWhenMade = true;
    static constexpr qsizetype maximumTitleLength = 1000;

    QUuid id;
    QString title;
    ColumnType type = ColumnType::text;
    // The share of the table width this column asks for: above 0, at most 1.
    std::optional<double> widthFraction;
    ColumnAlignment alignment = ColumnAlignment::leading;
    // Off: one line, cut with an ellipsis.
    bool wrap = false;
    RetainedJson retained;

    bool operator==(const TableColumn &other) const;
    quint64 hashValue() const;
};

struct TableCell
{
    static constexpr bool writesEveryMemberWhenMade = true;
    static constexpr qsizetype maximumTextLength = 1000;

    // The text the user typed; a formula is stored as its source text.
    QString rawValue;
    // Absent: the column's own presentation.
    std::optional<TableCellFormat> format;
    // Links on ranges of `rawValue`; absent when there are none.
    std::optional<QList<TextHyperlink>> hyperlinks;
    RetainedJson retained;

    bool operator==(const TableCell &other) const;
    quint64 hashValue() const;
    // Read links that no longer fit the text are dropped.
    void settleAfterReading();
};

struct TableRow
{
    static constexpr bool writesEveryMemberWhenMade = true;
    QUuid id;
    // One per column, matched by position.
    QList<TableCell> cells;
    RetainedJson retained;

    bool operator==(const TableRow &other) const;
    quint64 hashValue() const;
};

struct TableStyle
{
    static constexpr bool writesEveryMemberWhenMade = true;
    bool showsHeader = true;
    bool compact = false;
    bool showsGridLines = true;
    bool showsTotalRow = false;
    RetainedJson retained;

    bool operator==(const TableStyle &other) const;
    quint64 hashValue() const;
};

// The record of a table floating over a note's text: its columns, its rows of cells (one per
// column), its style, frame, title and caption.
struct FloatingTable : FloatingObjectBase
{
    static constexpr bool writesEveryMemberWhenMade = true;
    static constexpr qsizetype maximumColumns = 12;
    static constexpr qsizetype maximumRows = 200;
    static constexpr double minimumWidth = 220;
    static constexpr double maximumWidth = 880;
    // A width that is not a positive number.
    static constexpr double defaultWidth = 300;
    static constexpr double maximumManualHeight = 1400;
    static constexpr double defaultX = 40;
    static constexpr double defaultY = 60;

    // The width a newly made table takes: a positive finite one held to the limits, any
    // other the default (also held).
    static double heldWidth(double width);
    // The width a stored table reads as: only a non-finite one is replaced.
    static double readWidth(double width);
    // Above 0 and finite, capped; otherwise none.
    static std::optional<double> heldManualHeight(double height);

    std::optional<QString> title;
    // 1 ... 12 after reading.
    QList<TableColumn> columns;
    // 1 ... 200 after reading (an edited table may hold none); one cell per column in each.
    QList<TableRow> rows;
    TableStyle style;
    double x = defaultX;
    double y = defaultY;
    // Points; held to minimumWidth ... maximumWidth.
    double width = defaultWidth;
    // Set by resizing; the rows stretch so the table is at least this tall.
    std::optional<double> manualHeight;
    std::optional<QString> caption;
    Date createdAt;
    Date modifiedAt;
    std::optional<QUuid> footnoteID;
    RetainedJson retained;

    // Settles the geometry of a table the program makes (templates, import, duplicates):
    // non-finite coordinates take the defaults, all are clamped, the width is held.
    void normalizeGeometry();

    // A text column with a fresh id, aligned leading, without a width share or wrapping.
    static TableColumn newColumn(const QString &title = QString());
    static QList<TableColumn> defaultColumns();
    static QList<TableRow> defaultRows(const QList<TableColumn> &columns);
    // A row with a fresh id and one empty cell per column.
    static TableRow emptyRow(qsizetype columnCount);

    // A copy at (x, y) with fresh table, column and row ids, new dates and no footnote.
    FloatingTable duplicated(double x, double y) const;

    // The position of the first row or column with the id; none when there is none.
    std::optional<qsizetype> indexOfRow(const QUuid &rowID) const;
    std::optional<qsizetype> indexOfColumn(const QUuid &columnID) const;

    // Row and column edits (FloatingTable+RowsColumns.cpp). Each returns whether the table
    // changed; one that would pass maximumRows or maximumColumns, leave no row or column, or
    // names an element the table does not hold changes nothing. New rows hold one empty cell
    // per column; new columns are empty text columns and give every row an empty cell at their
    // place (at the end of a row too short to have one). Copies keep cells, formats and links
    // and take fresh ids; titles are copied as they are.
    bool insertRow(const QUuid &rowID, bool below);
    bool appendRow();
    bool duplicateRow(const QUuid &rowID);
    bool deleteRow(const QUuid &rowID);
    bool insertColumn(const QUuid &columnID, bool after);
    bool duplicateColumn(const QUuid &columnID);
    bool deleteColumn(const QUuid &columnID);

    // The title, the caption, the non-empty column titles, then each row's non-empty raw
    // values, one line each; empty lines are left out.
    QString searchableText() const;

    bool operator==(const FloatingTable &other) const;
    // Consistent with ==; keys the views' display caches.
    quint64 hashValue() const;

    // Grid invariants that need every member read: defaults for empty lists, limits, one
    // cell per column, unique ids.
    void settleAfterReading();
};

size_t qHash(const FloatingTable &table, size_t seed = 0);

MIRVO_DECLARE_JSON(TableColumn)
MIRVO_DECLARE_JSON(TableCell)
MIRVO_DECLARE_JSON(TableRow)
MIRVO_DECLARE_JSON(TableStyle)
MIRVO_DECLARE_JSON(FloatingTable)
