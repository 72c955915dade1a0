/*
 * Covers the small pill that shows a pending reminder and lets the user clear it. Its wording is
 * relative to the current time, so a manual clock lets a test cross midnight and see the label
 * follow on the next paint. Clicks are counted through the clear callback, to tell the cross from
 * the rest of the pill.
 */
#include "capture/jotbar/JotReminderPill.h"
#include "model/appearance/JotBarAccentPalette.h"
#include "platform/time/ManualClock.h"
#include "widgets/buttons/PlainSymbolButton.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Takes a day of March 2026 in local time, where the 10th is the fixture's today.
Date pillLocalDate(int day, int hour, int minute = 0)
{
    return Date::fromQDateTime(QDateTime(QDate(2026, 3, day), QTime(hour, minute)));
}

// A pill on a manual clock at 9:00 on Tuesday 10 March 2026, in English.
class JotReminderPillTest : public ::testing::Test
{
protected:
    QLocale before;
    ManualClock clock{pillLocalDate(10, 9)};
    JotBarAccentPalette palette{u"FFD54F"_s, u"FFD54F"_s, u"FFE082"_s, false, false, false};
    int clears = 0;

    void SetUp() override { QLocale::setDefault(QLocale(u"en_US"_s)); }
    void TearDown() override { QLocale::setDefault(before); }

    // Renders into an image that is thrown away. Only the side effect matters: the pill runs its
    // paint code at once, without being shown on a screen.
    static void paint(QWidget &widget)
    {
        QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        widget.render(&image);
    }
};

} // namespace

TEST_F(JotReminderPillTest, ShowsTheLabelAndKeepsItsNaturalSize)
{
    JotReminderPill pill(pillLocalDate(10, 18), palette, clock, [this] { ++clears; });
    EXPECT_EQ(pill.label(), u"Tonight · 6:00\u202FPM"_s);
    EXPECT_EQ(pill.accessibleName(), u"Reminder Tonight · 6:00\u202FPM"_s);
    EXPECT_EQ(pill.clearButton()->accessibleName(), u"Clear reminder"_s);
    EXPECT_EQ(pill.sizeHint().height(), 29);
    // With a minimum equal to the hint and a fixed horizontal policy, a layout has no room to
    // squeeze the label.
    EXPECT_EQ(pill.minimumSizeHint(), pill.sizeHint());
    EXPECT_EQ(pill.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);

    // A longer label widens the pill rather than cutting it.
    const int narrow = pill.sizeHint().width();
    pill.setDate(pillLocalDate(11, 18));
    EXPECT_EQ(pill.label(), u"Tomorrow · 6:00\u202FPM"_s);
    EXPECT_GT(pill.sizeHint().width(), narrow);
}

TEST_F(JotReminderPillTest, WordsTheDateAgainstTheClockOfEachPaint)
{
    JotReminderPill pill(pillLocalDate(11, 9), palette, clock, [this] { ++clears; });
    pill.resize(pill.sizeHint());
    paint(pill);
    EXPECT_EQ(pill.accessibleName(), u"Reminder Tomorrow · 9:00\u202FAM"_s);
    // Past midnight the same date is today.
    clock.setWallTime(pillLocalDate(11, 0, 5));
    paint(pill);
    EXPECT_EQ(pill.accessibleName(), u"Reminder Today · 9:00\u202FAM"_s);
    // A new pill built after midnight gives the expected size, which shows that the size hint
    // follows the new wording too.
    EXPECT_EQ(pill.sizeHint(), JotReminderPill(pillLocalDate(11, 9), palette, clock, {}).sizeHint());
}

TEST_F(JotReminderPillTest, OnlyTheCrossClears)
{
    JotReminderPill pill(pillLocalDate(10, 12), palette, clock, [this] { ++clears; });
    pill.resize(pill.sizeHint());
    pill.show();
    const PlainSymbolButton *cross = pill.clearButton();
    // The cross sits at the trailing end, centred in the height.
    EXPECT_EQ(pill.width() - cross->geometry().right() - 1, 7);
    EXPECT_NEAR(cross->geometry().center().y(), pill.height() / 2.0, 1);

    // Both clicks land on the pill's body, near its start and in its middle, away from the cross
    // at the end.
    QTest::mouseClick(&pill, Qt::LeftButton, {}, QPoint(12, pill.height() / 2));
    QTest::mouseClick(&pill, Qt::LeftButton, {}, QPoint(pill.width() / 2, pill.height() / 2));
    EXPECT_EQ(clears, 0);
    QTest::mouseClick(pill.clearButton(), Qt::LeftButton);
    EXPECT_EQ(clears, 1);
}
