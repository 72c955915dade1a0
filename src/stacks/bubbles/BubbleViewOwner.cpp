#include "stacks/bubbles/BubbleViewOwner.h"

#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

bool BubbleViewOwner::isSpringMember(const SpringMemberRef &member) const
{
    return m_stacks.isSpringMember(member);
}

bool BubbleViewOwner::isNoteWindowOnScreen(const QUuid &noteID) const
{
    return m_stacks.isNoteWindowShowing(noteID);
}

void BubbleViewOwner::configureStackBubbleView(QObject &stack)
{
    if (auto *noteStack = qobject_cast<NoteStack *>(&stack))
        m_stacks.configureStackBubbleView(*noteStack);
}

void BubbleViewOwner::configureNoteBubbleView(const QUuid &noteID)
{
    m_stacks.configureNoteBubbleView(noteID);
}
