/*
 * Checks the stored countdown record and the two ways its remaining time is shown. Reading fills
 * in defaults and holds values to their limits, and writing must bring back an equal record. The
 * display splits the seconds between a given now and the target into days, hours, minutes and
 * seconds, with a separate done state. The text tests turn dates and durations into words for a
 * named locale and time zone. Where a time can be passed in, it is fixed, so those results do not
 * depend on the clock.
 */
#include "JsonTestSupport.h"
#include "model/objects/cards/CardTimeTexts.h"
#include "model/objects/cards/CountdownDisplay.h"
#include "model/objects/cards/FloatingCountdown.h"

#include <limits>

TEST(CountdownRecordTest, AnEmptyObjectTakesEveryDefault)
{
    const Date before = Date::now();
    const auto countdown = decoded<FloatingCountdown>("{}");
    EXPECT_EQ(countdown.colorTheme, FloatingObjectColorTheme::followNote);
    EXPECT_EQ(countdown.customColorHex, std::nullopt);
    EXPECT_FALSE(countdown.id.isNull());
    EXPECT_EQ(countdown.title, std::nullopt);
    EXPECT_GE(countdown.addedAt, before);
    // A missing target copies `addedAt`, so such a countdown has already ended when it is read.
    EXPECT_EQ(countdown.targetDate, countdown.addedAt) << "done at once";
    EXPECT_EQ(countdown.finishSound, ReminderSound::none);
    EXPECT_TRUE(countdown.showsSeconds);
    EXPECT_EQ(countdown.scale, 1);
    EXPECT_EQ(countdown.x, 40);
    EXPECT_EQ(countdown.y, 60);

    // What was made up on reading is written and then kept.
    const QJsonObject written = encoded(countdown);
    EXPECT_FALSE(written.contains("title"));
    EXPECT_FALSE(written.contains("customColorHex"));
    EXPECT_EQ(decoded<FloatingCountdown>(QJsonValue(written)), countdown);
}

