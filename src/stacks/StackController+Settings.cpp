/*
 * Changes the window settings that a stack holds for all its members: floating on top, gluing to
 * the desktop and showing on all spaces. Each setter leaves early when there is nothing to do,
 * then hands commitStackSetting one function that writes the stack's flags and another that brings
 * the windows into line. The notes' own flags are cleared on the way, so that the stack's setting
 * is the one that counts. Collapsed stacks keep the new setting but skip the window ordering.
 */
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

void StackController::clearMemberWindowFlags(const QList<QUuid> &noteIDs)
{
    for (const QUuid &member : noteIDs)
        clearNoteWindowBehaviour(member);
}

// The pending glue state is dropped even when the note is not in the store. The record is written
// only if at least one of the three flags is set, so a note that has them all off causes no
// update.
void StackController::clearNoteWindowBehaviour(const QUuid &noteID)
{
    windows.dropPendingGlueState(noteID);
    NoteStore &store = windows.store();
    const std::optional<NoteRecord> record = store.noteByID(noteID);
    if (record && (record->isFloating || record->isGluedToDesktop || record->showsOnAllSpaces)) {
        store.updateNote(noteID, false, [](NoteRecord &note) {
            note.isFloating = false;
            note.isGluedToDesktop = false;
            note.showsOnAllSpaces = false;
        });
    }
}

// All flags are cleared before the first window level is applied, so no level is worked out while
// another member still carries its old flags.
void StackController::applyMemberWindowSettings(NoteStack &stack)
{
    clearMemberWindowFlags(stack.orderedNoteIDs);
    for (const QUuid &member : std::as_const(stack.orderedNoteIDs))
        windows.applyWindowLevel(member);
}

// The order matters. The signal goes out while the stack still holds the old values, store then
// writes the new ones, and the levels and followUp work from those. A return inside followUp
// leaves only that function, so saving is scheduled for collapsed stacks too.
void StackController::commitStackSetting(NoteStack &stack,
                                         const std::function<void(NoteStack &)> &store,
                                         const std::function<void(NoteStack &)> &followUp)
{
    Q_EMIT stackSettingsWillChange();
    store(stack);
    applyMemberWindowSettings(stack);
    followUp(stack);
    scheduleStackPersistence();
}

// With on true, floating true and glued true, the first half of the early exit holds but the
// second does not, so the change still goes ahead and unglues. Turning floating off leaves gluing
// as it was.
void StackController::setMembersFloatOnTop(NoteStack *stack, bool on)
{
    if (!isLive(stack))
        return;
    // Floating and gluing exclude each other: turning floating on also unglues.
    if (stack->membersFloatOnTop == on && !(on && stack->membersGluedToDesktop))
        return;
    commitStackSetting(
        *stack,
        [on](NoteStack &changed) {
            changed.membersFloatOnTop = on;
            if (on)
                changed.membersGluedToDesktop = false;
        },
        [this](NoteStack &changed) {
            if (changed.isCollapsed)
                return;
            applyStackZOrder(changed, false, false);
            refreshStackChrome(changed, 0, true);
        });
}

void StackController::setMembersGluedToDesktop(NoteStack *stack, bool on)
{
    if (!isLive(stack) || stack->membersGluedToDesktop == on)
        return;
    commitStackSetting(
        *stack,
        [on](NoteStack &changed) {
            changed.membersGluedToDesktop = on;
            if (on)
                changed.membersFloatOnTop = false;
        },
        [this, on](NoteStack &changed) {
            if (changed.isCollapsed)
                return;
            if (on) {
                // This relies on store having run already, because sendGluedMembersBack returns at
                // once unless the stack is marked as glued.
                sendGluedMembersBack(&changed);
            } else if (const std::optional<QUuid> front = changed.frontMemberID();
                       front && windows.isNoteWindowVisible(*front)) {
                // Ungluing lifts only the front member here; the pass that follows sees to the
                // others. The remembered signature is dropped first so that the pass does not
                // start from the one left by the glued order.
                windows.orderNoteWindowFront(*front);
                changed.ordering.lastZOrderPassSignature.reset();
                applyStackZOrder(changed, false, true);
            }
            refreshStackChrome(changed, 0, true);
        });
}

void StackController::setMembersShowOnAllSpaces(NoteStack *stack, bool on)
{
    if (!isLive(stack) || stack->membersShowOnAllSpaces == on)
        return;
    // Pending reconcile work was set up under the old setting, so it is cancelled before the flag
    // changes.
    stack->ordering.systemReconcileWork.cancel();
    stack->ordering.systemReconcileWork = {};
    commitStackSetting(
        *stack, [on](NoteStack &changed) { changed.membersShowOnAllSpaces = on; },
        [this](NoteStack &changed) {
            // Placed before the collapsed check on purpose: the chrome's spaces behaviour has to
            // follow the setting even when the stack is collapsed.
            applyChromeSpacesBehaviour(changed);
            if (changed.isCollapsed)
                return;
            applyStackZOrder(changed, false, false);
            refreshStackChrome(changed, 0, true);
        });
}

void StackController::sendGluedMembersBack(NoteStack *stack)
{
    if (!isLive(stack) || !stack->membersGluedToDesktop || stack->isCollapsed)
        return;
    for (const QUuid &member : std::as_const(stack->orderedNoteIDs)) {
        // A member left on another desktop is not pushed behind the windows of this one.
        if (m_layout.contains(member) && windows.isNoteWindowVisible(member) &&
            windows.isNoteWindowOnActiveDesktop(member))
            windows.orderNoteWindowBack(member);
    }
    stack->ordering.lastZOrderPassSignature.reset();
    applyStackZOrder(*stack, false, true);
}
