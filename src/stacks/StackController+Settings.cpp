#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

void StackController::clearMemberWindowFlags(const QList<QUuid> &noteIDs)
{
    NoteStore &store = windows.store();
    for (const QUuid &member : noteIDs) {
        windows.dropPendingGlueState(member);
        const std::optional<NoteRecord> record = store.noteByID(member);
        if (record && (record->isFloating || record->isGluedToDesktop || record->showsOnAllSpaces)) {
            store.updateNote(member, false, [](NoteRecord &note) {
                note.isFloating = false;
                note.isGluedToDesktop = false;
                note.showsOnAllSpaces = false;
            });
        }
    }
}

void StackController::applyMemberWindowSettings(NoteStack &stack)
{
    clearMemberWindowFlags(stack.orderedNoteIDs);
    for (const QUuid &member : std::as_const(stack.orderedNoteIDs))
        windows.applyWindowLevel(member);
}

void StackController::setMembersFloatOnTop(NoteStack *stack, bool on)
{
    if (!isLive(stack))
        return;
    // Floating and gluing exclude each other: turning floating on also unglues.
    if (stack->membersFloatOnTop == on && !(on && stack->membersGluedToDesktop))
        return;
    Q_EMIT stackSettingsWillChange();
    stack->membersFloatOnTop = on;
    if (on)
        stack->membersGluedToDesktop = false;
    applyMemberWindowSettings(*stack);
    if (!stack->isCollapsed) {
        applyStackZOrder(*stack, false, false);
        refreshStackChrome(*stack, false, true);
    }
    scheduleStackPersistence();
}

void StackController::setMembersGluedToDesktop(NoteStack *stack, bool on)
{
    if (!isLive(stack) || stack->membersGluedToDesktop == on)
        return;
    Q_EMIT stackSettingsWillChange();
    stack->membersGluedToDesktop = on;
    if (on)
        stack->membersFloatOnTop = false;
    applyMemberWindowSettings(*stack);
    if (!stack->isCollapsed) {
        if (on) {
            sendGluedMembersBack(stack);
        } else if (const std::optional<QUuid> front = stack->frontMemberID();
                   front && windows.isNoteWindowVisible(*front)) {
            windows.orderNoteWindowFront(*front);
            stack->ordering.lastZOrderPassSignature.reset();
            applyStackZOrder(*stack, false, true);
        }
        refreshStackChrome(*stack, false, true);
    }
    scheduleStackPersistence();
}

void StackController::setMembersShowOnAllSpaces(NoteStack *stack, bool on)
{
    if (!isLive(stack) || stack->membersShowOnAllSpaces == on)
        return;
    stack->ordering.systemReconcileWork.cancel();
    stack->ordering.systemReconcileWork = {};
    Q_EMIT stackSettingsWillChange();
    stack->membersShowOnAllSpaces = on;
    applyMemberWindowSettings(*stack);
    applyStackChromeSpaces(*stack);
    if (!stack->isCollapsed) {
        applyStackZOrder(*stack, false, false);
        refreshStackChrome(*stack, false, true);
    }
    scheduleStackPersistence();
}

void StackController::sendGluedMembersBack(NoteStack *stack)
{
    if (!isLive(stack) || !stack->membersGluedToDesktop || stack->isCollapsed)
        return;
    for (const QUuid &member : std::as_const(stack->orderedNoteIDs)) {
        if (m_layout.contains(member) && windows.isNoteWindowVisible(member))
            windows.orderNoteWindowBack(member);
    }
    stack->ordering.lastZOrderPassSignature.reset();
    applyStackZOrder(*stack, false, true);
}
