/*
 * Exercises a month calendar whose bound date and current time live in the fixture and reach the
 * view through callbacks. Clicks aim at the cell rectangles the view reports and write the bound
 * date through the setter, while a date assigned directly by a test moves the page once
 * boundDateChanged() is called. Page fades run on the manual scheduler, so opacity can be read in
 * mid-fade and again after an advance. The accessibility test takes the same path to the bound
 * date without a pointer.
 */
#include "model/reminders/MonthCalendarTexts.h"
#include "model/reminders/ReminderCalendar.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/reminders/CalendarNavButton.h"
#include "widgets/reminders/MirvoCalendarView.h"

#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A calendar bound to a date on a Wednesday, 10 March 2027, at 08:30:15; today is 10 March.
class MirvoCalendarViewTest : public ::testing::Test
{
protected:
    MirvoCalendarViewTest()
        : calendar("en_US", "Europe/Berlin"), texts("en_US", "Europe/Berlin"),
          now(day(3, 10, 14)), bound(day(3, 10, 8, 30, 15)),
          view([this] { return bound; }, [this](Date date) { bound = date; },
               [this] { return now; }, MirvoCalendarView::Style{Qt::blue, Qt::white, true},
               calendar, texts, scheduler)
    {
        view.resize(320, view.height());
        view.show();
    }
    // The setting is static, so a test that turns it on would otherwise leave it on for the tests
    // after it.
    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    Date day(int month, int dayOfMonth, int hour = 0, int minute = 0, int second = 0) const
    {
        return calendar.date(2027, month, dayOfMonth, hour, minute, second).value();
    }
    void click(Date shown)
    {
        // The rectangle is in the view's own coordinates and depends on the page shown, so the day
        // needs a cell in the current grid.
        QTest::mouseClick(&view, Qt::LeftButton, {}, view.dayRect(shown).center());
    }
    // Indexes follow the view's button order: 0 previous year, 1 previous month, 2 next month, 3
    // next year.
    CalendarNavButton &nav(int index) const { return *view.navButtons().at(index); }

    // The constructor computes now and bound through day(), which uses the calendar, so the
    // calendar must be declared before them; the view comes last because it takes the scheduler,
    // calendar and texts.
    ManualScheduler scheduler;
    ReminderCalendar calendar;
    MonthCalendarTexts texts;
    Date now;
    Date bound;
    MirvoCalendarView view;
};

} // namespace

TEST_F(MirvoCalendarViewTest, OpensOnTheBoundMonthWithItsTitleAndWeekdays)
{
    EXPECT_EQ(view.displayedMonth(), day(3, 1));
    EXPECT_EQ(view.monthTitle(), u"March 2027"_s);
    EXPECT_EQ(view.weekdaySymbols().first(), u"Sun"_s);
    // March 2027 starts on a Monday: one day of February, five weeks.
    EXPECT_EQ(view.gridDays().size(), 35);
    EXPECT_EQ(view.gridDays().first(), calendar.date(2027, 2, 28).value());
    QStringList labels;
    for (CalendarNavButton *button : view.navButtons())
        labels.append(button->accessibleName());
    EXPECT_EQ(labels, (QStringList{u"Previous Year"_s, u"Previous Month"_s, u"Next Month"_s,
                                   u"Next Year"_s}));
}

TEST_F(MirvoCalendarViewTest, AClickedDayKeepsTheTimeAndANextMonthDayPagesThereWithAFade)
{
    click(day(3, 12));
    EXPECT_EQ(bound, day(3, 12, 8, 30, 15));
    EXPECT_EQ(view.displayedMonth(), day(3, 1));
    // Full opacity without advancing the clock shows that choosing a day in the displayed month
    // starts no fade.
    EXPECT_EQ(view.gridOpacity(), 1.0);

    // The March grid holds 35 days from 28 February and so ends on 3 April, which gives 1 April a
    // cell to click before April is the page.
    click(day(4, 1));
    EXPECT_EQ(bound, day(4, 1, 8, 30, 15));
    EXPECT_EQ(view.displayedMonth(), day(4, 1));
    EXPECT_LT(view.gridOpacity(), 1.0);
    scheduler.advanceSeconds(0.25);
    EXPECT_EQ(view.gridOpacity(), 1.0);
}

