/*
 * Checks a field that edits the hour and minute of one bound date by typing, arrows, direct steps
 * and an AM/PM button. The fixture's make() builds the field around callbacks that read and write
 * the bound date and read the current time. Tests assign those two members directly and call
 * boundTimeChanged() when the field should show a value it did not write itself. Typed text is
 * committed by Return or by losing focus, and the tests then compare the whole date, including its
 * day and its seconds.
 */
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderDateTexts.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/reminders/AutoRepeatStepperButton.h"
#include "widgets/reminders/TimeStepperField.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A field bound to one date, in a locale and UTC, with "now" on 2027-03-10 at noon.
class TimeStepperFieldTest : public ::testing::Test
{
protected:
    // Call this before at(), which needs the calendar made here; tests therefore pass an empty
    // Date and assign bound and now afterwards. It may be called again within a test to get a
    // field with another style.
    void make(const QByteArray &locale, Date initial, bool clampToToday = false)
    {
        calendar = std::make_unique<ReminderCalendar>(locale, "UTC");
        texts = std::make_unique<ReminderDateTexts>(locale, "UTC");
        bound = initial;
        TimeStepperField::Style style;
        style.clampToToday = clampToToday;
        style.minuteStep = 5;
        style.tint = Qt::black;
        field = std::make_unique<TimeStepperField>(
            [this] { return bound; }, [this](Date time) { bound = time; }, [this] { return now; },
            style, scheduler, *calendar, *texts);
        field->resize(200, 40);
        field->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(field.get()));
    }

    Date at(int day, int hour, int minute, int second = 0) const
    {
        // Dereferences the result unchecked, so the arguments must name a time that exists in
        // March 2027.
        return *calendar->date(2027, 3, day, hour, minute, second);
    }

    void type(const QString &text)
    {
        QLineEdit &edit = *field->textField();
        edit.setFocus();
        // With all the text selected, the first key replaces the old content. Keys arrive one at a
        // time, so the field formats after each keystroke and not once for a whole paste.
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }

    // Types the text and leaves the field with Return.
    void commitTyped(const QString &text)
    {
        type(text);
        QTest::keyClick(field->textField(), Qt::Key_Return);
    }

    ManualScheduler scheduler;
    std::unique_ptr<ReminderCalendar> calendar;
    std::unique_ptr<ReminderDateTexts> texts;
    // Declared after the scheduler, calendar and texts it is built on, so it is destroyed before
    // them.
    std::unique_ptr<TimeStepperField> field;
    Date bound;
    Date now;
};

TEST_F(TimeStepperFieldTest, TypedTextKeepsFourDigitsAndOneColon)
{
    make("en_GB", Date());
    // Other characters are dropped, as is a fifth digit or a second colon. Without a typed colon
    // the last two of three or four digits are the minutes: 930 gives 9:30 and 0930 gives 09:30. A
    // typed colon keeps its place, so 1:2:3 becomes 1:23.
    const std::pair<QString, QString> cases[] = {
        {u"930"_s, u"9:30"_s},    {u"0930"_s, u"09:30"_s}, {u"9:30 AM"_s, u"9:30"_s},
        {u"12345"_s, u"12:34"_s}, {u"9"_s, u"9"_s},        {u"abc"_s, QString()},
        {u"1:2:3"_s, u"1:23"_s},
    };
    for (const auto &[typed, shown] : cases) {
        type(typed);
        EXPECT_EQ(field->editingText(), shown) << typed.toStdString();
    }
}

TEST_F(TimeStepperFieldTest, TwentyFourHourTimesCommitOrRestore)
{
    make("en_GB", Date());
    now = at(10, 12, 0);
    EXPECT_FALSE(field->isTwelveHourClock());
    EXPECT_EQ(field->meridiemButton(), nullptr);
    // A lone number is a full hour, so 7 means 07:00.
    const std::pair<QString, std::pair<int, int>> accepted[] = {
        {u"930"_s, {9, 30}}, {u"2359"_s, {23, 59}}, {u"7"_s, {7, 0}}};
    for (const auto &[typed, time] : accepted) {
        // The 20 seconds must be gone after the commit, since at() builds the expected time with
        // zero seconds.
        bound = at(10, 14, 45, 20);
        field->boundTimeChanged();
        commitTyped(typed);
        EXPECT_EQ(bound, at(10, time.first, time.second)) << typed.toStdString();
        EXPECT_FALSE(field->textField()->hasFocus());
    }
    // Hour 24 and minute 60 are just past their ranges. A refused entry must leave the bound date
    // alone and also put its text back into the field.
    for (const QString &typed : {u"2400"_s, u"1260"_s}) {
        bound = at(10, 14, 45);
        field->boundTimeChanged();
        commitTyped(typed);
        EXPECT_EQ(bound, at(10, 14, 45)) << typed.toStdString();
        EXPECT_EQ(field->editingText(), u"14:45"_s);
    }
}

