#include "stacks/AppStacks.h"

#include "stacks/StackController.h"
#include "stacks/persistence/StackPersistence.h"
#include "stacks/spring/behaviour/SpringReveal.h"

namespace AppStacks {

std::function<std::unique_ptr<StackServices>(StackWindowServices &)> stackControllerMaker()
{
    return [](StackWindowServices &windows) -> std::unique_ptr<StackServices> {
        return std::make_unique<StackController>(windows);
    };
}

FlushParticipant *stacksFileFlush(StackServices &stacks)
{
    auto *controller = dynamic_cast<StackController *>(&stacks);
    return controller ? &controller->stackPersistence() : nullptr;
}

StackRegistry *stackRegistry(StackServices &stacks)
{
    return dynamic_cast<StackController *>(&stacks);
}

void followSpringSnoozeTimeSources(StackServices &stacks, SystemSleepMonitor *sleep,
                                   ClockChangeMonitor *clockChanges)
{
    if (auto *controller = dynamic_cast<StackController *>(&stacks))
        controller->springReveal().followSpringSnoozeTimeSources(sleep, clockChanges);
}

} // namespace AppStacks
