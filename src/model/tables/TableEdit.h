#pragma once

#include "model/tables/FloatingTable.h"

// A changed copy of a table and the name of its undo step, ready for the view's commit. The
// operations that make one give none when the command is to commit nothing.
struct TableEdit
{
    FloatingTable record;
    // The English key ("Fill Table Down"); the view translates it as it names the step.
    QString actionName;

    // Names are English keys marked with QT_TRANSLATE_NOOP in the context below, in which the
    // table view translates every step's name.
    static constexpr const char *translationContext = "FloatingTableView";
    static TableEdit named(FloatingTable record, const char *actionName);
};

// Gives every row short of cells empty ones up to the column count, as reading a table does,
// so an edit that moves cells between columns finds each cell under its own column.
void padShortRows(FloatingTable &table);
