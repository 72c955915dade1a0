/*
 * Applies the window settings a stack holds for its members: floating, glued to the desktop, shown
 * on all spaces. Each setter returns early when nothing would change and otherwise goes through
 * commitStackSetting, handing it one step that stores the value and one that brings the windows in
 * line. The members' own flags of the same kind are cleared along the way. A collapsed stack takes
 * the new value but skips the reordering and the chrome refresh.
 */
#include "stacks/settings/StackWindowSettings.h"

#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/settings/StackWindowSettingsPeers.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

StackWindowSettings::StackWindowSettings(const StackRoom &room, StackWindowSettingsPeers &peers)
    : room(room), m_peers(peers)
{}

void StackWindowSettings::clearMemberWindowFlags(const QList<QUuid> &noteIDs)
{
    for (const QUuid &member : noteIDs)
        clearNoteWindowBehaviour(member);
}

void StackWindowSettings::clearNoteWindowBehaviour(const QUuid &noteID)
{
    // Done before the lookup, so it also happens for a note the store has no record of.
    room.windows.dropPendingGlueState(noteID);
    NoteStore &store = room.windows.store();
    const std::optional<NoteRecord> record = store.noteByID(noteID);
    // A record with all three flags already off is not written, which spares the store an update.
    if (record && (record->isFloating || record->isGluedToDesktop || record->showsOnAllSpaces)) {
        store.updateNote(noteID, false, [](NoteRecord &note) {
            note.isFloating = false;
            note.isGluedToDesktop = false;
            note.showsOnAllSpaces = false;
        });
    }
}

void StackWindowSettings::applyMemberWindowSettings(NoteStack &stack)
{
    clearMemberWindowFlags(stack.orderedNoteIDs);
    // A second pass, so the flags of all members are dealt with before the first window level is
    // applied.
    for (const QUuid &member : std::as_const(stack.orderedNoteIDs))
        room.windows.applyWindowLevel(member);
}

void StackWindowSettings::commitStackSetting(NoteStack &stack,
                                             const std::function<void(NoteStack &)> &store,
                                             const std::function<void(NoteStack &)> &followUp)
{
    // The order matters: the change is announced while the old value still stands, the levels are
    // applied with the new one stored, and followUp arranges windows after their levels. Saving is
    // scheduled last.
    m_peers.announceStackSettingsChange();
    store(stack);
    applyMemberWindowSettings(stack);
    followUp(stack);
    room.registry.scheduleStackPersistence();
}

void StackWindowSettings::setMembersFloatOnTop(NoteStack *stack, bool on)
{
    if (!room.registry.isLive(stack))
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
            // Only the follow-up stops here: the value is already stored and its saving still gets
            // scheduled.
            if (changed.isCollapsed)
                return;
            room.registry.stackZOrder().applyStackZOrder(changed, false, false);
            room.registry.stackChrome().refreshStackChrome(changed, 0, true);
        });
}

void StackWindowSettings::setMembersGluedToDesktop(NoteStack *stack, bool on)
{
    if (!room.registry.isLive(stack) || stack->membersGluedToDesktop == on)
        return;
    commitStackSetting(
        *stack,
        [on](NoteStack &changed) {
            // Gluing ends floating, just as floating ends gluing; turning it off does not bring
            // floating back.
            changed.membersGluedToDesktop = on;
            if (on)
                changed.membersFloatOnTop = false;
        },
        [this, on](NoteStack &changed) {
            if (changed.isCollapsed)
                return;
            if (on) {
                sendGluedMembersBack(&changed);
            } else if (const std::optional<QUuid> front = changed.frontMemberID();
                       front && room.windows.isNoteWindowVisible(*front)) {
                // Once unglued, the front member comes forward first and the z-order pass follows.
                // A front window that is not visible is left alone.
                room.windows.orderNoteWindowFront(*front);
                changed.ordering.lastZOrderPassSignature.reset();
                room.registry.stackZOrder().applyStackZOrder(changed, false, true);
            }
            room.registry.stackChrome().refreshStackChrome(changed, 0, true);
        });
}

void StackWindowSettings::setMembersShowOnAllSpaces(NoteStack *stack, bool on)
{
    if (!room.registry.isLive(stack) || stack->membersShowOnAllSpaces == on)
        return;
    // A reconcile scheduled before the change must not run in the middle of it or after it.
    stack->ordering.systemReconcileWork.cancel();
    stack->ordering.systemReconcileWork = {};
    commitStackSetting(
        *stack, [on](NoteStack &changed) { changed.membersShowOnAllSpaces = on; },
        [this](NoteStack &changed) {
            // Comes before the collapsed test, so the chrome of a collapsed stack follows the
            // setting too.
            m_peers.applyChromeSpacesBehaviour(changed);
            if (changed.isCollapsed)
                return;
            room.registry.stackZOrder().applyStackZOrder(changed, false, false);
            room.registry.stackChrome().refreshStackChrome(changed, 0, true);
        });
}

void StackWindowSettings::sendGluedMembersBack(NoteStack *stack)
{
    if (!room.registry.isLive(stack) || !stack->membersGluedToDesktop || stack->isCollapsed)
        return;
    for (const QUuid &member : std::as_const(stack->orderedNoteIDs)) {
        // A member left on another desktop is not pushed behind the windows of this one.
        if (room.registry.layout().contains(member) && room.windows.isNoteWindowVisible(member) &&
            room.windows.isNoteWindowOnActiveDesktop(member))
            room.windows.orderNoteWindowBack(member);
    }
    // The loop moved windows outside a z-order pass, so the signature of the last pass no longer
    // describes them; it is cleared before the pile is ordered again.
    stack->ordering.lastZOrderPassSignature.reset();
    room.registry.stackZOrder().applyStackZOrder(*stack, false, true);
}
