#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <optional>

class ScheduledWork;
class ScreenChangeWatch;
class SpringRevealHintPanel;
class SpringReveal;
struct SpringRevealSpot;

// What the Spring's and the fan bubble's edge reveals share in their pointer polls: the
// self-arming tick, the display watch and the pills following the pointer. Pills and spots are
// parallel lists; only their common prefix is paired. Main thread.
namespace EdgeRevealPoll {

using Tick = void (SpringReveal::*)();

// The next tick comes after `seconds`, replacing the one planned in `poll`; each tick plans the
// next at the poll interval before it runs, so it may slow that one down or stop. Ends with the
// controller; `poll` lives as long as it.
void scheduleTick(SpringReveal &controller, ScheduledWork &poll, double seconds, Tick tick);
// Far from every pill nothing glows or reveals before the pointer moves: the next tick comes
// at the pointer's next move where the desktop tells of it (at the poll interval after it),
// else at the slow pace.
void slowDown(SpringReveal &controller, ScheduledWork &poll, Tick tick);

// The controller's display watch, made on first use for its life; the reveals listen to it
// while they are on.
ScreenChangeWatch &screenWatch(SpringReveal &controller);

// The connected displays' frames, in the system's order.
QList<Rect> screenFrames(const SpringReveal &controller);

// Each pill re-placed in its spot's zone.
void placePills(const QList<QPointer<SpringRevealHintPanel>> &pills,
                const QList<SpringRevealSpot> &spots);
// Each pill glows by the pointer's distance to its zone; true when one of them is near enough
// to glow at all (false without pills).
bool glowPills(const QList<QPointer<SpringRevealHintPanel>> &pills,
               const QList<SpringRevealSpot> &spots, Point pointer);
// The spot of a pressed pill; none when the pill is not listed or has no spot (lists out of
// step).
std::optional<SpringRevealSpot> spotOfPill(const QList<QPointer<SpringRevealHintPanel>> &pills,
                                           const QList<SpringRevealSpot> &spots,
                                           const SpringRevealHintPanel &pill);

} // namespace EdgeRevealPoll
