/*
 * Checks how a reminder is read from and written to its stored JSON. Reading fills in absent
 * members: a new id, default sounds, a time of day taken from the fire date, or a fire date worked
 * out from the recurrence. When no date can be worked out, the reminder is parked in the distant
 * future and disabled. Writing leaves out empty optional members, and a full reminder must come
 * back unchanged.
 */
#include "JsonTestSupport.h"
#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderCalendar.h"

#include <QtCore/QHash>

TEST(NoteReminderStoredFormTest, ABareReminderReadsItsDefaultsAndWritesFiveKeys)
{
    // The unknown key is ignored. A missing id is made afresh at each read, so two reads of equal
    // data give different reminders.
    const NoteReminder bare = decoded<NoteReminder>(R"({"nextFireDate": 750000000, "odd": 1})");
    EXPECT_FALSE(bare.id.isNull());
    EXPECT_NE(bare.id, decoded<NoteReminder>(R"({"nextFireDate": 750000000})").id);
    EXPECT_TRUE(bare.isEnabled);
    EXPECT_EQ(bare.sound, ReminderSound::drop);
    EXPECT_EQ(bare.lastAudibleSound, ReminderSound::drop);
    EXPECT_EQ(bare.recurrenceTimeOfDay, std::nullopt);
    EXPECT_EQ(bare.lastFiredAt, std::nullopt);
    // A JSON object lists its keys in sorted order, hence the alphabetical expectation. Empty
    // optionals must leave no key behind, not even a null.
    EXPECT_EQ(encoded(bare).keys(),
              (QStringList{"id", "isEnabled", "lastAudibleSound", "nextFireDate", "sound"}));

    // Without a stored last audible sound, the current sound supplies it if it can be heard. The
    // value none cannot, so drop stands in.
    EXPECT_EQ(decoded<NoteReminder>(R"({"nextFireDate": 1, "sound": "none"})").lastAudibleSound,
              ReminderSound::drop);
    EXPECT_EQ(decoded<NoteReminder>(R"({"nextFireDate": 1, "sound": "meow"})").lastAudibleSound,
              ReminderSound::meow);
    // Unknown names and a value of the wrong type both fall back to drop without failing the read.
    for (const char *fixture : {R"({"nextFireDate": 1, "sound": "boop"})",
                                R"({"nextFireDate": 1, "sound": "ping"})",
                                R"({"nextFireDate": 1, "sound": 3})"})
        EXPECT_EQ(decoded<NoteReminder>(fixture).sound, ReminderSound::drop) << fixture;
    EXPECT_FALSE(Json<NoteReminder>::read(QJsonValue(4)));
}

TEST(NoteReminderStoredFormTest, EveryMemberRoundTripsAndHashesWithEquality)
{
    // Each member differs from its default, so one that is lost in either direction shows up in
    // the comparison with the original object. The half second checks that fractions of a date
    // survive.
    const QJsonObject full = jsonObject(
        R"({"id": "0A1B2C3D-0000-4000-8000-000000000011", "nextFireDate": 750000000,
            "recurrence": {"days": {"_0": 2}}, "isEnabled": false, "sound": "none",
            "lastAudibleSound": "moo", "recurrenceTimeOfDay": {"hour": 7, "minute": 30},
            "anchor": {"floatingImage": {"_0": "0A1B2C3D-0000-4000-8000-000000000012"}},
            "anchorTextPreview": "Photo", "inlineSourceText": "every other day",
            "lastFiredAt": 749000000.5})");
    const NoteReminder reminder = decoded<NoteReminder>(QJsonValue(full));
    EXPECT_EQ(reminder.recurrenceTimeOfDay, (ReminderTimeOfDay{7, 30}));
    EXPECT_EQ(reminder.lastFiredAt, Date(749000000.5));
    EXPECT_EQ(encoded(reminder), full);
    EXPECT_EQ(decoded<NoteReminder>(QJsonValue(full)), reminder);
    EXPECT_EQ(qHash(decoded<NoteReminder>(QJsonValue(full))), qHash(reminder));

    // Changing one member must change both equality and hash, which shows that the last firing
    // takes part in each.
    NoteReminder fired = reminder;
    fired.lastFiredAt = Date(749000001);
    EXPECT_NE(fired, reminder);
    EXPECT_NE(qHash(fired), qHash(reminder));
    NoteReminder otherDays = reminder;
    otherDays.recurrence = NoteReminderRecurrence::onWeekdays({4, 2});
    // Equal sets of days must hash alike whatever their order or duplicates, as 4, 2 and 2, 4, 4
    // do here.
    EXPECT_EQ(qHash(*otherDays.recurrence),
              qHash(NoteReminderRecurrence::onWeekdays({2, 4, 4})));
    EXPECT_NE(qHash(otherDays), qHash(reminder));
}

