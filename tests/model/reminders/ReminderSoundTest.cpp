/*
 * Reads reminder sounds from JSON and orders them for menus. A string that names no current sound
 * still gives a playable one, while a value of another type is an error.
 */
#include "JsonTestSupport.h"
#include "model/reminders/ReminderSound.h"

#include <QtCore/QLocale>

TEST(ReminderSoundTest, RetiredAndUnknownNamesPlayTheDrop)
{
    const struct
    {
        QJsonValue json;
        std::optional<ReminderSound> sound;
    } cases[] = {
        {QStringLiteral("moo"), ReminderSound::moo},
        {QStringLiteral("none"), ReminderSound::none},
        {QStringLiteral("ping"), ReminderSound::drop},
        {QStringLiteral("boop"), ReminderSound::drop},
        {QStringLiteral("marimba"), ReminderSound::drop},
        {5, std::nullopt},
        {QJsonValue::Null, std::nullopt},
    };
    for (const auto &c : cases) {
        // The result is reduced to an optional, so a failed read compares equal to an empty
        // expectation.
        const auto read = Json<ReminderSound>::read(c.json);
        EXPECT_EQ(read ? std::optional(*read) : std::nullopt, c.sound)
            << c.json.toVariant().toString().toStdString();
    }
    EXPECT_EQ(Json<ReminderSound>::write(ReminderSound::drop), QJsonValue(QStringLiteral("drop")));
}

TEST(ReminderSoundTest, MenusListNoneFirstThenTheNamesInOrder)
{
    using S = ReminderSound;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QList<S> all = Enums::allCases<S>();
    // The shown name differs from the stored one, "drop". A stored "marimba" gives the same sound
    // only because it is unknown.
    EXPECT_EQ(ReminderSounds::displayName(S::drop), QStringLiteral("Marimba"));
    EXPECT_EQ(ReminderSounds::menuOrder(all, english),
              (QList<S>{S::none, S::bark, S::drop, S::meow, S::moo}));
    // None stays first wherever it starts; the rest does not depend on the given order.
    EXPECT_EQ(ReminderSounds::menuOrder({S::moo, S::meow, S::none, S::drop, S::bark}, english),
              (QList<S>{S::none, S::bark, S::drop, S::meow, S::moo}));
    // Repeated entries stay, and silence is not added when the input lacks it.
    EXPECT_EQ(ReminderSounds::menuOrder({S::moo, S::moo, S::bark}, english),
              (QList<S>{S::bark, S::moo, S::moo}));
}