TEST(CountdownRecordTest, EveryValueIsHeldToItsLimits)
{
    const auto read = [](const char *json) {
        return decoded<FloatingCountdown>(json);
    };
    // A scale out of range moves to the nearer limit, 0.75 or 3, while text in its place gives the
    // default of 1.
    EXPECT_EQ(read(R"({"scale": 0.2})").scale, 0.75);
    EXPECT_EQ(read(R"({"scale": 9})").scale, 3);
    EXPECT_EQ(read(R"({"scale": "big"})").scale, 1);
    EXPECT_EQ(read(R"({"x": -5000000})").x, -1'000'000);
    EXPECT_EQ(read(R"({"y": "abc"})").y, 60);
    // Whitespace and the # are removed and letters raised. Five digits or letters beyond F leave
    // no colour, not a repaired one.
    EXPECT_EQ(read(R"({"customColorHex": " #a1b2c3 "})").customColorHex, QStringLiteral("A1B2C3"));
    EXPECT_EQ(read(R"({"customColorHex": "#A1B2C"})").customColorHex, std::nullopt);
    EXPECT_EQ(read(R"({"customColorHex": "GHIJKL"})").customColorHex, std::nullopt);
    EXPECT_FALSE(encoded(read(R"({"customColorHex": null})")).contains("customColorHex"));
    // The two fallbacks differ: unknown text still means a sound was wanted and gives drop, a
    // non-text value gives none.
    EXPECT_EQ(read(R"({"finishSound": "ping"})").finishSound, ReminderSound::drop);
    EXPECT_EQ(read(R"({"finishSound": 5})").finishSound, ReminderSound::none);
    EXPECT_EQ(read(R"({"colorTheme": "purple"})").colorTheme, FloatingObjectColorTheme::followNote);
    EXPECT_EQ(read(R"({"title": ""})").title, QString()) << "stored as read";
    EXPECT_FALSE(read(R"({"showsSeconds": false})").showsSeconds);

    // Dates beyond about 101,000 years: the target is the card's addedAt, addedAt is now.
    EXPECT_EQ(read(R"({"targetDate": 4e12, "addedAt": 20})").targetDate, Date(20));
    EXPECT_EQ(read(R"({"targetDate": "soon", "addedAt": 20})").targetDate, Date(20));
    EXPECT_EQ(read(R"({"targetDate": 5000.5, "addedAt": 20})").targetDate, Date(5000.5));
    const Date before = Date::now();
    // Each date is judged separately: the unusable `addedAt` becomes now, and the valid target of
    // 30 stays although it is earlier.
    const auto farAdded = read(R"({"targetDate": 30, "addedAt": -4e12})");
    EXPECT_GE(farAdded.addedAt, before);
    EXPECT_EQ(farAdded.targetDate, Date(30));
}

TEST(CountdownRecordTest, EqualityComparesEveryMember)
{
    const auto countdown = decoded<FloatingCountdown>(R"({"targetDate": 100, "addedAt": 1})");
    FloatingCountdown other = countdown;
    EXPECT_EQ(other, countdown);
    // Doubles are compared without tolerance, so even a tiny change of scale makes the records
    // differ.
    other.scale = 1.0000001;
    EXPECT_NE(other, countdown);
    other = countdown;
    // NaN is unequal to itself, so a record that holds one does not even equal itself.
    other.x = std::numeric_limits<double>::quiet_NaN();
    EXPECT_NE(other, other);
}

TEST(CountdownRecordTest, TheDisplaySplitsTheTimeLeftRoundingDown)
{
    const Date now(1000);
    const auto at = [&](double secondsLeft) {
        return CountdownDisplay::forTarget(now.addingSeconds(secondsLeft), now);
    };
    // 90,061.7 seconds are 86,400 + 3,600 + 60 + 1.7, hence one of each unit with the fraction
    // dropped. Rounding up turns the leftover second into another minute.
    EXPECT_EQ(at(90'061.7), CountdownDisplay::runningFor(1, 1, 1, 1));
    EXPECT_EQ(at(90'061.7).roundedUpToMinute(), CountdownDisplay::runningFor(1, 1, 2, 0));
    // The fraction is dropped before rounding up, so no second is left to raise the minute. This
    // is still a running display, unlike exactly 0 below.
    EXPECT_EQ(at(0.4), CountdownDisplay::runningFor(0, 0, 0, 0));
    EXPECT_EQ(at(0.4).roundedUpToMinute(), CountdownDisplay::runningFor(0, 0, 0, 0))
        << "0 minutes only in the last second";
    EXPECT_EQ(at(1.2).roundedUpToMinute(), CountdownDisplay::runningFor(0, 0, 1, 0));
    EXPECT_EQ(at(0), CountdownDisplay::done());
    EXPECT_EQ(at(-5), CountdownDisplay::done());
    EXPECT_EQ(at(std::numeric_limits<double>::quiet_NaN()), CountdownDisplay::done());
    EXPECT_EQ(at(86'400), CountdownDisplay::runningFor(1, 0, 0, 0));
    EXPECT_EQ(at(86'400).roundedUpToMinute(), CountdownDisplay::runningFor(1, 0, 0, 0));
    EXPECT_EQ(at(3'601).roundedUpToMinute(), CountdownDisplay::runningFor(0, 1, 1, 0));
    EXPECT_EQ(CountdownDisplay::done().roundedUpToMinute(), CountdownDisplay::done());
    // The remaining time is capped at 3.2e12 seconds, about 37 million days, before it is split;
    // 1e300 would not fit a 64-bit integer.
    EXPECT_EQ(at(1e300).running->days, qint64(3.2e12) / 86'400) << "held to 101,000 years";

    EXPECT_EQ(CountdownDisplay::done().tickCadence(true), 60);
    // Showing seconds asks for ten times as many ticks as hiding them.
    EXPECT_EQ(at(10).tickCadence(true), 0.1);
    EXPECT_EQ(at(10).tickCadence(false), 1);
}

TEST(CountdownRecordTest, DatesAndTimeLeftReadInTheLocale)
{
    // 2024-06-03 09:05 UTC.
    const Date target = Date::fromUnixSeconds(1717405500);
    // Locale and zone are named explicitly so that the machine's settings cannot change the texts.
    const CardTimeTexts english("en_US", "UTC");
    // The gap before AM is a narrow no-break space; an ordinary space would fail here.
    EXPECT_EQ(english.targetDate(target, false), QStringLiteral("Jun 3, 9:05\u202FAM"));
    EXPECT_EQ(english.targetDate(target, true), QStringLiteral("Jun 3"));
    // The odd second is left out once days, hours and minutes are filled; in the next line the
    // empty minutes are skipped and the seconds appear.
    EXPECT_EQ(english.timeLeft(90'061.7), QStringLiteral("1 day, 1 hour, 1 minute"));
    EXPECT_EQ(english.timeLeft(3'605), QStringLiteral("1 hour, 5 seconds"));
    EXPECT_EQ(english.timeLeft(0.4), QStringLiteral("0 seconds"));
    EXPECT_EQ(english.minutes(1500), QStringLiteral("25 min"));
    EXPECT_EQ(english.minutes(89), QStringLiteral("1 min"));

    // Berlin is two hours ahead of UTC in June, so 9:05 reads 11:05.
    const CardTimeTexts german("de_DE", "Europe/Berlin");
    EXPECT_EQ(german.targetDate(target, false), QStringLiteral("3. Juni, 11:05"));
    EXPECT_EQ(german.targetDate(target, true), QStringLiteral("3. Juni"));
    EXPECT_EQ(german.timeLeft(2 * 86'400 + 120), QStringLiteral("2 Tage, 2 Minuten"));
}
