#include "stacks/StackController.h"

#include "stacks/NoteStack.h"
#include "windows/services/StackWindowServices.h"

#include <cmath>

namespace {

// Left edges this close stand in one column.
constexpr double columnTolerance = 0.5;

} // namespace

QList<quint64> StackController::noteWindowNumbers() const
{
    QList<quint64> numbers;
    for (const QUuid &noteID : windows.noteWindowIDs())
        numbers.append(windows.noteWindowNumber(noteID));
    return numbers;
}

// The manager publishes a title flag only when it changes.
void StackController::forceTitlesVisible(const QList<QUuid> &noteIDs)
{
    for (const QUuid &noteID : noteIDs)
        windows.setForceTitleVisible(true, noteID);
}

// Without a stack, a pile or a window to compare, the note counts as on the right.
bool StackController::memberSitsRightOfPile(const QUuid &noteID) const
{
    const NoteStack *stack = stackHolding(noteID);
    if (!stack)
        return true;
    const std::optional<Rect> pile = pileFrame(*stack);
    const std::optional<Rect> window = windows.noteWindowFrame(noteID);
    if (!pile || !window)
        return true;
    const Rect frame = stack->peekedOutFrames.value(noteID, *window);
    return frame.midX() >= pile->midX();
}

std::optional<QUuid> StackController::columnBottomMember(const QUuid &noteID,
                                                         const NoteStack &stack) const
{
    const QHash<QUuid, Rect> frames = memberFrames(stack);
    const auto own = frames.constFind(noteID);
    if (own == frames.cend())
        return std::nullopt;
    std::optional<QUuid> bottom;
    double lowest = 0;
    for (const QUuid &member : stack.orderedNoteIDs) {
        const auto frame = frames.constFind(member);
        if (frame == frames.cend() || std::abs(frame->minX() - own->minX()) > columnTolerance)
            continue;
        if (!bottom || frame->minY() < lowest) {
            bottom = member;
            lowest = frame->minY();
        }
    }
    return bottom;
}
