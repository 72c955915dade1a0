#pragma once

#include <functional>
#include <memory>

class QUuid;
class StackServices;
class StackWindowServices;

// What the application shell lends the manager of the stacks.
struct ShellStacks
{
    // Stacks are made on first use; without a maker there are none to restore.
    std::function<std::unique_ptr<StackServices>(StackWindowServices &)> makeStackController;
    // Takes a stack's chrome panels down before one of its members moves to another desktop.
    std::function<void(const QUuid &stackID)> tearDownStackChrome;
};
