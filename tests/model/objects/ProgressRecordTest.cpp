/*
 * Checks the stored form of a progress card: the defaults for missing members, the limits applied
 * while reading, and what is written back. The tests use decoded() and encoded() and often close
 * the circle by reading the written object again and comparing whole records. The last part of
 * that circle matters because the record also retains the JSON it was read from, which has to
 * agree with fields changed later. Two further tests cover normalizedUnit(), fraction() and
 * usesWholeNumbers() without any JSON.
 */
#include "JsonTestSupport.h"
#include "model/objects/cards/FloatingProgress.h"

using namespace Qt::StringLiterals;

TEST(ProgressRecordTest, AnEmptyObjectTakesEveryDefault)
{
    // Taken before decoding, so that a missing addedAt can be shown to become the time of reading.
    const Date before = Date::now();
    const auto progress = decoded<FloatingProgress>("{}");
    EXPECT_FALSE(progress.id.isNull());
    EXPECT_EQ(progress.title, std::nullopt);
    EXPECT_EQ(progress.current, 0);
    EXPECT_EQ(progress.target, 100);
    EXPECT_EQ(progress.style, ProgressValueStyle::number);
    EXPECT_EQ(progress.unit, std::nullopt);
    EXPECT_EQ(progress.step, 1);
    EXPECT_EQ(progress.startingValue, 0);
    EXPECT_FALSE(progress.allowsNegative);
    EXPECT_TRUE(progress.showsCompletionBadge);
    EXPECT_TRUE(progress.celebratesCompletion);
    EXPECT_TRUE(progress.hapticsEnabled);
    EXPECT_EQ(progress.colorTheme, FloatingObjectColorTheme::followNote);
    EXPECT_GE(progress.addedAt, before);
    EXPECT_EQ(progress.width, 280);
    EXPECT_EQ(progress.x, 40);
    EXPECT_EQ(progress.y, 60);
    // The id and the date were generated during the read. If they were not written out, the second
    // read would make up others and the records would differ.
    EXPECT_EQ(decoded<FloatingProgress>(QJsonValue(encoded(progress))), progress);
}