TEST_F(TimeStepperFieldTest, TwelveHourTimesStayInTheHalfOfTheDayBeingEdited)
{
    make("en_US", Date());
    ASSERT_TRUE(field->isTwelveHourClock());
    ASSERT_NE(field->meridiemButton(), nullptr);
    struct Case
    {
        std::pair<int, int> from;
        QString typed;
        std::pair<int, int> to;
    };
    // From 21:15, 1030 stays in the afternoon as 22:30. Twelve is the start of the half being
    // edited: noon from 21:15, midnight from 08:00. Thirteen does not fit a 12-hour clock and is
    // read as 13:00 from either half.
    const Case cases[] = {
        {{21, 15}, u"1030"_s, {22, 30}}, {{21, 15}, u"12"_s, {12, 0}}, {{8, 0}, u"12"_s, {0, 0}},
        {{21, 15}, u"13"_s, {13, 0}},    {{8, 0}, u"13"_s, {13, 0}},
    };
    for (const Case &shown : cases) {
        bound = at(10, shown.from.first, shown.from.second);
        field->boundTimeChanged();
        commitTyped(shown.typed);
        EXPECT_EQ(bound, at(10, shown.to.first, shown.to.second)) << shown.typed.toStdString();
    }
}

TEST_F(TimeStepperFieldTest, TheMeridiemButtonSwitchesTheHalfOfTheSameDay)
{
    make("en_US", Date(), true);
    now = at(10, 8, 0);
    // The bound day is the day after now although the field is clamped to today; the button still
    // works and moves 12 hours within that day, 09:30 to 21:30 and back.
    bound = at(11, 9, 30);
    field->boundTimeChanged();
    EXPECT_EQ(field->meridiemButton()->text(), u"AM"_s);
    field->meridiemButton()->click();
    EXPECT_EQ(bound, at(11, 21, 30));
    EXPECT_EQ(field->meridiemButton()->text(), u"PM"_s);
    field->meridiemButton()->click();
    EXPECT_EQ(bound, at(11, 9, 30));
}

TEST_F(TimeStepperFieldTest, StepsWrapWithinTheDayOrStopAtTodaysEnds)
{
    struct Case
    {
        bool clamped;
        std::pair<int, int> from;
        qint64 minutes;
        std::pair<int, int> to;
    };
    // Unclamped, 23:58 plus 5 minutes wraps to 00:03 and 00:02 minus 5 to 23:57, both still on the
    // tenth. Clamped, the same steps stop at 23:59 and 00:00. The last case shows that a step adds
    // to the value without rounding to a multiple of five: 09:03 becomes 09:08.
    const Case cases[] = {
        {false, {23, 58}, 5, {0, 3}}, {false, {0, 2}, -5, {23, 57}}, {true, {23, 58}, 5, {23, 59}},
        {true, {0, 2}, -5, {0, 0}},   {false, {9, 3}, 5, {9, 8}},
    };
    for (const Case &shown : cases) {
        make("en_GB", Date(), shown.clamped);
        now = at(10, 12, 0);
        bound = at(10, shown.from.first, shown.from.second, 30);
        // step() takes seconds. It works from the date assigned just above without a
        // boundTimeChanged() call, so it reads the value through the callback when it runs.
        field->step(shown.minutes * 60);
        EXPECT_EQ(bound, at(10, shown.to.first, shown.to.second))
            << shown.clamped << " " << shown.from.first << ":" << shown.from.second;
    }
}

