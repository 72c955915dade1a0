#pragma once

#include "model/note/ReminderAnchor.h"
#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

// How the highlight of a surfaced note's reminder fades and when its pulse may end: a pulse
// runs at least 4.4 s and ends at the first activity of the user after that; once the user
// was active every pulse ends as it reaches 4.4 s. Pure.
namespace ReminderPulseRules {

inline constexpr double halfCycleSeconds = 0.55;
inline constexpr double minimumSeconds = 4.4;
inline constexpr double timerSlackSeconds = 0.05;
// A one-shot highlight fades in and out twice, then goes at this age.
inline constexpr int oneShotCycles = 2;
inline constexpr double oneShotLifetimeSeconds = 2.5;

// The highlight's opacity at an age: from 0 to 1 and back, eased in and out, every 1.1 s; a
// one-shot stays at 0 after its two cycles.
double opacityAt(double ageSeconds, bool oneShot);

struct RunningPulse
{
    QUuid reminderID;
    Date startedAt;
};

struct AfterActivity
{
    QList<QUuid> ended;
    // When the youngest kept pulse reaches its minimum, with the slack; none when none is kept.
    std::optional<double> recheckInSeconds;
};
AfterActivity afterActivity(const QList<RunningPulse> &pulses, Date now);

// The corner radius of an object's highlight, in points; 0 for a text range.
double cornerRadius(ReminderAnchor::Kind kind);

} // namespace ReminderPulseRules
