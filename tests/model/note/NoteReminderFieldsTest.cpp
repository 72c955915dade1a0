/*
 * Decodes small JSON fixtures into reminders and checks what absent, malformed and unknown members
 * turn into. A faulty member falls back to a default instead of failing the whole reminder.
 */
#include "JsonTestSupport.h"
#include "model/note/NoteReminder.h"

#include <QtCore/QJsonArray>

TEST(NoteReminderFieldsTest, DatesSoundsAndRecurrencesRead)
{
    const NoteReminder bare = decoded<NoteReminder>(R"({"nextFireDate": 750000000})");
    EXPECT_EQ(bare.nextFireDate, Date(750000000));
    EXPECT_EQ(bare.sound, ReminderSound::drop);
    EXPECT_EQ(bare.recurrence, std::nullopt);
    EXPECT_EQ(decoded<NoteReminder>(R"({"sound": 5})").nextFireDate, Date::distantFuture());

    const NoteReminder weekly = decoded<NoteReminder>(
        R"({"nextFireDate": 1, "sound": "meow", "recurrence": {"weekdays": {"_0": [4, 2, 2]}}})");
    EXPECT_EQ(weekly.sound, ReminderSound::meow);
    // The stored days 4, 2, 2 lose their order and the duplicate on reading, so they equal the set
    // 2, 4 and are written back as that.
    EXPECT_EQ(weekly.recurrence, NoteReminderRecurrence::onWeekdays({2, 4}));
    EXPECT_EQ(Json<NoteReminderRecurrence>::write(*weekly.recurrence),
              jsonValue(R"({"weekdays": {"_0": [2, 4]}})"));

    EXPECT_EQ(decoded<NoteReminder>(R"({"recurrence": {"hours": {"_0": 3}}})").recurrence,
              NoteReminderRecurrence::every(NoteReminderRecurrence::Kind::hours, 3));
    // Read on its own, an unknown case is an error; inside a reminder the same value becomes no
    // recurrence.
    const auto unknownCase = Json<NoteReminderRecurrence>::read(jsonValue(R"({"yearly": {}})"));
    ASSERT_FALSE(unknownCase);
    EXPECT_TRUE(unknownCase.error().message.contains(u"no recognized case key"));
    EXPECT_EQ(decoded<NoteReminder>(R"({"recurrence": {"yearly": {}}})").recurrence, std::nullopt);
}