TEST(ProgressRecordTest, EveryValueIsHeldToItsLimits)
{
    const auto read = [](const char *json) {
        return decoded<FloatingProgress>(json);
    };
    // Widths are held between 176 and 1200: 90 is raised and 5000 is cut, and neither falls back
    // to the default of 280.
    EXPECT_EQ(read(R"({"width": 90})").width, 176);
    EXPECT_EQ(read(R"({"width": 5000})").width, 1200);
    EXPECT_EQ(read(R"({"current": -5})").current, 0);
    EXPECT_EQ(read(R"({"current": -5, "allowsNegative": true})").current, -5)
        << "the bound follows allowsNegative wherever it stands";
    EXPECT_EQ(read(R"({"startingValue": -2e12, "allowsNegative": true})").startingValue,
              -999'999'999);
    EXPECT_EQ(read(R"({"current": 2e12})").current, 999'999'999);
    // A number that is too small and a value of the wrong type take different paths: 0 becomes 1,
    // while text gives the default of 100.
    EXPECT_EQ(read(R"({"target": 0})").target, 1);
    EXPECT_EQ(read(R"({"target": "ten"})").target, 100);
    // A negative step gives the default of 1, but a positive one that is too small is raised to
    // the minimum of 0.000001.
    EXPECT_EQ(read(R"({"step": -2})").step, 1);
    EXPECT_EQ(read(R"({"step": 1e-9})").step, 0.000001);
    EXPECT_EQ(read(R"({"style": "percent"})").style, ProgressValueStyle::number);
    EXPECT_EQ(read(R"({"style": "currency"})").style, ProgressValueStyle::currency);
    // The leading # is dropped and the digits are made upper case. Five digits are no colour, so
    // the member counts as absent.
    EXPECT_EQ(read(R"({"customColorHex": "#a1b2c3"})").customColorHex, QStringLiteral("A1B2C3"));
    EXPECT_EQ(read(R"({"customColorHex": "#a1b2c"})").customColorHex, std::nullopt);
    // Trimmed first and then cut to twelve characters: ten letters, a space and the p. Reading
    // does not capitalise, which normalizedUnit() does for the same words.
    EXPECT_EQ(read(R"({"unit": "  kilometres per hour "})").unit, QStringLiteral("kilometres p"));
    EXPECT_EQ(read(R"({"unit": "   "})").unit, std::nullopt);
    EXPECT_EQ(read(R"({"x": 5000000})").x, 1'000'000);
}

TEST(ProgressRecordTest, WritingLeavesOutAbsentOptionalsAndKeepsUnknownMembers)
{
    FloatingProgress progress;
    progress.id = QUuid::createUuid();
    progress.current = 3;
    progress.target = 10;
    progress.width = 300;
    progress.x = 12;
    progress.y = 24;
    progress.showsCompletionBadge = false;
    // A record from a newer program keeps what it does not know.
    progress.retained.asRead = jsonObject(R"({"futureMember": true})");
    // Both hold the same object because futureMember is the only member here and no field of the
    // record models it.
    progress.retained.unmodelled = progress.retained.asRead;
    const QJsonObject written = encoded(progress);
    EXPECT_FALSE(written.contains("title"));
    EXPECT_FALSE(written.contains("unit"));
    EXPECT_FALSE(written.contains("customColorHex"));
    EXPECT_TRUE(written.value("futureMember").toBool());
    EXPECT_EQ(decoded<FloatingProgress>(QJsonValue(written)), progress);
}

TEST(ProgressRecordTest, NormalizedUnitsCapitaliseOnlyPlainWords)
{
    // A capital is added to pages and to kilometres per hour. Short units such as kg, mph and fl
    // oz stay as typed, as do km/H with its own capital and a text that starts with a digit. Blank
    // and absent input both give no unit.
    const struct
    {
        std::optional<QString> typed;
        std::optional<QString> stored;
    } cases[] = {
        {u" pages "_s, u"Pages"_s},
        {u"km/H"_s, u"km/H"_s},
        {u"kg"_s, u"kg"_s},
        {u"mph"_s, u"mph"_s},
        {u"fl oz"_s, u"fl oz"_s},
        {u"3 laps"_s, u"3 laps"_s},
        {u"   "_s, std::nullopt},
        {std::nullopt, std::nullopt},
        {u"kilometres per hour"_s, u"Kilometres p"_s},
        // Twelve characters are twelve graphemes: a flag is one, never cut in half.
        {u"éclairs🇩🇪🇩🇪🇩🇪🇩🇪🇩🇪🇩🇪"_s, u"Éclairs🇩🇪🇩🇪🇩🇪🇩🇪🇩🇪"_s},
    };
    // In the flag case seven letters and six flags make thirteen graphemes, so one flag goes and
    // five stay. A flag is two code points, or four UTF-16 units, so counting either would cut
    // sooner.
    for (const auto &c : cases)
        EXPECT_EQ(FloatingProgress::normalizedUnit(c.typed), c.stored)
            << c.typed.value_or(u"(none)"_s).toStdString();
}

TEST(ProgressRecordTest, FractionAndWholeNumbers)
{
    FloatingProgress progress;
    progress.current = 150;
    progress.target = 100;
    // 150 / 100 is passed on as 1.5: the fraction has a floor of 0 but is not capped at 1.
    EXPECT_EQ(progress.fraction(), 1.5);
    EXPECT_TRUE(progress.usesWholeNumbers());
    progress.current = -20;
    EXPECT_EQ(progress.fraction(), 0);
    progress.current = 2.5;
    EXPECT_FALSE(progress.usesWholeNumbers());
    progress.target = 0;
    // A target of zero gives 0 instead of dividing by it.
    EXPECT_EQ(progress.fraction(), 0);
}

TEST(ProgressRecordTest, AWrittenRecordReadsBackEqual)
{
    // Members keep their form as read; a member that was missing is written once it differs
    // from what a reader would take for it, so every reader sees the same record.
    FloatingProgress progress = decoded<FloatingProgress>("{}");
    progress.current = 7.25;
    progress.target = 12;
    // Has to be written along with the negative startingValue, since a reader chooses the lower
    // bound from it.
    progress.allowsNegative = true;
    progress.startingValue = -3;
    progress.style = ProgressValueStyle::currency;
    progress.width = 300;
    QJsonObject written = encoded(progress);
    // The source was an empty object, so each of these members is new. The id and addedAt were not
    // set above but generated by the read, and they must be written as well.
    for (const char *key : {"id", "addedAt", "current", "target", "allowsNegative", "startingValue",
                            "style", "width"})
        EXPECT_TRUE(written.contains(QLatin1StringView(key))) << key;
    for (const char *key : {"title", "unit", "customColorHex"})
        EXPECT_FALSE(written.contains(QLatin1StringView(key))) << key;
    EXPECT_EQ(decoded<FloatingProgress>(QJsonValue(written)), progress);

    progress.title = u"Savings"_s;
    progress.unit = u"Pages"_s;
    progress.customColorHex = u"A1B2C3"_s;
    written = encoded(progress);
    EXPECT_EQ(written.value("customColorHex").toString(), u"A1B2C3"_s);
    EXPECT_EQ(decoded<FloatingProgress>(QJsonValue(written)), progress);
    // This record was read from JSON that has a title, unlike the first one. Clearing the field
    // must therefore also override the retained original, or the old title would come back on
    // writing.
    FloatingProgress reread = decoded<FloatingProgress>(QJsonValue(written));
    reread.title.reset();
    EXPECT_FALSE(encoded(reread).contains("title")) << "a title taken away leaves the file";
}
