#pragma once

#include "platform/input/HapticFeedback.h"

#include <QtCore/QLocale>
#include <QtCore/QString>
#include <optional>

struct StructuredCardPreview;

// The amounts a progress mini shows and the amounts a drag on its bar picks.
namespace ProgressMiniRules {

// The dragged amount, else the one last committed, else the preview's, else 0.
double shownAmount(const StructuredCardPreview &preview, std::optional<double> scrubbing,
                   std::optional<double> committed);
// The target every ratio is taken of: 1 without one, never below 0.000001.
double denominator(const StructuredCardPreview &preview);
// How much of the bar is filled: 0 ... 1.
double barFraction(double amount, double denominator);
// The amount as a percentage of the target, not capped at 100; 0 when either is not finite.
qint64 percent(double amount, double denominator);
// The bar's filled part as assistive technologies read it: 0 ... 100.
int accessibilityPercent(double fraction);
// "40% · 4 of 10 pages".
QString valueText(const StructuredCardPreview &preview, double amount, double denominator,
                  const QLocale &locale = QLocale());

// The amount under the pointer at `position` (the share of the bar's width from its leading
// edge): snapped to the object's step, whole when the amounts and the step are, within
// 0 ... denominator.
double scrubAmount(const StructuredCardPreview &preview, double position, double denominator);
// What the pointing device plays as the dragged amount moves from `previous` to `amount`:
// nothing on the first movement of a drag or with haptics off.
std::optional<HapticFeedback::Pattern> scrubHaptic(const StructuredCardPreview &preview,
                                                   double previous, double amount,
                                                   double denominator, bool wasScrubbing);

// The same amount in two previews: a value that is not a number equals itself.
bool sameAmount(std::optional<double> a, std::optional<double> b);

} // namespace ProgressMiniRules
