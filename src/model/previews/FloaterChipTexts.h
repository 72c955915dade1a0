#pragma once

#include "model/values/Date.h"

#include <QtCore/QString>
#include <optional>

struct FloatingClicker;
struct FloatingCountdown;
struct FloatingFocusTimer;
struct FloatingMindMap;
struct FloatingProgress;

// The one-line texts of the object chips on a card: a name and a value joined by " · ".
namespace FloaterChipTexts {

// The title trimmed, or the kind's own name when it is missing or blank.
QString chipName(const std::optional<QString> &title, const QString &fallback);

// current / target in whole percent, halves away from zero, not below 0 and with no upper
// bound; 0 without a positive target. A ratio that is not a number counts as 0 and one past the
// 64-bit range stops at its end.
qint64 progressPercent(double current, double target);

QString clickerSummary(const FloatingClicker &clicker);
QString progressSummary(const FloatingProgress &progress);
QString mindMapSummary(const FloatingMindMap &map);
QString focusTimerSummary(const FloatingFocusTimer &timer, Date now);
QString countdownSummary(const FloatingCountdown &countdown);

} // namespace FloaterChipTexts
