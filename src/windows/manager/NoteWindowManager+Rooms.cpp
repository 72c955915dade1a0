/*
 * Builds the note locks from a context of the manager and its services; makeRooms has to run
 * before noteLocks, which dereferences the pointer directly.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/locking/NoteLocks.h"
#include "windows/manager/NoteWindowRoomContext.h"

void NoteWindowManager::makeRooms()
{
    const NoteWindowRoomContext context{*this, m_store, m_scheduler, m_defaults, m_shell};
    m_noteLocks = std::make_unique<NoteLocks>(context);
}

NoteLocks &NoteWindowManager::noteLocks() const
{
    return *m_noteLocks;
}
