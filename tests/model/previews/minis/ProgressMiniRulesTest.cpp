/*
 * Checks the arithmetic and wording behind the progress mini. An amount is chosen from drag,
 * commit or preview, divided by a denominator that is never zero here, and shown as a bar
 * fraction, a percentage and a localised text. Scrubbing goes the other way, from a position on
 * the bar to an amount snapped to the step. Missing, non-finite and huge inputs are covered along
 * the way, since each must still give something that can be drawn.
 */
#include "model/previews/StructuredCardPreview.h"
#include "model/previews/minis/ProgressMiniRules.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

// Fixed, so that digit grouping and the dollar sign don't depend on the machine's own locale.
const QLocale progressEnglish(QLocale::English, QLocale::UnitedStates);
constexpr double progressNotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double progressEndless = std::numeric_limits<double>::infinity();

// Current and target are optional because absent and 0 differ: no target gives a denominator of 1,
// while a target of 0 gives 0.000001.
StructuredCardPreview progressPreview(std::optional<double> current, std::optional<double> target,
                               double step = 1)
{
    StructuredCardPreview preview;
    preview.kind = StructuredCardPreview::Kind::progress;
    preview.progressCurrent = current;
    preview.progressTarget = target;
    preview.progressStep = step;
    return preview;
}

// Follows the path for a mini at rest, with neither a drag nor a commit: the shown amount comes
// from the preview, the denominator from its target, and both go into valueText.
QString progressValueText(const StructuredCardPreview &preview)
{
    const double amount = ProgressMiniRules::shownAmount(preview, std::nullopt, std::nullopt);
    return ProgressMiniRules::valueText(preview, amount, ProgressMiniRules::denominator(preview),
                                        progressEnglish);
}

} // namespace

TEST(ProgressMiniRulesTest, ShownAmountPrefersTheDragThenTheCommitThenThePreview)
{
    const StructuredCardPreview preview = progressPreview(3, 10);
    // All three sources hold different numbers, 7, 5 and 3, so each result names the source it
    // came from. With none of them the amount is 0.
    EXPECT_EQ(ProgressMiniRules::shownAmount(preview, 7, 5), 7);
    EXPECT_EQ(ProgressMiniRules::shownAmount(preview, std::nullopt, 5), 5);
    EXPECT_EQ(ProgressMiniRules::shownAmount(preview, std::nullopt, std::nullopt), 3);
    EXPECT_EQ(ProgressMiniRules::shownAmount(progressPreview(std::nullopt, 10), std::nullopt,
                                             std::nullopt),
              0);
}

TEST(ProgressMiniRulesTest, DenominatorAndBarFraction)
{
    EXPECT_EQ(ProgressMiniRules::denominator(progressPreview(30, std::nullopt)), 1);
    // A target of 0 or NaN becomes a tiny positive number, so the later division has no zero or
    // NaN below the line.
    EXPECT_EQ(ProgressMiniRules::denominator(progressPreview(30, 0)), 0.000001);
    EXPECT_EQ(ProgressMiniRules::denominator(progressPreview(30, progressNotANumber)), 0.000001);
    // 30 of 1 would be 30 bars long, so the fraction is held between 0 and 1, and NaN counts as 0.
    EXPECT_EQ(ProgressMiniRules::barFraction(30, 1), 1);
    EXPECT_EQ(ProgressMiniRules::barFraction(-3, 10), 0);
    EXPECT_EQ(ProgressMiniRules::barFraction(progressNotANumber, 10), 0);
    EXPECT_DOUBLE_EQ(ProgressMiniRules::barFraction(4, 10), 0.4);
    EXPECT_EQ(ProgressMiniRules::accessibilityPercent(1), 100);
    // 43.5 per cent rounds up to 44 instead of being cut to 43.
    EXPECT_EQ(ProgressMiniRules::accessibilityPercent(0.435), 44);
}

TEST(ProgressMiniRulesTest, ValueTextNamesPercentAmountAndTarget)
{
    StructuredCardPreview pages = progressPreview(4, 10);
    pages.progressUnit = QStringLiteral("  pages\n");
    // The unit is trimmed before it is appended, so its spaces and line break don't reach the
    // text.
    EXPECT_EQ(progressValueText(pages), QStringLiteral("40% \u00B7 4 of 10 pages"));

    // Above the target the percentage goes past 100; fractions show where either is fractional.
    EXPECT_EQ(progressValueText(progressPreview(15, 10)), QStringLiteral("150% \u00B7 15 of 10"));
    EXPECT_EQ(progressValueText(progressPreview(2.5, 10)), QStringLiteral("25% \u00B7 2.5 of 10"));
    // 1234 / 2000 is 61.7 per cent, shown rounded as 62, while the amounts themselves keep their
    // digits and gain grouping.
    EXPECT_EQ(progressValueText(progressPreview(1234, 2000)), QStringLiteral("62% \u00B7 1,234 of 2,000"));

    // An empty unit is none; a currency amount never shows its unit.
    pages.progressUnit = QStringLiteral("   ");
    EXPECT_EQ(progressValueText(pages), QStringLiteral("40% \u00B7 4 of 10"));
    // A unit is set as well, to show that the currency style suppresses it.
    StructuredCardPreview money = progressPreview(40, 100);
    money.progressStyleIsCurrency = true;
    money.progressUnit = QStringLiteral("pages");
    EXPECT_EQ(progressValueText(money), QStringLiteral("40% \u00B7 $40 of $100"));
}

