#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>
#include <utility>

void StackController::beginMemberTitleEditing(const QUuid &noteID, NoteStack &stack,
                                              const MemberTitlePress &press)
{
    if (!isLive(&stack) || !stack.orderedNoteIDs.contains(noteID) ||
        !windows.hasNoteWindow(noteID))
        return;
    QWidget *titleField = windows.noteTitleField(noteID);
    if (!titleField || !windows.noteTitleAllowsEditing(noteID))
        return;
    // The editor lies over the title where it rests, not where the lift holds it.
    if (hover.hoveredMemberID == noteID)
        clearMemberHoverLift();
    handMemberTitlePressToEditor(noteID, stack, *titleField, press);
}

void StackController::clearMemberHoverLift()
{
    const std::optional<QUuid> hovered = std::exchange(hover.hoveredMemberID, std::nullopt);
    hover.hoveredMemberAppliedLift = 0;
    if (!hovered)
        return;
    finishMemberHoverFlight(*hovered);
    QWidget *window = windows.noteWindowWidget(*hovered);
    const auto laidOut = m_layout.constFind(*hovered);
    if (window && laidOut != m_layout.cend())
        animateWindowFrame(*window, std::nullopt, {}, *laidOut, 0);
}

void StackController::handMemberTitlePressToEditor(const QUuid &, NoteStack &, QWidget &,
                                                   const MemberTitlePress &)
{
}
