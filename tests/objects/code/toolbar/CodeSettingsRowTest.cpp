/*
 * Tests the row of code settings beside a find bar: how it breaks into two lines when narrow, and
 * how its buttons change the state and describe themselves to assistive tools. A plain line edit
 * takes the place of the find bar, and positions are read after the layout has been forced to run.
 */
#include "CodeToolbarFixture.h"

#include "objects/code/toolbar/CodeSettingsRow.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/WidgetAccessibility.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

TEST(CodeSettingsRowTest, TooNarrowForOneLineTheFindBarAndLanguageTakeTheirOwn)
{
    CodeToolbarFixture f(false);
    ManualScheduler scheduler;
    auto *find = new QLineEdit;
    CodeSettingsRow row(f.state, f.coordinator, scheduler, find);
    const int wide = row.wideWidth();

    // wideWidth() itself still counts as wide and one pixel less does not, so these two sizes test
    // both sides of the limit.
    row.resize(wide, 120);
    row.show();
    // Qt would otherwise lay the row out later from the event loop, and the positions read below
    // would be stale.
    row.layout()->activate();
    EXPECT_TRUE(row.isWide());
    EXPECT_LT(row.controls()->y(), find->geometry().bottom()) << "one line";
    EXPECT_GE(find->width(), CodeSettingsRow::searchMinimumWidth);

    row.resize(wide - 1, 120);
    row.layout()->activate();
    EXPECT_FALSE(row.isWide());
    EXPECT_GT(row.controls()->y(), find->geometry().bottom()) << "the settings' own line";
    EXPECT_LT(row.languagePicker()->y(), find->geometry().bottom()) << "beside the find bar";
    EXPECT_GE(find->width(), CodeSettingsRow::searchMinimumWidth);
    EXPECT_LE(find->width(), CodeSettingsRow::searchMaximumNarrowWidth);

    row.resize(wide + 400, 120);
    row.layout()->activate();
    EXPECT_TRUE(row.isWide());
    EXPECT_GT(find->width(), CodeSettingsRow::searchMaximumNarrowWidth)
        << "on one line the find bar takes what is left";
}

TEST(CodeSettingsRowTest, TogglesFlipTheirSettingAndReadOnOrOff)
{
    // Has to come before the first accessibility query, since Qt caches the interface it makes for
    // a widget.
    WidgetAccessibility::install();
    CodeToolbarFixture f(false);
    ManualScheduler scheduler;
    CodeSettingsRow row(f.state, f.coordinator, scheduler, new QLineEdit);
    // Returns the spoken value and the checked flag together, because a toggle must agree in both.
    // The flag is a bit field, and the comparison turns it into a bool.
    const auto read = [](QWidget *button) {
        QAccessibleInterface *element = QAccessible::queryAccessibleInterface(button);
        return std::pair(element->text(QAccessible::Value), element->state().checked != 0);
    };
    EXPECT_EQ(read(row.wrapLinesButton()), std::pair(u"On"_qs, true));
    EXPECT_EQ(row.wrapLinesButton()->accessibleName(), u"Wrap Lines"_qs);
    EXPECT_EQ(row.lineNumbersButton()->accessibleName(), u"Show Line Numbers"_qs);
    const QSize size = row.wrapLinesButton()->sizeHint();
    row.wrapLinesButton()->click();
    EXPECT_FALSE(f.state.wrapLines());
    EXPECT_EQ(read(row.wrapLinesButton()), std::pair(u"Off"_qs, false));
    EXPECT_EQ(row.wrapLinesButton()->sizeHint(), size) << "off keeps its size";
    // Line numbers start switched on, so one click turns them off.
    row.lineNumbersButton()->click();
    EXPECT_FALSE(f.state.showLineNumbers());

    f.state.setCodeTabSize(2);
    EXPECT_EQ(row.tabSizeMenuButton()->accessibleName(), u"Tab size"_qs);
    EXPECT_EQ(read(row.tabSizeMenuButton()).first, u"2 spaces"_qs);
    EXPECT_EQ(row.tabSizeMenuButton()->toolTip(), u"Spaces per tab"_qs);
}
