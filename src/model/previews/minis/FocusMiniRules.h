#pragma once

#include <QtCore/QString>

class Date;
struct StructuredCardPreview;

// What a focus timer mini shows: its title, its phase and its clock at a moment.
namespace FocusMiniRules {

// The phase label, else "Stopwatch" or "Timer".
QString phase(const StructuredCardPreview &preview);
// The title trimmed, else the phase.
QString title(const StructuredCardPreview &preview);
// The seconds a running clock counts at `at`: up from the run's start for a stopwatch, down to
// the run's end otherwise; without a run mark the time counted before it.
double liveSeconds(const StructuredCardPreview &preview, Date at);
// The clock text at `at`: live while running, else the stopped seconds.
QString clockText(const StructuredCardPreview &preview, Date at);
// How often the clock is redrawn: every second while running, hourly when stopped.
double tickSeconds(const StructuredCardPreview &preview);

} // namespace FocusMiniRules
