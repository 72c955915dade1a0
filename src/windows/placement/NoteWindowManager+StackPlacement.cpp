#include "windows/manager/NoteWindowManager.h"

#include "windows/services/StackMemberPlacement.h"
#include "windows/services/StackMembership.h"
#include "windows/services/StackServices.h"

// Before the stacks are first used there are none, so no note stands in one.
std::optional<StackMemberPlacement> NoteWindowManager::stackPlacement(const QUuid &noteID) const
{
    return m_stack ? m_stack->membership().stackPlacement(noteID) : std::nullopt;
}

StackMembership &NoteWindowManager::stackMembership()
{
    return stack().membership();
}

PeekedOutMembers &NoteWindowManager::peekedOutMembers()
{
    return stack().peekedOutMembers();
}

MemberWindowSettings &NoteWindowManager::memberSettings()
{
    return stack().memberSettings();
}
