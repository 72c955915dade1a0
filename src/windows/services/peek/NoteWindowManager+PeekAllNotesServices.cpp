#include "windows/manager/NoteWindowManager.h"

#include "windows/window/NoteWindow.h"

std::optional<QUuid> NoteWindowManager::mostRecentNoteUnderPointer()
{
    const std::optional<ScreenInfo> screen = screens().screenUnderPointer();
    return lastViewedNoteOnScreen(screen ? screen->name : QString());
}

void NoteWindowManager::activateNoteWindowAsShown(const QUuid &noteID, bool orderFrontRegardless)
{
    NoteWindow *noteWindow = window(noteID);
    if (!noteWindow)
        return;
    const QPointer<NoteWindow> target(noteWindow);
    std::function<void()> orderFront;
    if (orderFrontRegardless) {
        orderFront = [target] {
            if (target)
                target->orderFrontRegardless();
        };
    }
    activateForNoteWindow(noteWindow, true, true, orderFront);
    noteDidShow(noteID);
}
