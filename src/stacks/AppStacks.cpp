/*
 * Recovers the concrete stack controller from the window manager's abstract stacks, so that the
 * application can reach it without its headers. The lookups and the snooze hook all go through
 * stackController, and its null is what they return or skip on when the stacks are of another
 * kind.
 */
#include "stacks/AppStacks.h"

#include "stacks/StackController.h"
#include "stacks/StackControllerServices.h"
#include "stacks/persistence/StackPersistence.h"
#include "stacks/spring/behaviour/SpringReveal.h"

namespace AppStacks {

std::function<std::unique_ptr<StackServices>(StackWindowServices &)> stackControllerMaker()
{
    return [](StackWindowServices &windows) -> std::unique_ptr<StackServices> {
        return std::make_unique<StackControllerServices>(windows);
    };
}

FlushParticipant *stacksFileFlush(StackServices &stacks)
{
    StackController *controller = stackController(stacks);
    return controller ? &controller->stackPersistence() : nullptr;
}

StackController *stackController(StackServices &stacks)
{
    // The cast is checked at run time, so stacks of another class give null here.
    auto *services = dynamic_cast<StackControllerServices *>(&stacks);
    return services ? &services->controller() : nullptr;
}

StackRegistry *stackRegistry(StackServices &stacks)
{
    // The upcast to the registry keeps a null controller null.
    return stackController(stacks);
}

void followSpringSnoozeTimeSources(StackServices &stacks, SystemSleepMonitor *sleep,
                                   ClockChangeMonitor *clockChanges)
{
    if (StackController *controller = stackController(stacks))
        controller->springReveal().followSpringSnoozeTimeSources(sleep, clockChanges);
}

} // namespace AppStacks
