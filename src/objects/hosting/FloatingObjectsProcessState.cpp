/*
 * Holds two process-wide values, the time a panel was last dismissed and the number of a mouse
 * event, both empty at first. The overloads taking a clock read its monotonic time in seconds and
 * pass it to those taking a number.
 */
#include "objects/hosting/FloatingObjectsProcessState.h"

#include "platform/time/Clock.h"

namespace FloatingObjectsProcessState {

namespace {

std::optional<double> g_lastPanelDismissal;
std::optional<qulonglong> g_firstMouseEventNumber;

double monotonicSeconds(const Clock &clock)
{
    return std::chrono::duration<double>(clock.monotonicNow().time_since_epoch()).count();
}

} // namespace

std::optional<double> lastPanelDismissal()
{
    return g_lastPanelDismissal;
}

void notePanelDismissed(double monotonicSeconds)
{
    g_lastPanelDismissal = monotonicSeconds;
}

void notePanelDismissed(const Clock &clock)
{
    notePanelDismissed(monotonicSeconds(clock));
}

// False until a first dismissal. After one at 10.00 s, a press at 10.10 s is within the grace and
// one at 10.20 s is not. Both times must come from the same monotonic clock.
bool isWithinPanelDismissalGrace(double monotonicSeconds)
{
    return g_lastPanelDismissal &&
           monotonicSeconds - *g_lastPanelDismissal < panelDismissalGraceSeconds;
}

bool isWithinPanelDismissalGrace(const Clock &clock)
{
    return isWithinPanelDismissalGrace(monotonicSeconds(clock));
}

std::optional<qulonglong> firstMouseEventNumber()
{
    return g_firstMouseEventNumber;
}

// Passing none clears the mark.
void setFirstMouseEventNumber(std::optional<qulonglong> number)
{
    g_firstMouseEventNumber = number;
}

} // namespace FloatingObjectsProcessState
