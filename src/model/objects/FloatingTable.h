#pragma once

#include "model/objects/FloatingObjectColorTheme.h"
#include "model/values/RetainedJson.h"

#include <QtCore/QUuid>

// The parts of a table. Their own rules (column kinds, formats, styles, formulas) come with
// the table model; until then the members below are modelled and the rest of each object is
// kept as read.
struct TableColumn
{
    QUuid id;
    QString title;
    RetainedJson retained;

    bool operator==(const TableColumn &other) const;
};

struct TableCell
{
    // The text the user typed; a formula is stored as its source text.
    QString rawValue;
    RetainedJson retained;

    bool operator==(const TableCell &other) const;
};

struct TableRow
{
    QUuid id;
    QList<TableCell> cells;
    RetainedJson retained;

    bool operator==(const TableRow &other) const;
};

struct FloatingTable
{
    static constexpr double minimumWidth = 220;
    static constexpr double maximumWidth = 880;
    // A width that is not a positive number.
    static constexpr double defaultWidth = 300;

    // Any stored width as the table uses it: a positive finite one held to the limits, any
    // other the default (also held).
    static double heldWidth(double width);

    FloatingObjectColorTheme colorTheme = FloatingObjectColorTheme::followNote;
    std::optional<QString> customColorHex;
    QUuid id;
    std::optional<QString> title;
    QList<TableColumn> columns;
    QList<TableRow> rows;
    double x = 40;
    double y = 60;
    // Points; held to minimumWidth ... maximumWidth.
    double width = 300;
    std::optional<QString> caption;
    std::optional<QUuid> footnoteID;
    RetainedJson retained;

    bool operator==(const FloatingTable &other) const;
};

MIRVO_DECLARE_JSON(TableColumn)
MIRVO_DECLARE_JSON(TableCell)
MIRVO_DECLARE_JSON(TableRow)
MIRVO_DECLARE_JSON(FloatingTable)
