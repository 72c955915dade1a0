/*
 * Checks the fixed texts of two calculation templates and where each puts the caret.
 */
#include "model/inline/CalcTemplates.h"

#include <gtest/gtest.h>

TEST(CalcTemplatesTest, ThreeLinesAndWhatToSelect)
{
    const CalcTemplate calc = CalcTemplate::smartCalc();
    EXPECT_EQ(calc.text, QStringLiteral("Item 1 = 0\nItem 2 = 0\nTotal ="));
    // Two lines hold a "0", so the selected text alone cannot tell which one is meant; the offset
    // settles it.
    EXPECT_EQ(calc.text.mid(calc.caretOffset, calc.selectionLength), QStringLiteral("0"));
    EXPECT_EQ(calc.caretOffset, 9) << "the first line's zero";

    const CalcTemplate time = CalcTemplate::timeList();
    EXPECT_EQ(time.text, QStringLiteral("Task 1 = \nTask 2 = \nTotal time ="));
    EXPECT_EQ(time.caretOffset, 9) << "the end of the first line";
    EXPECT_EQ(time.selectionLength, 0);
}
