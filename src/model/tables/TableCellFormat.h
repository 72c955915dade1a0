#pragma once

#include "model/values/Json.h"

// The number format of one cell. Every kind but `integer` carries a number of decimal
// places, which the record leaves unbounded; whoever formats clamps it.
struct TableCellFormat
{
    enum class Kind { decimal, percent, currency, scientific, integer };

    Kind kind = Kind::decimal;
    int places = 0;

    static TableCellFormat decimal(int places) { return {Kind::decimal, places}; }
    static TableCellFormat percent(int places) { return {Kind::percent, places}; }
    static TableCellFormat currency(int places) { return {Kind::currency, places}; }
    static TableCellFormat scientific(int places) { return {Kind::scientific, places}; }
    static TableCellFormat integer() { return {Kind::integer, 0}; }

    bool hasPlaces() const { return kind != Kind::integer; }

    // `integer` carries no places, so they take no part in its equality.
    bool operator==(const TableCellFormat &other) const
    {
        return kind == other.kind && (!hasPlaces() || places == other.places);
    }
};

size_t qHash(const TableCellFormat &format, size_t seed = 0);

// Strict: one object with exactly one case name ({"decimal":{"places":2}}, {"integer":{}});
// other keys are ignored.
MIRVO_DECLARE_JSON(TableCellFormat)
