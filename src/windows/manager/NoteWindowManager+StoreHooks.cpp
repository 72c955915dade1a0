#include "windows/manager/NoteWindowManager.h"

#include "model/note/NoteFolder.h"
#include "store/NoteStore.h"
#include "windows/locking/NoteLocks.h"

#include <QtCore/QMetaMethod>

void NoteWindowManager::connectStoreHooks()
{
    connect(&m_store, &NoteStore::folderDeleted, this, &NoteWindowManager::folderDeleted);
    connect(&m_store, &NoteStore::foldersChanged, this, &NoteWindowManager::foldersDidChange);
    connect(&m_store, &NoteStore::notesDeletedFromCloud, this,
            &NoteWindowManager::dropWindowsOfNotesDeletedFromCloud);
    connect(&m_store, &NoteStore::notesChanged, &room<NoteLocks>(),
            &NoteLocks::touchEditedUnlockedNotes);
    // A fetched body replaced the opened one: it must be unlocked again.
    connect(&m_store, &NoteStore::noteUnlockRevoked, &room<NoteLocks>(),
            &NoteLocks::forgetUnlockState);
}

void NoteWindowManager::foldersDidChange()
{
    // Nobody shows folders yet (no stack tied to one, the overview closed): nothing to sort.
    if (!isSignalConnected(QMetaMethod::fromSignal(&NoteWindowManager::foldersChanged)))
        return;
    QList<NoteFolder> folders = m_store.preferences().folders;
    NoteFolder::sortForDisplay(folders);
    Q_EMIT foldersChanged(folders);
}
