/*
 * Checks the texts shown for reminders: relative days, countdowns, marker labels, the summary
 * line, the tooltip and full dates. ReminderDateTexts holds a locale and a time zone and supplies
 * the date parts, while the label functions combine them with titles, anchors and the enabled
 * state. The fixture shares one set of US English texts in UTC, and tests that need another locale
 * or zone build their own. The current time is passed to each function that depends on it.
 */
#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/reminders/ReminderMarkerLabel.h"
#include "model/reminders/ReminderSummaryText.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Date utc(int day, int hour, int minute = 0)
{
    return Date::fromQDateTime(
        QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone::utc()));
}

// Tuesday 10 March 2026, noon.
const Date now = utc(10, 12);

// The enabled flag is left at its default, which the summary and tooltip tests rely on as on; they
// switch it off by hand for a silenced reminder.
NoteReminder reminder(Date fires, std::optional<QString> title = std::nullopt)
{
    NoteReminder r;
    r.nextFireDate = fires;
    r.anchorTextPreview = std::move(title);
    return r;
}

class ReminderLabels : public ::testing::Test
{
protected:
    const ReminderDateTexts texts{"en_US", "UTC"};

    // The expected label takes its time from the same texts object as the tested code, so these
    // tests check the day, the title and the layout, not the time format.
    QString marker(Date fires, const QString &day, const QString &title) const
    {
        return u"🔔 " + day + u" · " + texts.time(fires) + u" · " + title;
    }
};

} // namespace

TEST_F(ReminderLabels, RelativeDaysComeFromTheLocale)
{
    EXPECT_EQ(texts.relativeDayText(0), u"Today");
    EXPECT_EQ(texts.relativeDayText(1), u"Tomorrow");
    EXPECT_EQ(ReminderDateTexts("de_DE", "UTC").relativeDayText(1), u"Morgen");
}

