#pragma once

#include <functional>
#include <memory>

class ClockChangeMonitor;
class FlushParticipant;
class StackController;
class StackRegistry;
class StackServices;
class StackWindowServices;
class SystemSleepMonitor;

// What the application asks of the stack controller beyond the window manager's stack services,
// so that it needs none of the controller's headers: making one, the stacks file's flush at quit
// and the clocks the Spring's snooze follows. Each takes the window manager's stacks and does
// nothing, or gives none, when they are not the stack controller.
namespace AppStacks {

// The shell's makeStackController: built here, so that its callers need none of the stack
// services' header.
std::function<std::unique_ptr<StackServices>(StackWindowServices &)> stackControllerMaker();
FlushParticipant *stacksFileFlush(StackServices &stacks);
// The controller behind the stacks, for harnesses that drive its features; none when the
// stacks are not the controller.
StackController *stackController(StackServices &stacks);
// The same controller as its features reach it.
StackRegistry *stackRegistry(StackServices &stacks);
void followSpringSnoozeTimeSources(StackServices &stacks, SystemSleepMonitor *sleep,
                                   ClockChangeMonitor *clockChanges);

} // namespace AppStacks
