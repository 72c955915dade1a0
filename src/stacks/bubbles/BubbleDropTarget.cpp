#include "stacks/bubbles/BubbleDropTarget.h"

#include "stacks/NoteStack.h"

BubbleDropTarget::BubbleDropTarget(Kind kind, const QUuid &noteID, NoteStack *stack)
    : m_kind(kind), m_noteID(noteID), m_stack(stack), m_stackIdentity(stack)
{}

NoteStack *BubbleDropTarget::stackObject() const
{
    return m_stack.data();
}