TEST_F(MirvoCalendarViewTest, PastDaysCannotBeChosenButTodayCan)
{
    click(day(3, 9));
    EXPECT_EQ(bound, day(3, 10, 8, 30, 15));
    // Moves the bound date away first; otherwise a refused click on the tenth would leave the same
    // value as an accepted one.
    bound = day(3, 20, 8, 30, 15);
    click(day(3, 10));
    // The result, 08:30:15, is earlier than now at 14:00, so a day counts as past by its date and
    // not by the time it would get.
    EXPECT_EQ(bound, day(3, 10, 8, 30, 15));
}

TEST_F(MirvoCalendarViewTest, PagingMovesByMonthsAndYearsAndTheBoundDateBringsThePageBack)
{
    // Without the fade, the opacity is already 1 right after paging and the clock need not
    // advance.
    AccessibilitySettings::setReduceMotion(true);
    nav(3).click(); // Next Year
    EXPECT_EQ(view.displayedMonth(), calendar.date(2028, 3, 1).value());
    EXPECT_EQ(view.gridOpacity(), 1.0);
    nav(1).click(); // Previous Month
    EXPECT_EQ(view.displayedMonth(), calendar.date(2028, 2, 1).value());
    // Another day of the shown month leaves the page alone; another month follows it.
    bound = calendar.date(2028, 2, 20, 9, 0).value();
    view.boundDateChanged();
    EXPECT_EQ(view.displayedMonth(), calendar.date(2028, 2, 1).value());
    // From February 2028 the page jumps straight back to May 2027, across the year.
    bound = day(5, 3, 9, 0);
    view.boundDateChanged();
    EXPECT_EQ(view.displayedMonth(), day(5, 1));
}

TEST_F(MirvoCalendarViewTest, LeavingACellWhoseHoverMovedOnKeepsTheNeighbour)
{
    // The twelfth's enter arrives before the eleventh's leave, so a leave may clear the hover only
    // if its own day is still the hovered one.
    view.updateHover(day(3, 11), true);
    view.updateHover(day(3, 12), true);
    view.updateHover(day(3, 11), false);
    EXPECT_EQ(view.hoveredDate(), day(3, 12));
    view.updateHover(day(3, 12), false);
    EXPECT_FALSE(view.hoveredDate());
}

TEST_F(MirvoCalendarViewTest, AssistiveToolsHearEachDayAndPickOnlyThoseNotPast)
{
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(&view);
    ASSERT_TRUE(grid);
    // The four page buttons, then the 35 days of March 2027 from 28 February.
    ASSERT_EQ(grid->childCount(), 4 + 35);
    EXPECT_EQ(grid->child(0)->text(QAccessible::Name), u"Previous Year"_s);
    // Days follow the four buttons in grid order: 10 March has grid index 10 and is child 14. A
    // day missing from the grid has index -1 and would yield the last button, child 3.
    const auto dayAt = [&](Date shown) {
        return grid->child(4 + int(view.gridDays().indexOf(shown)));
    };
    QAccessibleInterface *february = dayAt(calendar.date(2027, 2, 28).value());
    EXPECT_EQ(february->text(QAccessible::Value), u"Past"_s);
    EXPECT_EQ(february->role(), QAccessible::StaticText);
    QAccessibleInterface *today = dayAt(day(3, 10));
    EXPECT_EQ(today->text(QAccessible::Value), u"Today"_s);
    EXPECT_TRUE(today->state().selected);
    EXPECT_EQ(today->text(QAccessible::Name), texts.spokenDay(day(3, 10)));
    EXPECT_TRUE(today->text(QAccessible::Name).contains(u"March 10, 2027"_s));
    QAccessibleInterface *later = dayAt(day(3, 20));
    EXPECT_EQ(later->text(QAccessible::Value), QString());
    // Looking up a child's index must undo child(): 20 March has grid index 20, so both directions
    // use 24.
    EXPECT_EQ(grid->indexOfChild(later), 4 + int(view.gridDays().indexOf(day(3, 20))));
    later->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press has written the date by the time doAction() returns, and it keeps the 08:30:15
    // just as a click does.
    EXPECT_EQ(bound, day(3, 20, 8, 30, 15));
}
