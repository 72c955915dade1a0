/*
 * Supplies the pointer and application environment to the hover code, and decides from it whether
 * the application counts as present. Reads go through hoverEnvironment, so a replacement takes
 * effect at the next call.
 */
#include "stacks/hover/PileHover.h"

#include "stacks/StackRoom.h"
#include "stacks/hover/StackHoverEnvironment.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/ScreenStackingWindows.h"

#include <algorithm>

PileHover::PileHover(const StackRoom &room) : room(room) {}

StackHoverEnvironment &PileHover::hoverEnvironment() const
{
    return room.hover.environment ? *room.hover.environment : StackHoverEnvironment::system();
}

// Null returns to the system environment.
void PileHover::setHoverEnvironment(StackHoverEnvironment *environment)
{
    room.hover.environment = environment;
}

bool PileHover::isApplicationPresent() const
{
    if (hoverEnvironment().applicationIsActive())
        return true;
    // Reached only while the application is inactive; with no note windows open the answer is
    // false.
    const QList<QUuid> open = room.windows.noteWindowIDs();
    return std::any_of(open.cbegin(), open.cend(), [this](const QUuid &noteID) {
        return room.windows.screenStacking().isNoteWindowShownOnActiveDesktop(noteID);
    });
}
