/*
 * Answers questions about stacks that are asked by note ID, or by stack ID for the display name.
 * Most answers take the same path: the controller finds the stack holding the note, a field of
 * that stack or the shared layout is read, and a note in no stack yields nullopt, false or an
 * empty list. The setters find the stack the same way and pass it on to the controller's window
 * settings. No state is kept here besides the controller, so each answer reflects the stacks at
 * the time of the call.
 */
#include "stacks/StackControllerServices.h"

#include "model/previews/fan/FanNoteOrder.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/settings/StackWindowSettings.h"
#include "stacks/spring/StackSpringRegistry.h"
#include "windows/services/StackMemberPlacement.h"

StackControllerServices::StackControllerServices(StackWindowServices &windows)
    : m_controller(std::make_unique<StackController>(windows))
{}

// Defaulted here and not in the header, because the unique_ptr must see the complete
// StackController to delete it, and the header only declares that class.
StackControllerServices::~StackControllerServices() = default;

bool StackControllerServices::isFanParkedForReveal() const
{
    return m_controller->spring.fanRevealOnHover;
}

std::optional<StackMemberPlacement>
StackControllerServices::stackPlacement(const QUuid &noteID) const
{
    const NoteStack *stack = m_controller->stackHolding(noteID);
    // An empty optional sets a note in no stack apart from a stacked note whose fields all hold
    // their defaults.
    if (!stack)
        return std::nullopt;
    StackMemberPlacement placement;
    placement.stackID = stack->id;
    placement.peekedOut = stack->peekedOutIDs.contains(noteID);
    placement.membersShowOnAllDesktops = stack->membersShowOnAllSpaces;
    placement.membersFloatOnTop = stack->membersFloatOnTop;
    placement.membersGluedToDesktop = stack->membersGluedToDesktop;
    // A member can be in a stack and yet have no layout entry; layoutFrame then keeps its default.
    if (const auto frame = m_controller->layout().constFind(noteID);
        frame != m_controller->layout().cend())
        placement.layoutFrame = *frame;
    // The first two counters belong to the stack, the last lookup to this note. One running
    // animation, inFlightAnimations == 1, therefore reports every member of the stack as in
    // flight, while a hover flight listed for one member marks that member alone.
    placement.inFlight = stack->inFlightAnimations > 0 || stack->hover.memberLiftInFlight > 0 ||
                         m_controller->hover.memberHoverFrameFlights.contains(noteID);
    placement.compressed = stack->isCompressed;
    if (stack->compress.compressedFrames)
        placement.compressedFrame = stack->compress.compressedFrames->value(noteID);
    if (stack->compress.compressedRestore)
        placement.compressedRestore = stack->compress.compressedRestore->value(noteID);
    return placement;
}

bool StackControllerServices::isInStackLayout(const QUuid &noteID) const
{
    return m_controller->layout().contains(noteID);
}

bool StackControllerServices::isLaidOutBehindFrontMember(const QUuid &noteID) const
{
    // The layout is asked first, so a stacked note without a layout entry counts as not behind.
    // With A in front, B behind it and C peeked out, all laid out, only B gets true.
    const NoteStack *stack =
        m_controller->layout().contains(noteID) ? m_controller->stackHolding(noteID) : nullptr;
    return stack && !stack->peekedOutIDs.contains(noteID) && stack->frontMemberID() != noteID;
}

bool StackControllerServices::isStackMember(const QUuid &noteID) const
{
    return m_controller->stackHolding(noteID) != nullptr;
}

QList<QUuid> StackControllerServices::stackMembersOf(const QUuid &noteID) const
{
    const NoteStack *stack = m_controller->stackHolding(noteID);
    return stack ? stack->orderedNoteIDs : QList<QUuid>();
}

QList<FanNoteOrder::StackMembers> StackControllerServices::liveStackMembers() const
{
    QList<FanNoteOrder::StackMembers> members;
    for (const NoteStack *stack : m_controller->stacks)
        members.append({stack->id, stack->orderedNoteIDs});
    return members;
}

QString StackControllerServices::stackDisplayName(const QUuid &stackID) const
{
    // Looked up by the stack's own ID, unlike the other answers; an ID with no live stack gives an
    // empty string.
    const NoteStack *stack = m_controller->liveStack(stackID);
    return stack ? m_controller->stackDisplayName(*stack) : QString();
}

std::optional<bool> StackControllerServices::membersFloatOnTop(const QUuid &noteID) const
{
    const NoteStack *stack = m_controller->stackHolding(noteID);
    // Three outcomes: nullopt for a note in no stack, false for a stack with the setting off, true
    // for one with it on.
    return stack ? std::optional(stack->membersFloatOnTop) : std::nullopt;
}

std::optional<bool> StackControllerServices::membersGluedToDesktop(const QUuid &noteID) const
{
    const NoteStack *stack = m_controller->stackHolding(noteID);
    return stack ? std::optional(stack->membersGluedToDesktop) : std::nullopt;
}

std::optional<bool> StackControllerServices::membersShowOnAllSpaces(const QUuid &noteID) const
{
    const NoteStack *stack = m_controller->stackHolding(noteID);
    return stack ? std::optional(stack->membersShowOnAllSpaces) : std::nullopt;
}

void StackControllerServices::setMembersFloatOnTop(const QUuid &noteID, bool floating)
{
    // The note only serves to find the stack, which is the target of the setting.
    m_controller->stackWindowSettings().setMembersFloatOnTop(m_controller->stackHolding(noteID),
                                                             floating);
}

void StackControllerServices::setMembersGluedToDesktop(const QUuid &noteID, bool glued)
{
    m_controller->stackWindowSettings().setMembersGluedToDesktop(m_controller->stackHolding(noteID),
                                                                 glued);
}

void StackControllerServices::setMembersShowOnAllSpaces(const QUuid &noteID, bool everywhere)
{
    m_controller->stackWindowSettings().setMembersShowOnAllSpaces(
        m_controller->stackHolding(noteID), everywhere);
}
