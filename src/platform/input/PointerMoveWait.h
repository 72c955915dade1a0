#pragma once

#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"

#include <functional>

class GlobalPressMonitor;
class QObject;
class Scheduler;

// Work that waits for the pointer instead of polling one that stands still: it runs once, at
// the pointer's next move or press anywhere on the desktop, or after `longest` at the latest.
// The monitor must report pointer activity; it is asked for it only while the work waits.
ScheduledWork waitForPointerMove(GlobalPressMonitor &monitor, Scheduler &scheduler,
                                 Clock::Duration longest, QObject *context,
                                 std::function<void()> work);
