/*
 * Checks the wording on small widget previews: clicker and countdown titles, the clicker's count
 * and goal line, and the header of a shortcut. Each test fills the optional fields of a
 * StructuredCardPreview and compares the text that WidgetMiniTexts derives from them, with the
 * fallbacks for unset or blank values.
 */
#include "model/previews/StructuredCardPreview.h"
#include "model/previews/minis/WidgetMiniTexts.h"

#include <gtest/gtest.h>

namespace {

StructuredCardPreview clicker(std::optional<qint64> count, std::optional<qint64> goal)
{
    StructuredCardPreview preview;
    preview.kind = StructuredCardPreview::Kind::clicker;
    preview.clickerCount = count;
    preview.clickerGoal = goal;
    return preview;
}

} // namespace

TEST(WidgetMiniTextsTest, ClickerAndCountdownTitlesAreTrimmedOrFallBack)
{
    StructuredCardPreview preview;
    EXPECT_EQ(WidgetMiniTexts::clickerTitle(preview), QStringLiteral("Clicker"));
    EXPECT_EQ(WidgetMiniTexts::countdownTitle(preview), QStringLiteral("Countdown"));
    // A title of nothing but white space falls back just like an unset one.
    preview.clickerTitle = QStringLiteral("  \n");
    preview.countdownTitle = QString();
    EXPECT_EQ(WidgetMiniTexts::clickerTitle(preview), QStringLiteral("Clicker"));
    EXPECT_EQ(WidgetMiniTexts::countdownTitle(preview), QStringLiteral("Countdown"));
    preview.clickerTitle = QStringLiteral("  Laps \n");
    preview.countdownTitle = QStringLiteral("\tTrip ");
    EXPECT_EQ(WidgetMiniTexts::clickerTitle(preview), QStringLiteral("Laps"));
    EXPECT_EQ(WidgetMiniTexts::countdownTitle(preview), QStringLiteral("Trip"));
}

TEST(WidgetMiniTextsTest, ClickerCountAndGoalLine)
{
    // A missing count is read as 0, so a goal of 5 gives "of 5", while goals of 0 and -2 are
    // already reached. A count equal to its goal is enough. Without a goal there is no line at
    // all.
    const struct
    {
        std::optional<qint64> count;
        std::optional<qint64> goal;
        // Negative counts are written with the minus sign U+2212, not the ASCII hyphen.
        QString countText;
        std::optional<QString> goalLine;
    } cases[] = {
        {7, 10, QStringLiteral("7"), QStringLiteral("of 10")},
        {10, 10, QStringLiteral("10"), QStringLiteral("Goal reached")},
        {12, 10, QStringLiteral("12"), QStringLiteral("Goal reached")},
        {std::nullopt, 5, QStringLiteral("0"), QStringLiteral("of 5")},
        {std::nullopt, 0, QStringLiteral("0"), QStringLiteral("Goal reached")},
        {std::nullopt, -2, QStringLiteral("0"), QStringLiteral("Goal reached")},
        {-3, std::nullopt, QString(QChar(0x2212)) + QStringLiteral("3"), std::nullopt},
        {4, 12345, QStringLiteral("4"), QStringLiteral("of 12345")},
    };
    for (const auto &c : cases) {
        const StructuredCardPreview preview = clicker(c.count, c.goal);
        EXPECT_EQ(WidgetMiniTexts::clickerCountText(preview), c.countText);
        EXPECT_EQ(WidgetMiniTexts::clickerGoalLine(preview), c.goalLine);
    }
}

TEST(WidgetMiniTextsTest, ShortcutHeaderNamesAndFolders)
{
    // Names are trimmed, and a blank or missing one falls back by binding: "Shortcut" when bound,
    // "Choose Shortcut…" when not. Folders are treated differently: an empty folder is dropped,
    // but one of two spaces is kept as it is.
    const struct
    {
        std::optional<QString> name;
        std::optional<QString> folder;
        bool bound;
        ShortcutHeaderTexts texts;
    } cases[] = {
        {QStringLiteral("   "), std::nullopt, true, {QStringLiteral("Shortcut"), std::nullopt, true}},
        {std::nullopt, std::nullopt, false,
         {QStringLiteral("Choose Shortcut…"), std::nullopt, false}},
        {QStringLiteral(" Backup "), QString(), false,
         {QStringLiteral("Backup"), std::nullopt, false}},
        {QStringLiteral("Backup"), QStringLiteral("  "), true,
         {QStringLiteral("Backup"), QStringLiteral("  "), true}},
    };
    for (const auto &c : cases) {
        StructuredCardPreview preview;
        preview.kind = StructuredCardPreview::Kind::shortcut;
        preview.shortcutName = c.name;
        preview.shortcutFolder = c.folder;
        preview.shortcutIsBound = c.bound;
        EXPECT_EQ(WidgetMiniTexts::shortcutHeaderTexts(preview), c.texts);
    }
}
