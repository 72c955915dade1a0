/*
 * Exercises the custom reminder picker as a live widget: its calendar, time field, date capsule
 * and two buttons must agree on one date. Tests change the calendar or the time field, or click a
 * button, and the fixture records what comes back through the three callbacks. The current time
 * comes from a manual scheduler, which also drives the hover animation, so both lower limits and
 * colour fades are exact. Labels depend on the default locale, which the fixture sets and later
 * restores.
 */
#include "capture/jotbar/JotCustomReminderPicker.h"
#include "capture/jotbar/JotReminderCalendar.h"
#include "capture/jotbar/JotReminderCancelButton.h"
#include "capture/jotbar/JotReminderDateCapsule.h"
#include "capture/jotbar/JotSetReminderButton.h"
#include "model/appearance/JotBarAccentPalette.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtGui/QEnterEvent>
#include <QtGui/QImage>
#include <QtGui/QTextCharFormat>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTimeEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Takes a day of March 2026 in local time, where the 10th is the fixture's today.
Date pickerLocalDate(int day, int hour, int minute = 0)
{
    return Date::fromQDateTime(QDateTime(QDate(2026, 3, day), QTime(hour, minute)));
}

// A picker on a manual clock at 14:20 on Tuesday 10 March 2026, in English, opened as the
// reminder dropdown opens it: an hour ahead.
class JotCustomReminderPickerTest : public ::testing::Test
{
protected:
    // Captures the default locale when the fixture is constructed, before SetUp replaces it.
    QLocale before;
    ManualScheduler scheduler{pickerLocalDate(10, 14, 20)};
    JotBarAccentPalette palette{u"81D4FA"_s, u"81D4FA"_s, u"4FC3F7"_s, false, false, false};
    std::unique_ptr<JotCustomReminderPicker> picker;
    // Dates in the order the picker reported them, so a test can check the number of reports as
    // well as the last value.
    QList<Date> changes;
    QList<Date> sets;
    int cancels = 0;

    void SetUp() override
    {
        QLocale::setDefault(QLocale(u"en_US"_s));
        picker = std::make_unique<JotCustomReminderPicker>(palette, false, scheduler);
        // The callbacks are attached before setDate, so a picker that reported a date handed in
        // from outside would show up in changes.
        picker->onDateChanged = [this](Date date) { changes.append(date); };
        picker->onSet = [this](Date date) { sets.append(date); };
        picker->onCancel = [this] { ++cancels; };
        picker->setDate(pickerLocalDate(10, 15, 20));
        picker->show();
    }
    void TearDown() override
    {
        // The picker goes before the locale changes back. Locale and Reduce Motion are
        // process-wide settings, so leaving either altered would leak into later tests.
        picker.reset();
        QLocale::setDefault(before);
        AccessibilitySettings::setReduceMotion(false);
    }

    QString capsule() const { return picker->dateCapsule()->text(); }

    // Sends the enter or leave event straight to the widget, so the result does not depend on
    // where the real pointer is.
    static void hover(QWidget *widget, bool inside)
    {
        if (inside) {
            QEnterEvent enter(QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                              widget->mapToGlobal(QPointF(2, 2)));
            QApplication::sendEvent(widget, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(widget, &leave);
        }
    }
};

} // namespace

