#include "stacks/peek/MemberPeeks.h"

#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/flight/FrameFlights.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

// The return's own checks (still peeked out, geometry free) decide the rest.
void MemberPeeks::rerunReturnPeek(const QPointer<MemberPeeks> &peeks,
                                  const QPointer<NoteStack> &stack, const QUuid &noteID,
                                  bool silent)
{
    if (peeks && stack)
        peeks->returnPeekedNote(noteID, *stack, silent);
}

// Once the editor has really given up the keyboard; a click back into the text meanwhile
// means the user went on typing, and the note stays out.
void MemberPeeks::rerunReturnPeekAfterInputDismissal(const QPointer<MemberPeeks> &peeks,
                                                     const QPointer<NoteStack> &stack,
                                                     const QPointer<QWidget> &window,
                                                     const QUuid &noteID, bool silent)
{
    if (!peeks || !stack || !window || !peeks->room.registry.isLive(stack) ||
        peeks->room.windows.noteWindowWidget(noteID) != window ||
        !peeks->room.windows.noteWindowHoldsOwnKeyboard(noteID))
        return;
    peeks->returnPeekedNote(noteID, *stack, silent);
}

// Only a note buried in the pile again; one peeked out once more keeps its place in the text.
void MemberPeeks::resetReturnedNoteText(const QPointer<MemberPeeks> &peeks,
                                        const QPointer<QWidget> &window,
                                        const QPointer<NoteStack> &stack, const QUuid &noteID)
{
    if (!peeks || !window || !stack || !stack->orderedNoteIDs.contains(noteID) ||
        stack->peekedOutIDs.contains(noteID))
        return;
    FrameFlights::resetNoteEditorAfterFlight(*window);
}
