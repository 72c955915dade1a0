#include "StackedDesktopFixture.h"

#include "StacksFixture.h"
#include "stacks/AppStacks.h"

NoteWindowManager &
StackedDesktopFixture::startStacks(std::function<void(NoteWindowManager::Shell &)> alsoAdjust)
{
    adjustShell = [this, alsoAdjust = std::move(alsoAdjust)](NoteWindowManager::Shell &shell) {
        shell.makeStackController = AppStacks::stackControllerMaker();
        if (pressMonitor)
            shell.pressMonitor = pressMonitor;
        if (alsoAdjust)
            alsoAdjust(shell);
    };
    return startManager();
}

StackController &StacksFixture::controller()
{
    return *AppStacks::stackController(manager->stack());
}
