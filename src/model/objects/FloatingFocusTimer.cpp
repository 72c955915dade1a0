/*
 * Maps the focus timer's JSON members and turns its stored run mark into seconds and then into
 * clock text.
 */
#include "model/objects/FloatingFocusTimer.h"

#include "model/values/Identifier.h"

#include <algorithm>
#include <cmath>

MIRVO_DEFINE_RETAINED_RECORD(
    FloatingFocusTimer,
    retainedMember("colorTheme", &FloatingFocusTimer::colorTheme,
                   FloatingObjectColorTheme::followNote),
    retainedOptional("customColorHex", &FloatingFocusTimer::customColorHex),
    retainedMember("id", &FloatingFocusTimer::id, &Identifier::make),
    retainedOptional("title", &FloatingFocusTimer::title),
    retainedMember("mode", &FloatingFocusTimer::mode, FloatingFocusTimer::Mode::focus),
    retainedOptional("runMark", &FloatingFocusTimer::runMark),
    retainedMember("pausedInterval", &FloatingFocusTimer::pausedInterval, 0.0),
    retainedMember("x", &FloatingFocusTimer::x, 0.0),
    retainedMember("y", &FloatingFocusTimer::y, 0.0))

double FloatingFocusTimer::clockInterval(Date at) const
{
    // A stopwatch with 30 seconds banked and a run mark 12 seconds back shows 42; in the other
    // modes a mark 100 seconds ahead shows 100.
    double shown = pausedInterval;
    if (runMark)
        shown = mode == Mode::stopwatch ? pausedInterval + at.secondsSince(*runMark)
                                        : runMark->secondsSince(at);
    return shown > 0 ? shown : 0; // NaN too
}

QString FloatingFocusTimer::clockText(double seconds)
{
    // NaN is replaced first because clamping would let it through to llround. Rounding comes
    // before the choice of format, so 3599.6 becomes 3600 and reads "1:00:00", not "60:00".
    const qint64 total =
        std::llround(std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, 359999.0));
    const auto twoDigits = [](qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    if (total < 3600)
        return twoDigits(total / 60) + u':' + twoDigits(total % 60);
    return QString::number(total / 3600) + u':' + twoDigits(total / 60 % 60) + u':' +
           twoDigits(total % 60);
}
