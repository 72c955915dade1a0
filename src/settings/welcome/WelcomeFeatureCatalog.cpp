/*
 * Holds the fixed data behind the feature cards: three spacing tiers, and four features with their
 * texts, glyph animation and on/off choice. Small helpers split an example into lines and find the
 * coloured part of each. Both tables are function-local statics, built on first use and handed out
 * by reference. The feature page measures and paints from them, and the window's motion reads the
 * same table for its switch knobs.
 */
#include "settings/welcome/WelcomeFeatureCatalog.h"

#include "model/values/TranslationContext.h"

namespace {

const QChar arrow(0x2192);

OnboardingGlyphSpec frames(const char *resting, const char *prefix, int count, double interval,
                           bool fadeIn)
{
    OnboardingGlyphSpec spec;
    spec.resting = QString::fromLatin1(resting);
    spec.framePrefix = QString::fromLatin1(prefix);
    spec.frameCount = count;
    spec.interval = interval;
    spec.loops = true;
    spec.fadeInStart = fadeIn;
    return spec;
}

OnboardingGlyphSpec alarm()
{
    OnboardingGlyphSpec spec;
    spec.resting = QStringLiteral("alarm");
    spec.frameCount = 23;
    spec.interval = 0.04;
    spec.loops = true;
    spec.slowTailFrom = 17;
    spec.tailInterval = 0.13;
    spec.motion = OnboardingGlyphSpec::Motion::AlarmRing;
    return spec;
}

constexpr TranslationContext featureText("WelcomeFeatures");

} // namespace

const std::array<FeatureCardMetrics, 3> &FeatureCardMetrics::tiers()
{
    static const std::array<FeatureCardMetrics, 3> values{{
        {12, 12, 6, 10, 8},
        {10, 10, 5, 7, 6},
        {8, 8, 4, 6, 5},
    }};
    return values;
}

int FeatureCardMetrics::chooseTier(const std::array<double, 3> &stackHeights)
{
    // The last tier is returned without testing its height, so a choice is made even when nothing
    // fits. Heights of 610, 590 and 560 give tier 1, since 610 exceeds 594.5 and 590 does not.
    for (int tier = 0; tier < 2; ++tier) {
        if (stackHeights[tier] <= fittingHeight)
            return tier;
    }
    return 2;
}

const std::array<WelcomeFeature, 4> &welcomeFeatures()
{
    // Built once, so the texts stay as the first call produced them. Glyphs, hovers, card
    // rectangles and switch knobs are all matched to features by position here.
    static const std::array<WelcomeFeature, 4> features{{
        {featureText("Auto Stack"),
         featureText("Drag one note onto another to create a stack. When off, stacks can still be created "
            "by right-clicking a note's title bar."),
         featureText("Drag one note onto another  \u2192  one tidy stack"),
         &WelcomeSetupChoices::stackNotesByDraggingEnabled,
         frames("stack", "stack-spring", 30, 0.033, false), 28.8},
        {featureText("Smart Calc"),
         featureText("Detect calculations, totals, percentages, and named values in your notes."),
         featureText("golf = $25\nhotel = $150\ntotal = $175"), &WelcomeSetupChoices::smartCalcEnabled,
         frames("grid", "grid-percolate", 24, 0.045, true), 24},
        {featureText("Slash Commands"),
         featureText("Type / in a note to quickly insert tables, lists, dividers, images, and more."),
         featureText("/table\n\u2192 inserts a table where you type"),
         &WelcomeSetupChoices::slashCommandsEnabled,
         frames("slash", "slash-blink", 29, 0.045, false), 24},
        {featureText("Reminders"), featureText("Type a time in a note, then press Return to set a reminder."),
         featureText("dinner at 5:30 tomorrow\n\u2192 sets a reminder for tomorrow at 5:30 PM"),
         &WelcomeSetupChoices::reminderSuggestionsEnabled, alarm(), 24},
    }};
    return features;
}

std::optional<qsizetype> exampleHighlightStart(const QString &line, bool isResultLine)
{
    // The arrow is looked for first, so a line holding both an arrow and an equals sign is
    // coloured from the arrow.
    const qsizetype arrowAt = line.indexOf(arrow);
    if (arrowAt >= 0)
        return arrowAt;
    if (!isResultLine)
        return std::nullopt;
    const qsizetype equals = line.lastIndexOf(QLatin1String("= "));
    if (equals < 0)
        return std::nullopt;
    // Steps over the two matched characters: in "total = $175" the match is at 6, so the highlight
    // starts at 8 with "$175".
    return equals + 2;
}

QStringList exampleLines(const QString &example)
{
    return example.split(QLatin1Char('\n'));
}

bool exampleHasResultLine(const QString &example)
{
    // The whole example is searched, so one arrow on any line means no line counts as a result.
    return !example.contains(arrow);
}
