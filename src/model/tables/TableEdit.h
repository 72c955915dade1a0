#pragma once

#include "model/tables/FloatingTable.h"

// A changed copy of a table and the name of its undo step, ready for the view's commit. The
// operations that make one give none when the command is to commit nothing.
struct TableEdit
{
    FloatingTable record;
    // Translated, as the Edit menu shows it ("Fill Table Down").
    QString actionName;

    // Names are English keys marked with QT_TRANSLATE_NOOP in the context below, which the
    // table view's own texts share.
    static constexpr const char *translationContext = "FloatingTableView";
    static TableEdit named(FloatingTable record, const char *actionName);
};

// Gives every row short of cells empty ones up to the column count, as reading a table does,
// so an edit that moves cells between columns finds each cell under its own column.
void padShortRows(FloatingTable &table);
