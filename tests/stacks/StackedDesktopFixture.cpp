#include "StackedDesktopFixture.h"

#include "StacksFixture.h"
#include "stacks/AppStacks.h"
#include "windows/manager/rooms/NoteWindowShell.h"
#include "windows/window/NoteWindow.h"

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

void StackedDesktopFixture::moveWindowUnheard(const QUuid &noteID, const Rect &frame)
{
    NoteWindow &window = *manager->window(noteID);
    ++window.programmaticFrameFlightDepth;
    window.setFrame(frame);
    --window.programmaticFrameFlightDepth;
}

bool StackedDesktopFixture::noteWindowExposed(const QUuid &noteID)
{
    const QWidget *window = manager->window(noteID);
    return window && waitUntilExposed(*window);
}
