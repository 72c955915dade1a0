/*
 * Checks the one-line caption that a list of reminders gets. The fixture passes a fixed present
 * moment and fixed locale and zone texts to the static caption function, so results depend on
 * neither the clock nor the machine. Each test builds reminders with a date, an enabled flag and a
 * recurrence, then compares the whole caption.
 */
#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderDateTexts.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Date utcDate(int day, int hour, int minute = 0)
{
    return Date::fromQDateTime(
        QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone::utc()));
}

// Tuesday 10 March 2026, noon.
const Date captionNow = utcDate(10, 12);

NoteReminder firing(Date date, bool enabled = true,
                    std::optional<NoteReminderRecurrence> recurrence = std::nullopt)
{
    NoteReminder reminder;
    reminder.nextFireDate = date;
    reminder.isEnabled = enabled;
    reminder.recurrence = std::move(recurrence);
    return reminder;
}

class NoteReminderListCaptionTest : public ::testing::Test
{
protected:
    std::optional<QString> caption(const QList<NoteReminder> &reminders) const
    {
        return NoteReminder::listCaption(reminders, captionNow, texts);
    }
    // Expected times come from the same formatter as the caption, so a locale's choice of space
    // before AM or PM cannot break the comparisons.
    QString at(const QString &day, Date date) const { return day + u" at " + texts.time(date); }

    const ReminderDateTexts texts{"en_US", "UTC"};
};

} // namespace

TEST_F(NoteReminderListCaptionTest, NamesTheEarliestEnabledReminder)
{
    const Date today = utcDate(10, 17), tomorrow = utcDate(11, 9), later = utcDate(13, 8),
               overdue = utcDate(8, 8);
    // Pins the formatter itself once. The space before PM may be a narrow no-break space, U+202F,
    // or a plain one depending on the locale data, so both are stripped.
    EXPECT_EQ(texts.time(today).remove(QChar(0x202F)).remove(u' '), u"5:00PM");

    EXPECT_EQ(caption({firing(today)}), at(u"Today"_s, today));
    EXPECT_EQ(caption({firing(tomorrow)}), at(u"Tomorrow"_s, tomorrow));
    EXPECT_EQ(caption({firing(later)}), at(u"Fri, Mar 13"_s, later));
    EXPECT_EQ(caption({firing(overdue)}), at(u"Sun, Mar 8"_s, overdue));
    // A silenced earlier one does not count.
    EXPECT_EQ(caption({firing(today, false), firing(tomorrow)}), at(u"Tomorrow"_s, tomorrow));
}

TEST_F(NoteReminderListCaptionTest, AddsTheRepetitionAndTheOthers)
{
    const Date tomorrow = utcDate(11, 9), later = utcDate(13, 8);
    const auto daily = NoteReminderRecurrence::every(NoteReminderRecurrence::Kind::days, 1);
    const auto hours = NoteReminderRecurrence::every(NoteReminderRecurrence::Kind::hours, 2);

    EXPECT_EQ(caption({firing(tomorrow, true, daily)}),
              at(u"Tomorrow"_s, tomorrow) + u" · Repeats daily");
    // Tomorrow leads although it is second in the list. The two enabled later ones make +2, the
    // silenced one is not counted, and the two-hour repetition goes unmentioned because it belongs
    // to a reminder that does not lead.
    EXPECT_EQ(caption({firing(later, true, hours), firing(tomorrow), firing(later),
                       firing(later, false)}),
              at(u"Tomorrow"_s, tomorrow) + u" · +2 more");
    EXPECT_EQ(caption({firing(later), firing(tomorrow, true, hours)}),
              at(u"Tomorrow"_s, tomorrow) + u" · Repeats every 2 hours · +1 more");
}

TEST_F(NoteReminderListCaptionTest, SilencedOrNone)
{
    EXPECT_EQ(caption({}), std::nullopt);
    // Having reminders that are all silenced gives a text, while having none gives no caption.
    EXPECT_EQ(caption({firing(utcDate(11, 9), false), firing(utcDate(12, 9), false)}),
              u"Reminders silenced"_s);
}
