#include "windows/manager/NoteWindowManager.h"
#include "windows/services/StackServices.h"

std::optional<StackMemberPlacement> NoteWindowManager::stackPlacement(const QUuid &noteID) const
{
    if (m_shell.stackPlacement)
        return m_shell.stackPlacement(noteID);
    return m_stack ? m_stack->stackPlacement(noteID) : std::nullopt;
}
