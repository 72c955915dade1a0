#include "objects/hosting/FloatingObjectsProcessState.h"

#include <algorithm>

namespace FloatingObjectsProcessState {

namespace {

int g_gestureCursorPushCount = 0;
std::optional<double> g_lastPanelDismissal;
std::optional<qulonglong> g_firstMouseEventNumber;

} // namespace

int gestureCursorPushCount()
{
    return g_gestureCursorPushCount;
}

void noteGestureCursorPushed()
{
    ++g_gestureCursorPushCount;
}

void noteGestureCursorPopped()
{
    g_gestureCursorPushCount = std::max(g_gestureCursorPushCount - 1, 0);
}

void resetGestureCursorPushCount()
{
    g_gestureCursorPushCount = 0;
}

std::optional<double> lastPanelDismissal()
{
    return g_lastPanelDismissal;
}

void notePanelDismissed(double monotonicSeconds)
{
    g_lastPanelDismissal = monotonicSeconds;
}

bool isWithinPanelDismissalGrace(double monotonicSeconds)
{
    return g_lastPanelDismissal &&
           monotonicSeconds - *g_lastPanelDismissal < panelDismissalGraceSeconds;
}

std::optional<qulonglong> firstMouseEventNumber()
{
    return g_firstMouseEventNumber;
}

void setFirstMouseEventNumber(std::optional<qulonglong> number)
{
    g_firstMouseEventNumber = number;
}

} // namespace FloatingObjectsProcessState
