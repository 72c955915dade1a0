/*
 * Builds the dropdown from a palette, a shared nav and a pick callback that does nothing, then
 * reads its layout by index to check the row order, the divider's place and the row size. The
 * symbol and destructive-look checks at the end need no view.
 */
#include "model/appearance/JotBarAccentPalette.h"
#include "widgets/jot/JotReminderMenuLook.h"
#include "widgets/pickers/SlashPickerRow.h"
#include "widgets/pickers/SlashReminderDropdownView.h"
#include "widgets/pickers/SlashReminderNav.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QLayout>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SlashReminderDropdownViewTest, QuickTimesStandApartFromPickingAndClearingAndRowsHaveTheMenusSize)
{
    const JotBarAccentPalette palette(u"#F2C94C"_s, std::nullopt, std::nullopt, false, false,
                                      false);
    SlashReminderNav nav(6, [](int) {});
    SlashReminderDropdownView view(palette, false, true, nav, [](JotReminderOption) {});
    ASSERT_EQ(view.rows().size(), 6);
    QLayout *stack = view.layout();
    // Four rows, the divider, then "Pick date & time…" and "Clear reminder".
    EXPECT_EQ(stack->count(), 7);
    auto *divider = qobject_cast<QFrame *>(stack->itemAt(4)->widget());
    ASSERT_TRUE(divider);
    EXPECT_EQ(divider->frameShape(), QFrame::HLine);
    // Past the divider, layout indices run one ahead of row indices: items 0 to 3 are rows 0 to 3,
    // item 4 is the line, so item 5 is row 4.
    EXPECT_EQ(stack->itemAt(5)->widget(), view.rows().at(4));
    EXPECT_EQ(view.rows().first()->size(), QSize(232, 41));
    EXPECT_EQ(JotReminderMenuLook::symbol(JotReminderOption::tonight), u"☾"_s);
    EXPECT_TRUE(JotReminderMenuLook::isDestructive(JotReminderOption::clear));
}