TEST_F(ReminderLabels, DuePhrasesCountWholeUnitsAheadAndEndAtNow)
{
    // This hides the now of the whole file. The number divides by 60, so it starts a minute, and
    // the offsets below are also seconds on the clock.
    const Date now = Date::fromUnixSeconds(1'800'000'000);
    struct Case
    {
        double ahead;
        const char16_t *phrase;
    };
    // Units are rounded down: 15 minutes and 20 seconds read as 15 minutes. Zero and past times
    // both read as due now.
    const Case cases[] = {
        {15 * 60 + 20, u"in 15 minutes"}, {59, u"in 59 seconds"}, {2 * 3600 + 5, u"in 2 hours"},
        {3 * 86400, u"in 3 days"},        {0, u"due now"},        {-30, u"due now"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(texts.dueIn(now, now.addingSeconds(c.ahead)), QString::fromUtf16(c.phrase))
            << c.ahead;

    // A quarter of an hour set at any second of a minute, to the minute, counts down by the
    // minutes a clock shows.
    const Date quarterPast = now.addingSeconds(15 * 60);
    // The results agree with counting from the start of the current minute. After 59.5 seconds
    // only 840.5 are left, yet it still says 15 minutes; at 60 it drops to 14. With 30 seconds
    // left it says 1 minute, not 30 seconds.
    const std::pair<double, const char16_t *> during[] = {
        {1, u"in 15 minutes"},       {40, u"in 15 minutes"},  {59.5, u"in 15 minutes"},
        {60, u"in 14 minutes"},      {14 * 60 + 30, u"in 1 minute"},
        {15 * 60, u"due now"},
    };
    for (const auto &[after, phrase] : during)
        EXPECT_EQ(texts.dueIn(now.addingSeconds(after), quarterPast), QString::fromUtf16(phrase))
            << after;
}

TEST_F(ReminderLabels, RelativeTimesReadBothWaysInTheirLargestWholeUnit)
{
    const Date now = Date::fromUnixSeconds(1'800'000'000);
    struct Case
    {
        double ahead;
        const char16_t *phrase;
    };
    // Both directions round towards zero: 5 hours 59 minutes is 5 hours, and 130 seconds ago is 2
    // minutes ago. Unlike dueIn, an exact match reads as a future of 0 seconds.
    const Case cases[] = {
        {5 * 3600 + 59 * 60, u"in 5 hours"}, {25 * 3600, u"in 1 day"},
        {0, u"in 0 seconds"},                {-130, u"2 minutes ago"},
        {-26 * 3600, u"1 day ago"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(texts.relativeTime(now, now.addingSeconds(c.ahead)),
                  QString::fromUtf16(c.phrase))
            << c.ahead;
}

TEST_F(ReminderLabels, MarkerDayIsSeenFromNow)
{
    const Date later = utc(10, 17), earlier = utc(10, 8), nextMorning = utc(11, 9),
               twoDays = utc(12, 17);
    EXPECT_EQ(reminderMarkerLabel(reminder(later, u"Call mom"_s), now, texts),
              marker(later, u"Today"_s, u"Call mom"_s));
    EXPECT_EQ(reminderMarkerLabel(reminder(earlier, u"Call mom"_s), now, texts),
              marker(earlier, u"Today"_s, u"Call mom"_s));
    // Less than a day away, on the next calendar day.
    EXPECT_EQ(reminderMarkerLabel(reminder(nextMorning, u"Call mom"_s), now, texts),
              marker(nextMorning, u"Tomorrow"_s, u"Call mom"_s));
    // From the second day on, the marker uses the short weekday name; 12 March 2026 is a Thursday.
    EXPECT_EQ(reminderMarkerLabel(reminder(twoDays, u"Call mom"_s), now, texts),
              marker(twoDays, u"Thu"_s, u"Call mom"_s));
    // marker() takes the time from the texts themselves, so this pins down that 17:00 is really
    // shown as 5:00.
    EXPECT_TRUE(texts.time(later).startsWith(u"5:00"));
}

TEST_F(ReminderLabels, MarkerDaysFollowTheTimeZone)
{
    // 23:30 in Berlin, the reminder an hour later: past midnight there, not in UTC.
    const Date lateEvening = utc(10, 22, 30), fires = utc(10, 23, 30);
    // Berlin is one hour ahead of UTC on this date, so the reminder falls at 00:30 on the 11th
    // there, while in UTC both times are on the 10th.
    const ReminderDateTexts berlin("en_US", "Europe/Berlin");
    EXPECT_TRUE(
        reminderMarkerLabel(reminder(fires), lateEvening, berlin).startsWith(u"🔔 Tomorrow"));
    EXPECT_TRUE(reminderMarkerLabel(reminder(fires), lateEvening, texts).startsWith(u"🔔 Today"));
}

TEST_F(ReminderLabels, MarkerTitles)
{
    const Date later = utc(10, 17);
    const QString exactly48 = QString(48, u'a');
    // 49 characters whose 47th is a blank: the cut drops it.
    const QString long49 = QString(46, u'b') + u"  cc";
    // A missing title and one of blanks only both fall back to the word Reminder, and outer blanks
    // are trimmed. Exactly 48 characters are shown whole; a longer title is cut, and blanks left
    // at the cut go before the ellipsis is added.
    struct Case
    {
        std::optional<QString> stored;
        QString shown;
    } cases[] = {
        {std::nullopt, u"Reminder"_s},
        {u" \n "_s, u"Reminder"_s},
        {u"  Call mom \n"_s, u"Call mom"_s},
        {exactly48, exactly48},
        {long49 + u'c', QString(46, u'b') + u"…"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(reminderMarkerLabel(reminder(later, c.stored), now, texts),
                  marker(later, u"Today"_s, c.shown))
            << c.stored.value_or(u"<none>"_s).toStdString();
}

TEST_F(ReminderLabels, SummaryOfTheEarliestEnabledReminder)
{
    EXPECT_EQ(reminderSummaryText({}, now, texts), u"Reminders silenced");
    // At 13:00 today this would be the earliest of all, so it shows that disabled reminders are
    // skipped.
    NoteReminder silenced = reminder(utc(10, 13));
    silenced.isEnabled = false;
    EXPECT_EQ(reminderSummaryText({silenced, silenced}, now, texts), u"Reminders silenced");

    const Date tomorrow = utc(11, 9);
    // The list is out of order on purpose of the check: the earliest enabled one is tomorrow's, in
    // second place. The two more are those of the 14th and 20th; the silenced one is not counted.
    const QList<NoteReminder> three{reminder(utc(14, 9)), reminder(tomorrow), silenced,
                                    reminder(utc(20, 9))};
    EXPECT_EQ(reminderSummaryText(three, now, texts),
              u"Full note · Tomorrow " + texts.time(tomorrow) + u" (+2 more)");

    // The anchor kind replaces Full note as the first word. With only one enabled reminder there
    // is no count at the end, and a day after tomorrow is given with weekday and date.
    NoteReminder onImage = reminder(utc(13, 9));
    onImage.anchor = ReminderAnchor{ReminderAnchor::Kind::floatingImage, QUuid::createUuid(), {}};
    EXPECT_EQ(reminderSummaryText({onImage, silenced}, now, texts),
              u"Image · Fri, Mar 13 " + texts.time(onImage.nextFireDate));
}

TEST_F(ReminderLabels, TooltipNamesTheNextEnabledFiring)
{
    NoteReminder silenced = reminder(utc(10, 13));
    silenced.isEnabled = false;
    const Date later = utc(10, 18);
    // Today at 18:00 wins although it comes second in the list, and the silenced one at 13:00 is
    // passed over.
    EXPECT_EQ(nextReminderTooltip({reminder(utc(11, 9)), reminder(later), silenced}, now, texts),
              u"Next: Today " + texts.time(later) + u". Right-click to silence");
    EXPECT_EQ(nextReminderTooltip({reminder(utc(11, 9))}, now, texts),
              u"Next: Tomorrow " + texts.time(utc(11, 9)) + u". Right-click to silence");
    EXPECT_EQ(nextReminderTooltip({reminder(utc(13, 9))}, now, texts),
              u"Next: Fri, Mar 13 " + texts.time(utc(13, 9)) + u". Right-click to silence");

    // An empty list and a list with nothing enabled give the same text.
    EXPECT_EQ(nextReminderTooltip({}, now, texts), u"Reminders silenced. Right-click to re-enable");
    EXPECT_EQ(nextReminderTooltip({silenced}, now, texts),
              u"Reminders silenced. Right-click to re-enable");
    // A date that could not be read names no day, yet the reminder is on.
    EXPECT_EQ(nextReminderTooltip({reminder(Date::distantFuture())}, now, texts),
              u"Right-click to silence");
}

TEST_F(ReminderLabels, MediumDateAndTimeFollowLocaleAndZone)
{
    const Date fires = Date::fromUnixSeconds(1798794000); // 2027-01-01 09:00 UTC
    // A narrow no-break space stands before AM in this locale's format, so an ordinary space here
    // would not match.
    EXPECT_EQ(texts.mediumDateAndTime(fires), u"Jan 1, 2027, 9:00\u202FAM");
    EXPECT_EQ(ReminderDateTexts("de_DE", "Europe/Berlin").mediumDateAndTime(fires),
              u"01.01.2027, 10:00");
    // Tokyo is nine hours ahead, which makes 09:00 UTC 18:00 on the same day.
    EXPECT_EQ(ReminderDateTexts("en_US", "Asia/Tokyo").mediumDateAndTime(fires),
              u"Jan 1, 2027, 6:00\u202FPM");
}
