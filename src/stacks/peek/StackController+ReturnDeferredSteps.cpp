#include "stacks/StackController.h"

#include "stacks/NoteStack.h"
#include "stacks/flight/FrameFlights.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

// The return's own checks (still peeked out, geometry free) decide the rest.
void StackController::rerunReturnPeek(const QPointer<StackController> &controller,
                                      const QPointer<NoteStack> &stack, const QUuid &noteID,
                                      bool silent)
{
    if (controller && stack)
        controller->returnPeekedNote(noteID, *stack, silent);
}

// Once the editor has really given up the keyboard; a click back into the text meanwhile
// means the user went on typing, and the note stays out.
void StackController::rerunReturnPeekAfterInputDismissal(
    const QPointer<StackController> &controller, const QPointer<NoteStack> &stack,
    const QPointer<QWidget> &window, const QUuid &noteID, bool silent)
{
    if (!controller || !stack || !window || !controller->isLive(stack) ||
        controller->windows.noteWindowWidget(noteID) != window ||
        !controller->windows.noteWindowHoldsOwnKeyboard(noteID))
        return;
    controller->returnPeekedNote(noteID, *stack, silent);
}

// Only a note buried in the pile again; one peeked out once more keeps its place in the text.
void StackController::resetReturnedNoteText(const QPointer<StackController> &controller,
                                            const QPointer<QWidget> &window,
                                            const QPointer<NoteStack> &stack, const QUuid &noteID)
{
    if (!controller || !window || !stack || !stack->orderedNoteIDs.contains(noteID) ||
        stack->peekedOutIDs.contains(noteID))
        return;
    FrameFlights::resetNoteEditorAfterFlight(*window);
}