TEST(ProgressMiniRulesTest, EachLocaleFormatsItsOwnAmountsWhenLocalesAlternate)
{
    const StructuredCardPreview preview = progressPreview(1234, 2000);
    const QLocale german(QLocale::German, QLocale::Germany);
    const auto text = [&](const QLocale &locale) {
        return ProgressMiniRules::valueText(preview, 1234, 2000, locale);
    };
    // Two rounds make each locale come back after the other has been used. Number formatting kept
    // from an earlier call and reused for the wrong locale would show up as 1,234 in German or
    // 1.234 in English.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(text(german), QStringLiteral("62% \u00B7 1.234 of 2.000"));
        EXPECT_EQ(text(progressEnglish), QStringLiteral("62% \u00B7 1,234 of 2,000"));
    }
}

TEST(ProgressMiniRulesTest, AmountsThatAreNotFiniteReadZero)
{
    EXPECT_EQ(progressValueText(progressPreview(progressNotANumber, 10)), QStringLiteral("0% \u00B7 0 of 10"));
    // Infinity isn't treated as a full bar: amount and percentage both read 0.
    EXPECT_EQ(progressValueText(progressPreview(progressEndless, 10)), QStringLiteral("0% \u00B7 0 of 10"));
    EXPECT_EQ(ProgressMiniRules::percent(5, progressEndless), 0);
    EXPECT_EQ(ProgressMiniRules::percent(progressNotANumber, 10), 0);
    // Huge but finite amounts are held to a limit instead of overflowing.
    EXPECT_EQ(ProgressMiniRules::percent(1e300, 1), qint64(1e15));
    EXPECT_EQ(ProgressMiniRules::percent(-1e300, 1), -qint64(1e15));
}

TEST(ProgressMiniRulesTest, ScrubSnapsToTheStep)
{
    struct Case
    {
        std::optional<double> current;
        double target;
        double step;
        double position;
        double amount;
    };
    // The position is multiplied by the denominator, held between 0 and the target, and snapped to
    // the step. In the first row 0.43 of 100 is 43, which is 8.6 steps of 5; that rounds to 9
    // steps, or 45. In the second, 3.3 is 6.6 steps of 0.5, so 7 steps give 3.5.
    const Case cases[] = {
        {0, 100, 5, 0.43, 45},       // the release that reports 0.45
        {3, 10, 0.5, 0.33, 3.5},     // a fractional step keeps its fractions
        {3, 10, 1, 0.33, 3},         // a whole step gives integers
        {3, 10, 0, 0.33, 3},         // no step, whole amounts: rounded
        {3.2, 10, 0, 0.33, 3.3},     // no step, a fractional current: left as it is
        {3, 10, 1, 1.4, 10},         // beyond the trailing end: the target
        {3, 10, 1, -0.2, 0},         // beyond the leading end: 0
        {3, 10, 1, progressNotANumber, 0},          // nowhere: 0
        {std::nullopt, 1, 0, 0.4, 0}, // no current, target 1: whole, so rounded
        {3, 10, progressEndless, 0.5, 0},   // an endless step picks nothing
    };
    for (const Case &item : cases) {
        const StructuredCardPreview preview = progressPreview(item.current, item.target, item.step);
        // Compared with a small tolerance, because products such as 0.33 * 10 needn't be exact in
        // binary.
        EXPECT_DOUBLE_EQ(ProgressMiniRules::scrubAmount(preview, item.position,
                                                        ProgressMiniRules::denominator(preview)),
                         item.amount)
            << "step " << item.step << " at " << item.position;
    }
}

TEST(ProgressMiniRulesTest, ScrubHapticsMarkPercentChangesAndReachingTheTarget)
{
    StructuredCardPreview preview = progressPreview(0, 100);
    using Pattern = HapticFeedback::Pattern;
    // Arguments are the amount before, the amount now, the target, and whether the drag has
    // already moved. 40 to 41 of 100 changes the shown percentage, so it gives the light alignment
    // tick.
    EXPECT_EQ(ProgressMiniRules::scrubHaptic(preview, 40, 41, 100, true), Pattern::alignment);
    EXPECT_EQ(ProgressMiniRules::scrubHaptic(preview, 40, 40, 100, true), std::nullopt);
    // The percentage changes here too, but reaching the target takes precedence, so one pattern is
    // returned, not both.
    EXPECT_EQ(ProgressMiniRules::scrubHaptic(preview, 90, 100, 100, true), Pattern::levelChange);
    // Staying at the target plays nothing more.
    EXPECT_EQ(ProgressMiniRules::scrubHaptic(preview, 100, 100, 100, true), std::nullopt);
    // The first movement of a drag, and haptics switched off, play nothing.
    EXPECT_EQ(ProgressMiniRules::scrubHaptic(preview, 40, 100, 100, false), std::nullopt);
    // The flag for an earlier movement is true again, so the silence below comes from the switch
    // alone.
    preview.progressHapticsEnabled = false;
    EXPECT_EQ(ProgressMiniRules::scrubHaptic(preview, 40, 100, 100, true), std::nullopt);
}
