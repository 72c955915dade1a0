#include "windows/manager/NoteWindowManager.h"

std::optional<StackMemberPlacement> NoteWindowManager::stackPlacement(const QUuid &noteID) const
{
    return m_shell.stackPlacement ? m_shell.stackPlacement(noteID) : std::nullopt;
}
