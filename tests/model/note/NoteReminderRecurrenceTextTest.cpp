/*
 * Checks the wording of a recurrence, alone and after the word Repeats. The locale is passed in by
 * each call, so weekday names follow it and not the machine's default.
 */
#include "model/note/NoteReminderRecurrence.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Kind = NoteReminderRecurrence::Kind;

// Weekdays count from 1 for Sunday to 7 for Saturday, so 4, 2 reads Mon, Wed and 1, 7 reads Sun,
// Sat. All seven collapse to daily, an empty set gives an empty text, and a count of one has its
// own wording.
TEST(NoteReminderRecurrenceTextTest, SaysHowOftenItRepeats)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const struct
    {
        NoteReminderRecurrence recurrence;
        QString text;
    } cases[] = {
        {NoteReminderRecurrence::every(Kind::minutes, 1), u"every minute"_s},
        {NoteReminderRecurrence::every(Kind::minutes, 15), u"every 15 minutes"_s},
        {NoteReminderRecurrence::every(Kind::hours, 1), u"hourly"_s},
        {NoteReminderRecurrence::every(Kind::hours, 2), u"every 2 hours"_s},
        {NoteReminderRecurrence::every(Kind::days, 1), u"daily"_s},
        {NoteReminderRecurrence::every(Kind::days, 1000), u"every 1000 days"_s},
        {NoteReminderRecurrence::onWeekdays({4, 2}), u"Mon, Wed"_s},
        {NoteReminderRecurrence::onWeekdays({1, 7}), u"Sun, Sat"_s},
        {NoteReminderRecurrence::onWeekdays({1, 2, 3, 4, 5, 6, 7}), u"daily"_s},
        {NoteReminderRecurrence::onWeekdays({}), u""_s},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(entry.recurrence.displayText(english), entry.text);

    // Stored days are kept as they came: the text sorts them and skips what is no weekday.
    NoteReminderRecurrence stored;
    // The members are set directly so that the raw list reaches the text. Here 0 and 9 fall
    // outside 1 to 7 and the second 2 is dropped, which leaves 2 and 6.
    stored.kind = Kind::weekdays;
    stored.weekdays = {6, 0, 2, 9, 2};
    EXPECT_EQ(stored.displayText(english), u"Mon, Fri");
    EXPECT_EQ(NoteReminderRecurrence::onWeekdays({2}).displayText(QLocale(QLocale::German)),
              u"Mo.");
}

TEST(NoteReminderRecurrenceTextTest, RepeatsTextLeadsWithRepeats)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(NoteReminderRecurrence::every(NoteReminderRecurrence::Kind::days, 3)
                  .repeatsText(english),
              u"Repeats every 3 days");
    EXPECT_EQ(NoteReminderRecurrence::onWeekdays({4, 2}).repeatsText(english),
              u"Repeats Mon, Wed");
}
