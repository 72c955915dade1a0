/*
 * Checks the clicker record: its defaults, its limits, which members it writes, its equality and
 * the way its numbers are shown. Most tests pass JSON through decoded() and encoded(), so a value
 * is judged as it stands after reading and again after writing. Only the last test touches the
 * default locale, and it sets the C locale when done.
 */
#include "JsonTestSupport.h"
#include "model/objects/cards/FloatingClicker.h"

#include <QtCore/QLocale>
#include <limits>

TEST(ClickerRecordTest, AnEmptyObjectTakesEveryDefault)
{
    // Taken before reading, so that a time made up during the read cannot be earlier.
    const Date before = Date::now();
    const auto clicker = decoded<FloatingClicker>("{}");
    EXPECT_EQ(clicker.colorTheme, FloatingObjectColorTheme::followNote);
    EXPECT_EQ(clicker.customColorHex, std::nullopt);
    EXPECT_FALSE(clicker.id.isNull());
    EXPECT_EQ(clicker.title, std::nullopt);
    EXPECT_EQ(clicker.count, 0);
    EXPECT_EQ(clicker.step, 1);
    EXPECT_EQ(clicker.startingValue, 0);
    EXPECT_EQ(clicker.goal, std::nullopt);
    EXPECT_TRUE(clicker.tapIncreases);
    EXPECT_TRUE(clicker.hapticsEnabled);
    EXPECT_GE(clicker.addedAt, before);
    EXPECT_EQ(clicker.scale, 1);
    EXPECT_EQ(clicker.x, 40);
    EXPECT_EQ(clicker.y, 60);

    // The identifier and the time of reading are made up once and then kept.
    const auto again = decoded<FloatingClicker>(QJsonValue(encoded(clicker)));
    // The JSON held neither member, yet both must be written out. If they were not, every load
    // would give the clicker a new identity and time.
    EXPECT_EQ(again.id, clicker.id);
    EXPECT_EQ(again.addedAt, clicker.addedAt);
    // Optional members without a value are left out altogether, not written as null.
    EXPECT_FALSE(encoded(clicker).contains("goal"));
    EXPECT_FALSE(encoded(clicker).contains("title"));
}

TEST(ClickerRecordTest, AMadeClickerWritesEveryMemberAndAReadOneOnlyWhatChanged)
{
    // A record built in code writes all its members, even those at their defaults. Only the
    // optional title, goal and custom colour are missing, as they hold no value.
    FloatingClicker made;
    made.id = QUuid::createUuid();
    made.addedAt = Date::now();
    QStringList keys = encoded(made).keys();
    keys.sort();
    EXPECT_EQ(keys, QStringList({"addedAt", "colorTheme", "count", "hapticsEnabled", "id",
                                 "scale", "startingValue", "step", "tapIncreases", "x", "y"}));

    // A record that was read writes the members it came with, plus what changed since. So x stays
    // although 40 is its default, count joins at 2, and step or scale, absent and untouched, are
    // not added.
    auto read = decoded<FloatingClicker>(R"({"id": "4D3E2F1A-6B5C-4D7E-9F8A-0B1C2D3E4F5A",
                                             "addedAt": 1, "x": 40, "y": 80})");
    read.count = 2;
    keys = encoded(read).keys();
    keys.sort();
    EXPECT_EQ(keys, QStringList({"addedAt", "count", "id", "x", "y"}));
}

