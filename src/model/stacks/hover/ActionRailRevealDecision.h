#pragma once

#include "model/values/Geometry.h"

struct ActionRailHoverIntentGate;

// What one pointer sample over a pile does with the stack's action rail. A shown rail stays
// while the sample engages it or names a member, as long as the application is present. A
// hidden rail is revealed only for such a sample once the pointer has stayed at 700 points per
// second or slower for 0.08 s (the gate), with no button held and no flight other than hover
// lifts or whole-stack drag running. Everything else schedules the hide.
namespace ActionRailRevealDecision {

inline constexpr double maxSpeed = 700;
inline constexpr double settleSeconds = 0.08;

struct Sample
{
    Point point;
    // Media time, seconds.
    double now = 0;
    bool railShown = false;
    bool dragReveal = false;
    bool engaged = false;
    // The caller already knows the pointer is over a member.
    bool memberGiven = false;
    bool applicationPresent = false;
    bool busy = false;
    bool buttonHeld = false;
};

enum class Verdict { scheduleHide, reveal, keepShown };

// Feeds the gate while the rail is hidden; empties it for a sample that cannot reveal.
Verdict decide(const Sample &sample, ActionRailHoverIntentGate &gate);

} // namespace ActionRailRevealDecision
