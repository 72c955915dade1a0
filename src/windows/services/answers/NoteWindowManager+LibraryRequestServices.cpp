/*
 * Brings the records up to date with open editors, reports library requests to listeners and opens
 * the settings.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/services/StackServices.h"

void NoteWindowManager::libraryCommitOpenEditors()
{
    // The store keeps its own save schedule: only the records catch up.
    syncOpenNoteContents();
}

void NoteWindowManager::libraryObserveRequests(
    QObject *context, std::function<void()> createNote,
    std::function<void(const std::optional<QUuid> &stackID)> savedStackFocus)
{
    // The connection is tied to context, so Qt drops the callback when context is destroyed.
    connect(this, &NoteWindowManager::libraryCreateNoteRequested, context, std::move(createNote));
    stack().observeSavedStackFocusRequest(context, std::move(savedStackFocus));
}

void NoteWindowManager::libraryOpenSettings()
{
    // Until the action is set, the request does nothing.
    if (openPreferencesAction)
        openPreferencesAction();
}
