/*
 * Builds drop targets and resolves them to a stack or Spring member.
 */
#include "stacks/bubbles/BubbleDropTarget.h"

#include "model/stacks/SpringMemberRef.h"
#include "stacks/NoteStack.h"

// The plain pointer is only compared, never followed, so a target's equality does not change when
// its stack goes.
BubbleDropTarget::BubbleDropTarget(Kind kind, const QUuid &noteID, NoteStack *stack)
    : m_kind(kind), m_noteID(noteID), m_stack(stack), m_stackIdentity(stack)
{}

NoteStack *BubbleDropTarget::stackObject() const
{
    return m_stack.data();
}

std::optional<SpringMemberRef> BubbleDropTarget::springMember() const
{
    if (m_kind == Kind::Note)
        return SpringMemberRef::note(m_noteID);
    if (NoteStack *stack = stackObject())
        return SpringMemberRef::stack(*stack);
    return std::nullopt;
}
