#pragma once

#include <QtCore/QString>

// The two ready-made calculations smart calc evaluates: numbered items with a total, and
// numbered tasks with a total time. Each says what to select once it is in the text (offsets
// in UTF-16 units); the words come from the current locale's string table.
struct CalcTemplate
{
    QString text;
    qsizetype caretOffset = 0;
    qsizetype selectionLength = 0;

    // "Item 1 = 0", "Item 2 = 0", "Total =", with the first "0" selected for overtyping.
    static CalcTemplate smartCalc();
    // "Task 1 = ", "Task 2 = ", "Total time =", the caret at the end of the first line.
    static CalcTemplate timeList();
};