TEST_F(TimeStepperFieldTest, ClampedToTodayAValueOnAnotherDayIgnoresTypingAndStepsToToday)
{
    make("en_GB", Date(), true);
    now = at(10, 12, 0);
    bound = at(11, 9, 0);
    field->boundTimeChanged();
    commitTyped(u"1015"_s);
    EXPECT_EQ(bound, at(11, 9, 0));
    EXPECT_EQ(field->editingText(), u"09:00"_s);
    field->step(5 * 60);
    // Five minutes after 09:00 on the eleventh lies beyond the end of today, so the clamp brings
    // the value back to the last minute of the tenth.
    EXPECT_EQ(bound, at(10, 23, 59));
}

TEST_F(TimeStepperFieldTest, WhileFocusedTypedTextOutlivesOutsideChangesAndCommitsOnTheirDay)
{
    make("en_GB", Date());
    now = at(10, 12, 0);
    bound = at(10, 9, 0);
    field->boundTimeChanged();
    // Typed without Return, so the field keeps the focus and the text is still uncommitted when
    // the bound date changes underneath it.
    type(u"1015"_s);
    bound = at(12, 18, 0);
    field->boundTimeChanged();
    EXPECT_EQ(field->editingText(), u"10:15"_s);
    field->textField()->clearFocus();
    // The day is taken when the text is committed: the typed 10:15 lands on the twelfth, not on
    // the tenth where typing began.
    EXPECT_EQ(bound, at(12, 10, 15));
}

TEST_F(TimeStepperFieldTest, FocusingAndLeavingOnlyDropsTheSeconds)
{
    make("en_GB", Date());
    now = at(10, 12, 0);
    // Leaving the field commits the hour and minute even when nothing was typed, so the 42 seconds
    // disappear.
    bound = at(10, 9, 5, 42);
    field->boundTimeChanged();
    field->textField()->setFocus();
    field->textField()->clearFocus();
    EXPECT_EQ(bound, at(10, 9, 5));
}

TEST_F(TimeStepperFieldTest, HeldArrowsStepTheValue)
{
    make("en_GB", Date());
    bound = at(10, 9, 0);
    // The press itself steps, so an immediate release leaves exactly one step of five minutes.
    QTest::mousePress(field->upArrow(), Qt::LeftButton);
    QTest::mouseRelease(field->upArrow(), Qt::LeftButton);
    EXPECT_EQ(bound, at(10, 9, 5));
    EXPECT_EQ(field->editingText(), u"09:05"_s);
    QTest::mousePress(field->downArrow(), Qt::LeftButton);
    // Half a second covers the step at the press and the first repeat at 0.45 s: two steps of five
    // minutes, 09:05 to 08:55.
    scheduler.advanceSeconds(0.5);
    QTest::mouseRelease(field->downArrow(), Qt::LeftButton);
    EXPECT_EQ(bound, at(10, 8, 55));
}

// Without arrows the digits start at the leading edge.
TEST_F(TimeStepperFieldTest, WithoutSteppersThereAreNoArrowsAndNoLeadingPadding)
{
    // Builds its own field because make() offers no way to turn the steppers off.
    calendar = std::make_unique<ReminderCalendar>("en_GB", "UTC");
    texts = std::make_unique<ReminderDateTexts>("en_GB", "UTC");
    TimeStepperField::Style style;
    style.showsSteppers = false;
    style.bare = true;
    TimeStepperField bare([] { return Date(); }, [](Date) {}, [] { return Date(); }, style,
                          scheduler, *calendar, *texts);
    bare.resize(200, 40);
    bare.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bare));
    EXPECT_EQ(bare.upArrow(), nullptr);
    EXPECT_EQ(bare.downArrow(), nullptr);
    EXPECT_EQ(bare.textField()->x(), 0);
    QImage shown(bare.size(), QImage::Format_ARGB32);
    shown.fill(Qt::transparent);
    // With the text field hidden, a pixel painted near the left edge would have to come from
    // something left over from the arrows. DrawChildren alone omits the window background, so the
    // transparent fill shows through.
    bare.textField()->hide();
    bare.render(&shown, {}, {}, QWidget::DrawChildren);
    EXPECT_EQ(shown.pixelColor(2, 20).alpha(), 0);
}

} // namespace
