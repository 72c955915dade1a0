#include "StackedDesktopFixture.h"

#include "StacksFixture.h"
#include "stacks/AppStacks.h"
#include "windows/manager/rooms/NoteWindowShell.h"
#include "windows/services/StackWindowServices.h"
#include "windows/window/NoteWindow.h"

TestDesktop &StackedDesktopFixture::startStacks(std::function<void(NoteWindowShell &)> alsoAdjust)
{
    adjustShell = [this, alsoAdjust = std::move(alsoAdjust)](NoteWindowShell &shell) {
        shell.makeStackController = AppStacks::stackControllerMaker();
        if (pressMonitor)
            shell.pressMonitor = pressMonitor;
        if (alsoAdjust)
            alsoAdjust(shell);
    };
    return startDesktop();
}

StackController &StacksFixture::controller()
{
    return *AppStacks::stackController(desktop->stack());
}

NoteStack *StacksFixture::makeStack(const QList<QUuid> &members)
{
    auto *stack = new NoteStack(QUuid::createUuid(), desktop->windowsForStacks(), &controller());
    stack->orderedNoteIDs = members;
    return stack;
}

NoteStack *StacksFixture::registeredStack(const QList<QUuid> &members)
{
    NoteStack *stack = makeStack(members);
    controller().registerStack(stack);
    return stack;
}

NoteStack *StacksFixture::stackAt(const QList<std::pair<QUuid, Rect>> &members)
{
    QList<QUuid> ids;
    QHash<QUuid, Rect> layout = controller().layout();
    for (const auto &[id, frame] : members) {
        ids.append(id);
        layout.insert(id, frame);
        desktop->windowsForStacks().placeNoteWindow(id, frame);
    }
    NoteStack *stack = registeredStack(ids);
    controller().setLayout(layout);
    return stack;
}

void StackedDesktopFixture::moveWindowUnheard(const QUuid &noteID, const Rect &frame)
{
    NoteWindow &window = *desktop->window(noteID);
    ++window.programmaticFrameFlightDepth;
    window.setFrame(frame);
    --window.programmaticFrameFlightDepth;
}

bool StackedDesktopFixture::noteWindowExposed(const QUuid &noteID)
{
    const QWidget *window = desktop->window(noteID);
    return window && waitUntilExposed(*window);
}
