#pragma once

#include "settings/onboarding/OnboardingGlyphSpec.h"
#include "windows/services/WelcomePicker.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <array>
#include <optional>

// Spacing of the feature cards; the roomiest of three tiers whose stack fits the page is used.
struct FeatureCardMetrics
{
    double stackSpacing = 12;
    double verticalPadding = 12;
    double titleGap = 6;
    double exampleGap = 10;
    double examplePadding = 8;

    bool operator==(const FeatureCardMetrics &) const = default;

    static const std::array<FeatureCardMetrics, 3> &tiers();
    // The tallest a stack may be and still fit the page.
    static constexpr double fittingHeight = 594.5;
    // The roomiest tier whose stack fits; the tightest one when none does.
    static int chooseTier(const std::array<double, 3> &stackHeights);
};

// One of the four features the welcome window introduces.
struct WelcomeFeature
{
    QString title;
    QString description;
    QString example;
    bool WelcomeSetupChoices::*choice;
    OnboardingGlyphSpec glyph;
    double glyphSize;
};

const std::array<WelcomeFeature, 4> &welcomeFeatures();

// The part of one example line drawn in the accent colour, as a start index to the line's end:
// from the first "→" on, or, on the result line of an example without arrows, the value after
// its last "= ".
std::optional<qsizetype> exampleHighlightStart(const QString &line, bool isResultLine);
// The example's lines; the last one is the result line only when the example has no arrow.
QStringList exampleLines(const QString &example);
bool exampleHasResultLine(const QString &example);
