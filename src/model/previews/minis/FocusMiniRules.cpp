/*
 * Turns a focus timer's preview into its title, phase, clock text and redraw interval. The clock
 * is worked out from the run mark and the moment passed in, so nothing counts between two calls.
 */
#include "model/previews/minis/FocusMiniRules.h"

#include "model/objects/cards/FloatingFocusTimer.h"
#include "model/previews/StructuredCardPreview.h"
#include "model/values/Date.h"

#include <QtCore/QCoreApplication>
#include <cmath>

QString FocusMiniRules::phase(const StructuredCardPreview &preview)
{
    if (preview.focusPhaseLabel)
        return *preview.focusPhaseLabel;
    return preview.focusIsStopwatch ? QCoreApplication::translate("FanCard", "Stopwatch")
                                    : QCoreApplication::translate("FanCard", "Timer");
}

QString FocusMiniRules::title(const StructuredCardPreview &preview)
{
    // A title made only of spaces trims to nothing and gives way to the phase too.
    const QString trimmed = preview.focusTitle.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? phase(preview) : trimmed;
}

double FocusMiniRules::liveSeconds(const StructuredCardPreview &preview, Date at)
{
    if (!preview.focusRunMark)
        return preview.focusPausedInterval;
    // The mark is the start here: 30 s after it, with 60 s counted before, the clock stands at 90.
    if (preview.focusIsStopwatch)
        return at.secondsSince(*preview.focusRunMark) + preview.focusPausedInterval;
    // The mark is the end here, so the result turns negative once `at` has passed it.
    return preview.focusRunMark->secondsSince(at);
}

QString FocusMiniRules::clockText(const StructuredCardPreview &preview, Date at)
{
    const double seconds =
        preview.focusIsRunning ? liveSeconds(preview, at) : preview.focusSeconds.value_or(0);
    // An endless or unknown time shows as none rather than as the largest clock.
    return FloatingFocusTimer::clockText(std::isfinite(seconds) ? seconds : 0);
}

double FocusMiniRules::tickSeconds(const StructuredCardPreview &preview)
{
    return preview.focusIsRunning ? 1 : 3600;
}
