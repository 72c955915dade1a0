#pragma once

#include "windows/services/StackServices.h"

#include <memory>

class ClockChangeMonitor;
class FlushParticipant;
class StackWindowServices;
class SystemSleepMonitor;

// What the application asks of the stack controller beyond the window manager's stack services,
// so that it needs none of the controller's headers: making one, the stacks file's flush at quit
// and the clocks the Spring's snooze follows. Each takes the window manager's stacks and does
// nothing, or gives none, when they are not the stack controller.
namespace AppStacks {

std::unique_ptr<StackServices> makeStackController(StackWindowServices &windows);
FlushParticipant *stacksFileFlush(StackServices &stacks);
void followSpringSnoozeTimeSources(StackServices &stacks, SystemSleepMonitor *sleep,
                                   ClockChangeMonitor *clockChanges);

} // namespace AppStacks
