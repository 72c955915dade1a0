/*
 * Checks one Boolean flag each on clickers and reminders through the JSON reader and writer:
 * absent means on, only a stored false turns it off, and false survives writing.
 */
#include "model/note/NoteReminder.h"
#include "model/objects/cards/FloatingClicker.h"

#include <gtest/gtest.h>

namespace {

// The flags the notes store reads: off only when stored off, and written back as read.
TEST(ClickerAndReminderFlags, ReadTheirFlagsAndKeepThemOnWrite)
{
    // Both results are dereferenced directly, so each literal must be valid JSON that reads as a
    // clicker.
    const auto clicker = [](const char *json) {
        return Json<FloatingClicker>::read(*parseJsonDocument(QByteArray(json)));
    };
    EXPECT_TRUE(clicker("{}")->hapticsEnabled);
    EXPECT_FALSE(clicker(R"({"hapticsEnabled":false})")->hapticsEnabled);
    // The string is of the wrong type and is ignored, leaving the default.
    EXPECT_TRUE(clicker(R"({"hapticsEnabled":"no"})")->hapticsEnabled);
    EXPECT_EQ(Json<FloatingClicker>::write(*clicker(R"({"hapticsEnabled":false})"))
                  .toObject()
                  .value("hapticsEnabled"),
              QJsonValue(false));

    const auto reminder = [](const char *json) {
        return Json<NoteReminder>::read(*parseJsonDocument(QByteArray(json)));
    };
    const char *dated = R"({"id":"0A1B2C3D-0000-4000-8000-000000000011","nextFireDate":1})";
    EXPECT_TRUE(reminder(dated)->isEnabled);
    EXPECT_FALSE(reminder(R"({"nextFireDate":1,"isEnabled":false})")->isEnabled);
    // Only the flag is changed on this copy, so the last check shows that equality takes it into
    // account.
    NoteReminder silenced = *reminder(dated);
    silenced.isEnabled = false;
    EXPECT_EQ(Json<NoteReminder>::write(silenced).toObject().value("isEnabled"), QJsonValue(false));
    EXPECT_FALSE(silenced == *reminder(dated));
}

} // namespace
