/*
 * Joins the library to requests that start elsewhere, and passes on its own requests about open
 * editors and settings.
 */
#include "windows/services/library/NotesForLibrary.h"

#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/services/SavedStackAnswers.h"
#include "windows/services/StackServices.h"
#include "windows/services/library/NotesForLibraryPeers.h"

void NotesForLibrary::libraryCommitOpenEditors()
{
    // The store keeps its own save schedule: only the records catch up.
    m_windows.room<NoteFlush>().syncOpenNoteContents();
}

void NotesForLibrary::libraryObserveRequests(
    QObject *context, std::function<void()> createNote,
    std::function<void(const std::optional<QUuid> &stackID)> savedStackFocus)
{
    m_peers.observeLibraryCreateNoteRequests(context, std::move(createNote));
    // Asking through stack() instead of stackIfMade() makes the stacks if need be, so there is
    // something to observe.
    if (SavedStackAnswers *saved = m_windows.stack().savedStackAnswers())
        saved->observeSavedStackFocusRequest(context, std::move(savedStackFocus));
}

bool NotesForLibrary::libraryCanOpenSettings() const
{
    // An empty std::function converts to false, so this is true only once an opener is set.
    return bool(m_peers.preferencesOpener());
}

void NotesForLibrary::libraryOpenSettings()
{
    m_windows.libraryOpenSettings();
}