TEST_F(JotCustomReminderPickerTest, ShowsTheDateFromNowOnward)
{
    // The escape is a narrow no-break space, which the en_US time format puts before AM and PM. An
    // ordinary space would not match.
    EXPECT_EQ(capsule(), u"Today · 3:20\u202FPM"_s);
    EXPECT_EQ(picker->dateCapsule()->accessibleName(), capsule());
    EXPECT_EQ(picker->calendar()->selectedDate(), QDate(2026, 3, 10));
    EXPECT_EQ(picker->calendar()->minimumDate(), QDate(2026, 3, 10));
    // Earlier days are faded, today and later ones are not.
    const auto dayColor = [this](int day) {
        return picker->calendar()->dateTextFormat(QDate(2026, 3, day)).foreground().color();
    };
    EXPECT_LT(dayColor(9).alphaF(), dayColor(10).alphaF());
    EXPECT_LT(dayColor(1).alphaF(), dayColor(10).alphaF());
    EXPECT_EQ(dayColor(10), dayColor(14));
    EXPECT_EQ(picker->timeEdit()->time(), QTime(15, 20));
    // The time field is limited only because the chosen day is today: its minimum is the clock's
    // 14:20.
    EXPECT_EQ(picker->timeEdit()->minimumTime(), QTime(14, 20));
    EXPECT_EQ(picker->calendar()->accessibleName(), u"Reminder date"_s);
    EXPECT_EQ(picker->timeEdit()->accessibleName(), u"Reminder time"_s);
    EXPECT_EQ(picker->panelRect().width(), 303);
    // Handing in a date reports nothing back.
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(JotCustomReminderPickerTest, PicksReportTheDateAndRelabelTheCapsule)
{
    // Stepping today's time across 18:00 turns "Today" into "Tonight".
    picker->timeEdit()->setTime(QTime(18, 0));
    // One change of the time gives one report, though the capsule and other parts are updated with
    // it.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.last(), pickerLocalDate(10, 18));
    EXPECT_EQ(capsule(), u"Tonight · 6:00\u202FPM"_s);

    // Tomorrow keeps the time and frees the whole day.
    picker->calendar()->setSelectedDate(QDate(2026, 3, 11));
    EXPECT_EQ(changes.last(), pickerLocalDate(11, 18));
    EXPECT_EQ(capsule(), u"Tomorrow · 6:00\u202FPM"_s);
    // With a later day chosen, the lower limit falls back to midnight, which is what lets 7:30
    // through below.
    EXPECT_EQ(picker->timeEdit()->minimumTime(), QTime(0, 0));
    picker->timeEdit()->setTime(QTime(7, 30));
    EXPECT_EQ(changes.last(), pickerLocalDate(11, 7, 30));

    // Further out the weekday names it.
    picker->calendar()->setSelectedDate(QDate(2026, 3, 13));
    EXPECT_EQ(capsule(), u"Fri · 7:30\u202FAM"_s);

    // Back to today, 7:30 has passed: the pick stops at now.
    picker->calendar()->setSelectedDate(QDate(2026, 3, 10));
    EXPECT_EQ(changes.last(), pickerLocalDate(10, 14, 20));
    EXPECT_EQ(picker->timeEdit()->time(), QTime(14, 20));
    EXPECT_EQ(picker->date(), pickerLocalDate(10, 14, 20));
    // Two times and three days were picked, so five reports. Pulling 7:30 up to 14:20 on the last
    // pick must not send an extra one.
    EXPECT_EQ(changes.size(), 5);
}

TEST_F(JotCustomReminderPickerTest, NothingBeforeNowCanBePicked)
{
    // Yesterday is pulled up to the calendar's minimum, which is already selected, so the time of
    // 15:20 is kept.
    picker->calendar()->setSelectedDate(QDate(2026, 3, 9));
    EXPECT_EQ(picker->calendar()->selectedDate(), QDate(2026, 3, 10));
    EXPECT_EQ(picker->date(), pickerLocalDate(10, 15, 20));
    // 9:00 is before now on the chosen day, so the field stops at 14:20 and the date follows it.
    picker->timeEdit()->setTime(QTime(9, 0));
    EXPECT_EQ(picker->timeEdit()->time(), QTime(14, 20));
    EXPECT_EQ(picker->date(), pickerLocalDate(10, 14, 20));
    // Looks at the reports too, since a date in the past could be sent briefly before being
    // corrected.
    for (const Date &date : changes)
        EXPECT_GE(date, pickerLocalDate(10, 14, 20));
}

TEST_F(JotCustomReminderPickerTest, APassedDateIsShownAsItIsAndSetUnchanged)
{
    // The picker stayed open past the picked time: nothing moves it, "Set" stores it as it is.
    scheduler.advanceSeconds(2 * 3600);
    picker->setDate(pickerLocalDate(10, 15, 20));
    // The limits that hold back user picks must not pull a date handed in by the caller up to
    // 16:20.
    EXPECT_EQ(picker->timeEdit()->time(), QTime(15, 20));
    EXPECT_TRUE(changes.isEmpty());
    QTest::mouseClick(picker->setButton(), Qt::LeftButton);
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(sets.first(), pickerLocalDate(10, 15, 20));
    EXPECT_EQ(cancels, 0);
}

TEST_F(JotCustomReminderPickerTest, CancelAndSetRunTheirCallbacksOnce)
{
    EXPECT_EQ(picker->cancelButton()->text(), u"Cancel"_s);
    EXPECT_EQ(picker->cancelButton()->accessibleDescription(), u"Return to reminder choices"_s);
    EXPECT_EQ(picker->setButton()->text(), u"Set reminder"_s);
    EXPECT_EQ(picker->setButton()->accessibleDescription(), u"Set the selected reminder time"_s);
    // Both sit at the trailing edge, Cancel first.
    EXPECT_LT(picker->cancelButton()->geometry().right(), picker->setButton()->geometry().left());

    // Clicks one pixel inside the corner, to show that the button answers over its whole rectangle
    // and not just on its text.
    QTest::mouseClick(picker->cancelButton(), Qt::LeftButton,
                      {}, picker->cancelButton()->rect().topLeft() + QPoint(1, 1));
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(sets.isEmpty());
    picker->timeEdit()->setTime(QTime(16, 45));
    QTest::mouseClick(picker->setButton(), Qt::LeftButton);
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(sets.first(), pickerLocalDate(10, 16, 45));
    EXPECT_EQ(cancels, 1);
}

TEST_F(JotCustomReminderPickerTest, CancelEasesToTheAccentWhileHovered)
{
    JotReminderCancelButton *cancel = picker->cancelButton();
    const QColor accent = palette.accent.toQColor();
    const QColor idle = cancel->textColor();
    EXPECT_NE(idle, accent);

    hover(cancel, true);
    EXPECT_TRUE(cancel->isHovering());
    // Entering only starts the fade. No scheduler time has passed, so the colour is still the idle
    // one.
    EXPECT_EQ(cancel->textColor(), idle);
    // After 0.06 seconds the colour lies strictly between the two, and after 0.16 in total it has
    // arrived.
    scheduler.advanceSeconds(0.06);
    EXPECT_NE(cancel->textColor(), idle);
    EXPECT_NE(cancel->textColor(), accent);
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(cancel->textColor(), accent);

    // With Reduce Motion the colour changes at once.
    AccessibilitySettings::setReduceMotion(true);
    // No time is advanced from here on, so any remaining animation would leave the old colour in
    // place and fail.
    hover(cancel, false);
    EXPECT_EQ(cancel->textColor(), idle);
    hover(cancel, true);
    EXPECT_EQ(cancel->textColor(), accent);
}

TEST_F(JotCustomReminderPickerTest, PanelIsOpaqueInsideItsShadowMargin)
{
    QImage image(picker->size(), QImage::Format_ARGB32_Premultiplied);
    // Starts from full transparency, so a pixel the picker does not paint reads as alpha 0.
    image.fill(Qt::transparent);
    picker->render(&image);
    const QRect panel = picker->panelRect();
    EXPECT_EQ(qAlpha(image.pixel(panel.center())), 255);
    // Samples just below the panel's top edge as well, since an opaque centre alone could come
    // from a child widget. The window's corner lies in the shadow margin and must stay clear.
    EXPECT_EQ(qAlpha(image.pixel(panel.left() + 30, panel.top() + 3)), 255);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
}
