/*
 * Checks how the custom colour text and the theme of a floating object become one colour, and how
 * themes are stored as JSON. Text is normalised first; usable text beats the theme, unusable text
 * falls through to it. followNote has no colour of its own, so only the variant with a fallback
 * gives one there.
 */
#include "model/objects/FloatingObjectColorTheme.h"

#include <gtest/gtest.h>

TEST(FloatingObjectColorThemeTest, CustomColourTextNormalises)
{
    const struct
    {
        // The cases fit whitespace being trimmed before the # signs: in "# AB12CD" the space
        // behind the # survives and makes seven characters, so the text is refused, not repaired.
        std::optional<QString> text;
        std::optional<QString> expected;
    } cases[] = {
        {QStringLiteral(" #ab12cd \n"), QStringLiteral("AB12CD")},
        {QStringLiteral("##ab12cd##"), QStringLiteral("AB12CD")},
        {QStringLiteral("AB12CD"), QStringLiteral("AB12CD")},
        {QStringLiteral("AB12C"), std::nullopt},
        {QStringLiteral("AB12CDE"), std::nullopt},
        {QStringLiteral("AB 12CD"), std::nullopt},
        {QStringLiteral("AB#12CD"), std::nullopt},
        {QStringLiteral("ABCDEG"), std::nullopt},
        {QStringLiteral("# AB12CD"), std::nullopt},
        {QString(), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normalizedFloatingObjectHex(c.text), c.expected)
            << c.text.value_or("(none)").toStdString();
}

TEST(FloatingObjectColorThemeTest, CustomColourWinsOverTheTheme)
{
    using namespace FloatingObjectColors;
    // The hex pairs ff, 80 and 00 are the bytes 255, 128 and 0.
    EXPECT_EQ(resolvedColor(QStringLiteral("#ff8000"), FloatingObjectColorTheme::violet),
              Rgb::fromBytes(255, 128, 0));
    EXPECT_EQ(resolvedColor(QStringLiteral("nope"), FloatingObjectColorTheme::violet),
              (Rgb{0.57, 0.39, 0.88}));
    EXPECT_EQ(resolvedColor(std::nullopt, FloatingObjectColorTheme::followNote), std::nullopt);
    const Rgb noteColour{0.1, 0.2, 0.3};
    EXPECT_EQ(
        resolvedColorOrFallback(std::nullopt, noteColour, FloatingObjectColorTheme::followNote),
        noteColour);
    EXPECT_EQ(resolvedColorOrFallback(std::nullopt, noteColour, FloatingObjectColorTheme::teal),
              (Rgb{0.12, 0.66, 0.66}));
}

TEST(FloatingObjectColorThemeTest, StoredValuesMatchExactly)
{
    QStringList stored;
    for (const FloatingObjectColorTheme theme : Enums::allCases<FloatingObjectColorTheme>()) {
        const auto written = Json<FloatingObjectColorTheme>::write(theme);
        stored.append(written.toString());
        EXPECT_EQ(Json<FloatingObjectColorTheme>::read(written), theme);
    }
    // These strings are what saved records hold, so renaming one makes old records fall back to
    // followNote.
    EXPECT_EQ(stored, QStringList({"followNote", "blue", "teal", "green", "amber", "rose", "violet",
                                   "graphite"}));
    EXPECT_FALSE(Json<FloatingObjectColorTheme>::read(QStringLiteral("Blue")));
    EXPECT_FALSE(Json<FloatingObjectColorTheme>::read(QJsonValue(1)));
    EXPECT_EQ(Enums::label(FloatingObjectColorTheme::followNote), QStringLiteral("Match Note"));
}