TEST(NoteReminderStoredFormTest, ATimeOfDayComesFromTheFireDateOfRepeatingReminders)
{
    // The fire date is built in the current calendar, the one the expected 18:45 refers to, so the
    // test holds in any time zone.
    const ReminderCalendar &calendar = ReminderCalendar::current();
    const Date fireDate = calendar.date(2027, 1, 4, 18, 45).value();
    // Fixed notation with no decimals writes out the whole seconds. The default format keeps six
    // significant digits and would shift the date.
    const QString stored = QString::number(fireDate.secondsSinceReference(), 'f', 0);
    const NoteReminder repeating = decoded<NoteReminder>(
        QString(R"({"nextFireDate": %1, "recurrence": {"hours": {"_0": 1}}})").arg(stored)
            .toUtf8().constData());
    EXPECT_EQ(repeating.recurrenceTimeOfDay, (ReminderTimeOfDay{18, 45}));
    const NoteReminder once =
        decoded<NoteReminder>(QString(R"({"nextFireDate": %1})").arg(stored).toUtf8().constData());
    EXPECT_EQ(once.recurrenceTimeOfDay, std::nullopt);
}

TEST(NoteReminderStoredFormTest, AMissingDateIsWorkedOutOrPausesTheReminder)
{
    // Taken before decoding, so the computed date can be required to lie after it.
    const Date before = Date::now();
    const NoteReminder daily = decoded<NoteReminder>(
        R"({"recurrence": {"days": {"_0": 1}}, "recurrenceTimeOfDay": {"hour": 7},
            "isEnabled": false})");
    const ReminderCalendar::Fields at = ReminderCalendar::current().fields(daily.nextFireDate);
    EXPECT_EQ(at.hour, 7);
    EXPECT_EQ(at.minute, 0);
    EXPECT_GT(daily.nextFireDate, before);
    // The next 7:00 is about a day away at most; two days leave room for a clock change.
    EXPECT_LE(daily.nextFireDate.secondsSince(before), 2 * 86400);
    EXPECT_FALSE(daily.isEnabled) << "the stored flag stands";

    // None of these gives a date to work with: minute and hour steps, a day step without a time of
    // day, and an unreadable date with no recurrence. A stored time of day is still kept, with its
    // minute left empty.
    const struct
    {
        const char *fixture;
        std::optional<ReminderTimeOfDay> timeOfDay;
    } paused[] = {
        {R"({"recurrence": {"minutes": {"_0": 5}}, "recurrenceTimeOfDay": {"hour": 7}})",
         ReminderTimeOfDay{7, std::nullopt}},
        {R"({"recurrence": {"hours": {"_0": 2}}})", std::nullopt},
        {R"({"recurrence": {"days": {"_0": 2}}})", std::nullopt},
        {R"({"nextFireDate": "soon"})", std::nullopt},
    };
    for (const auto &c : paused) {
        SCOPED_TRACE(c.fixture);
        const NoteReminder reminder = decoded<NoteReminder>(c.fixture);
        EXPECT_EQ(reminder.nextFireDate, Date::distantFuture());
        EXPECT_FALSE(reminder.isEnabled);
        EXPECT_EQ(reminder.recurrenceTimeOfDay, c.timeOfDay);
    }
}