TEST(ClickerRecordTest, EveryNumberIsHeldToItsLimits)
{
    const auto read = [](const char *json) {
        return decoded<FloatingClicker>(json);
    };
    // A number out of range moves to the nearest limit: step to 1 or 1,000,000, scale to 0.75 or
    // 3. A value of the wrong type takes the default instead, so the scale "big" gives 1. For
    // goal, 0 becomes 1 while null means no goal.
    EXPECT_EQ(read(R"({"step": 0})").step, 1);
    EXPECT_EQ(read(R"({"step": -7})").step, 1);
    EXPECT_EQ(read(R"({"step": 5000000})").step, 1'000'000);
    EXPECT_EQ(read(R"({"count": 2000000000})").count, 999'999'999);
    EXPECT_EQ(read(R"({"count": -2000000000})").count, -999'999'999);
    EXPECT_EQ(read(R"({"startingValue": -2000000000})").startingValue, -999'999'999);
    EXPECT_EQ(read(R"({"goal": 0})").goal, 1);
    EXPECT_EQ(read(R"({"goal": null})").goal, std::nullopt);
    EXPECT_EQ(read(R"({"scale": 0.2})").scale, 0.75);
    EXPECT_EQ(read(R"({"scale": 9})").scale, 3);
    EXPECT_EQ(read(R"({"scale": "big"})").scale, 1);
    EXPECT_EQ(read(R"({"x": -5000000})").x, -1'000'000);
    EXPECT_EQ(read(R"({"y": "abc"})").y, 60);
    EXPECT_EQ(read(R"({"colorTheme": "purple"})").colorTheme, FloatingObjectColorTheme::followNote);
    // Spaces and the leading # are dropped and letters made capital. Five digits are no colour, so
    // the member reads as absent.
    EXPECT_EQ(read(R"({"customColorHex": " #a1b2c3 "})").customColorHex, QStringLiteral("A1B2C3"));
    EXPECT_EQ(read(R"({"customColorHex": "A1B2C"})").customColorHex, std::nullopt);
    EXPECT_TRUE(read(R"({"tapIncreases": "no"})").tapIncreases);

    // One character over the limit of 60, so exactly the last one is cut.
    const QString long61 = QString(61, u'a');
    const auto titled =
        decoded<FloatingClicker>(QJsonValue(QJsonObject{{QStringLiteral("title"), long61}}));
    EXPECT_EQ(titled.title, QString(60, u'a'));
    const auto empty = read(R"({"title": ""})");
    // An optional holding an empty string equals QString(), but an optional without a value does
    // not, so this tells the two apart.
    EXPECT_EQ(empty.title, QString());
    EXPECT_EQ(encoded(empty).value("title"), QJsonValue(QString())) << "empty is not absent";

    // The limited number is what gets written, not the 2,000,000,000 that was read.
    EXPECT_EQ(encoded(read(R"({"count": 2000000000})")).value("count"), QJsonValue(999'999'999));
}

TEST(ClickerRecordTest, EqualityComparesEveryMember)
{
    const auto clicker = decoded<FloatingClicker>(R"({"count": 3, "goal": 10})");
    FloatingClicker other = clicker;
    EXPECT_EQ(other, clicker);
    other.hapticsEnabled = false;
    EXPECT_NE(other, clicker) << "toggling the haptics flag alone is a change";
    other = clicker;
    // Comparison follows the floating-point rule for NaN, so such a record differs even from
    // itself. heldScale() turns NaN into the default 1, which keeps the value out of records that
    // pass through it.
    other.scale = std::numeric_limits<double>::quiet_NaN();
    EXPECT_NE(other, other) << "a NaN equals nothing";
    EXPECT_EQ(FloatingClicker::heldScale(other.scale), 1);
}

TEST(ClickerRecordTest, NumbersReadWithTheTypographicMinus)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The sign expected is U+2212, not the ASCII hyphen, and the grouping follows the default
    // locale: a comma here, a dot in German below.
    EXPECT_EQ(formattedClickerNumber(-1234), QStringLiteral("\u22121,234"));
    EXPECT_EQ(formattedClickerNumber(0), QStringLiteral("0"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(formattedClickerNumber(12345), QStringLiteral("12.345"));
    // No fixture restores the locale in this test, so without this line German would stay the
    // default for whatever runs next in the process.
    QLocale::setDefault(QLocale::c());
}
