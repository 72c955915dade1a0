/*
 * Builds the one-line text of an object chip by joining a name, the trimmed title or a translated
 * fallback, to a value read from the object. Each summary differs only in its fallback and its
 * value: a count, a percentage, a number of nodes, a clock or a target date. Nothing is kept
 * between calls, so the clock text holds for the `now` it was given.
 */
#include "model/previews/FloaterChipTexts.h"

#include "model/objects/FloatingMindMap.h"
#include "model/objects/cards/CardTimeTexts.h"
#include "model/objects/cards/FloatingClicker.h"
#include "model/objects/cards/FloatingCountdown.h"
#include "model/objects/cards/FloatingFocusTimer.h"
#include "model/objects/cards/FloatingProgress.h"
#include "model/values/TranslationContext.h"
#include "model/values/text/TextCharacters.h"

#include <cmath>
#include <limits>

namespace FloaterChipTexts {

namespace {

constexpr TranslationContext chipText("FloaterChipTexts");

QString joined(const QString &name, const QString &value)
{
    return name + QStringLiteral(" · ") + value;
}

} // namespace

QString chipName(const std::optional<QString> &title, const QString &fallback)
{
    return TextCharacters::trimmedOrNone(title).value_or(fallback);
}

qint64 progressPercent(double current, double target)
{
    // Written as a negation so that a target that is not a number fails it too, along with zero
    // and negative ones.
    if (!(target > 0))
        return 0;
    // 1 of 8 gives 12.5, which rounds to 13; 3 of 2 gives 150.
    double percent = std::max(current / target, 0.0) * 100;
    // Infinity over infinity gets this far, since `max` returns its first argument when the
    // comparison with NaN is false.
    if (std::isnan(percent))
        return 0;
    percent = std::round(percent);
    // 2^63 is the first double past the range.
    if (percent >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    // In range by now: `max` kept it from going negative and the test above caught the top, where
    // the conversion would be undefined.
    return qint64(percent);
}

QString clickerSummary(const FloatingClicker &clicker)
{
    return joined(chipName(clicker.title, chipText("Clicker")), QString::number(clicker.count));
}

QString progressSummary(const FloatingProgress &progress)
{
    return joined(chipName(progress.title, chipText("Progress")),
                  QString::number(progressPercent(progress.current, progress.target)) + u'%');
}

QString mindMapSummary(const FloatingMindMap &map)
{
    return joined(chipName(map.title, chipText("Mind Map")),
                  chipText("%1 ideas").arg(QString::number(map.nodes.size())));
}

QString focusTimerSummary(const FloatingFocusTimer &timer, Date now)
{
    return joined(chipName(timer.title, chipText("Timer")),
                  FloatingFocusTimer::clockText(timer.clockInterval(now)));
}

QString countdownSummary(const FloatingCountdown &countdown)
{
    return joined(chipName(countdown.title, chipText("Countdown")),
                  CardTimeTexts::current().targetDate(countdown.targetDate, false));
}

} // namespace FloaterChipTexts
