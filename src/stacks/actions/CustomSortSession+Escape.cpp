/*
 * Lets Escape cancel a sort by hand. One monitor serves all the stacks: it is installed when there
 * is none, asks on each Escape whether a sort is under way, and is retired once no stack has one.
 */
#include "stacks/actions/CustomSortSession.h"

#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRoom.h"
#include "stacks/actions/CustomSortEscapeMonitor.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

namespace {

NoteStack *firstStackUnderCustomSort(const QList<NoteStack *> &stacks)
{
    const auto found = std::ranges::find_if(
        stacks, [](const NoteStack *stack) { return stack->customSort.isUnderWay(); });
    return found == stacks.cend() ? nullptr : *found;
}

} // namespace

void CustomSortSession::installCustomSortEscapeMonitor()
{
    if (room.monitors.customSortEscapeMonitor)
        return;
    // Both handlers hold the session weakly and answer false once it is gone.
    const QPointer<CustomSortSession> self(this);
    room.monitors.customSortEscapeMonitor = new CustomSortEscapeMonitor(
        // The Full Picture's own keys come first.
        [self] {
            return self && !self->room.windows.isFullPictureOpen() &&
                   firstStackUnderCustomSort(self->room.stacks);
        },
        [self] { return self && self->handleCustomSortEscape(); }, this);
}

bool CustomSortSession::handleCustomSortEscape()
{
    if (room.windows.isFullPictureOpen())
        return false;
    NoteStack *stack = firstStackUnderCustomSort(room.stacks);
    if (!stack)
        return false;
    // One press ends one sort, the first in the room's order. Swaps already made stay, since
    // finishing does not put the old order back. The press counts as consumed even if the finish
    // has to wait for the pile to rest.
    finishCustomSort(*stack, true, true);
    return true;
}

void CustomSortSession::removeCustomSortEscapeMonitorIfIdle()
{
    if (firstStackUnderCustomSort(room.stacks))
        return;
    if (CustomSortEscapeMonitor *monitor = room.monitors.customSortEscapeMonitor.data()) {
        // Retiring deletes the monitor only on a later turn, so the pointer is cleared first;
        // otherwise a sort begun in between would find it still set and install no new monitor.
        room.monitors.customSortEscapeMonitor.clear();
        monitor->retire();
    }
}
