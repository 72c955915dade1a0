#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/flight/StackFlights.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

QHash<QUuid, Size> StackController::memberEditSizes(const QList<QUuid> &noteIDs) const
{
    QHash<QUuid, Size> sizes;
    for (const QUuid &noteID : noteIDs) {
        const NoteStack *stack = stackHolding(noteID);
        if (!stack || stack->peekedOutIDs.contains(noteID) || !m_layout.contains(noteID))
            continue;
        if (const std::optional<Size> size = stack->sizeOutsidePile(noteID))
            sizes.insert(noteID, *size);
    }
    return sizes;
}

std::optional<Rect> StackController::releaseFrame(const QUuid &noteID) const
{
    const QHash<QUuid, Size> remembered = memberEditSizes({noteID});
    QWidget *window = windows.noteWindowWidget(noteID);
    const std::optional<Rect> current = windows.noteWindowFrame(noteID);
    if (!window || !current || !remembered.contains(noteID))
        return std::nullopt;
    const Size size = remembered.value(noteID);
    const std::optional<Rect> screen = FlightWindowFrames::visibleScreenFrame(*window);
    if (!screen)
        return std::nullopt;
    const Rect &v = *screen;
    const double width = std::min(size.width, v.width());
    const double height = std::min(size.height, v.height());
    // The top-left corner stays where the window has it, as far as the screen allows.
    const double x = std::clamp(current->minX(), v.minX(), v.maxX() - width);
    const double y = std::clamp(current->maxY() - height, v.minY(), v.maxY() - height);
    return Rect(x, y, width, height);
}

std::optional<QUuid> StackController::lastTuckedMemberID(const NoteStack &stack) const
{
    const auto tucked = std::find_if(
        stack.orderedNoteIDs.crbegin(), stack.orderedNoteIDs.crend(),
        [&](const QUuid &noteID) { return !stack.peekedOutIDs.contains(noteID); });
    return tucked == stack.orderedNoteIDs.crend() ? std::nullopt : std::optional(*tucked);
}
