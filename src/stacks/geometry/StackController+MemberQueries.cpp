#include "stacks/StackController.h"

#include "stacks/NoteStack.h"
#include "windows/services/StackWindowServices.h"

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
