/*
 * Computes how a reminder highlight looks and how long it lasts, from ages and start times passed
 * in. Opacity follows a triangle wave shaped by an easing curve, and `afterActivity` sorts running
 * pulses into those to end now and those to look at again later. Timers are left to the caller,
 * who gets a delay in seconds.
 */
#include "model/reminders/ReminderPulseRules.h"

#include "model/values/TimingCurves.h"

#include <algorithm>
#include <cmath>

namespace ReminderPulseRules {

double opacityAt(double ageSeconds, bool oneShot)
{
    const double cycle = 2 * halfCycleSeconds;
    // Two cycles of 1.1 s make a one-shot dark from 2.2 s on, a little before its lifetime of 2.5
    // s is over.
    if (ageSeconds <= 0 || (oneShot && ageSeconds >= oneShotCycles * cycle))
        return 0;
    const double phase = std::fmod(ageSeconds, cycle);
    // Rises over the first half cycle and falls over the second: at 0.825 s the progress is (1.1 -
    // 0.825) / 0.55 = 0.5, the same as at 0.275 s.
    const double progress = phase < halfCycleSeconds ? phase / halfCycleSeconds
                                                     : (cycle - phase) / halfCycleSeconds;
    static const QEasingCurve curve = easeInEaseOutCurve();
    return std::clamp(curve.valueForProgress(progress), 0.0, 1.0);
}

AfterActivity afterActivity(const QList<RunningPulse> &pulses, Date now)
{
    AfterActivity verdict;
    for (const RunningPulse &pulse : pulses) {
        const double remaining = minimumSeconds - now.secondsSince(pulse.startedAt);
        if (remaining <= 0) {
            verdict.ended.append(pulse.reminderID);
            continue;
        }
        // The slack lets a timer that fires slightly early still find the pulse past its minimum,
        // rather than having to wait again.
        const double recheck = remaining + timerSlackSeconds;
        // Keeps the shortest wait, which belongs to the oldest kept pulse: ages of 1.0 s and 4.0 s
        // give 3.45 s and 0.45 s, and 0.45 s is returned.
        verdict.recheckInSeconds =
            verdict.recheckInSeconds ? std::min(*verdict.recheckInSeconds, recheck) : recheck;
    }
    return verdict;
}

double cornerRadius(ReminderAnchor::Kind kind)
{
    using Kind = ReminderAnchor::Kind;
    switch (kind) {
    case Kind::textRange:
        return 0;
    case Kind::floatingImage:
    case Kind::floatingCodeBlock:
        return 10;
    case Kind::floatingTable:
    case Kind::floatingFolderShortcut:
        return 12;
    case Kind::floatingChecklist:
    case Kind::floatingLinkPreview:
    case Kind::floatingContactCard:
        return 14;
    case Kind::floatingChecklistItem:
    case Kind::floatingFile:
        return 7;
    case Kind::floatingDivider:
        return 3;
    case Kind::floatingTextBox:
        return 6;
    case Kind::floatingVideo:
        return 8;
    case Kind::floatingNoteReference:
        return 16;
    }
    return 0;
}

} // namespace ReminderPulseRules
