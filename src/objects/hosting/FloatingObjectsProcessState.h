#pragma once

#include <QtCore/QtGlobal>
#include <optional>

class Clock;

// Values every floating-object view of the process shares. Main thread only.
namespace FloatingObjectsProcessState {

// When a footnote balloon, a note's context popover or its reminder panel last closed, in
// monotonic seconds: a press within 0.18 s of it is the dismissing click, not the view's.
inline constexpr double panelDismissalGraceSeconds = 0.18;
std::optional<double> lastPanelDismissal();
void notePanelDismissed(double monotonicSeconds);
void notePanelDismissed(const Clock &clock);
bool isWithinPanelDismissalGrace(double monotonicSeconds);
bool isWithinPanelDismissalGrace(const Clock &clock);

// The press that activated a note window (its event timestamp), so views can tell it from a
// plain click. The viewport's hit router marks it.
std::optional<qulonglong> firstMouseEventNumber();
void setFirstMouseEventNumber(std::optional<qulonglong> number);

} // namespace FloatingObjectsProcessState
