/*
 * Answers the library's questions about saved stacks and lets it observe what its sidebar shows.
 * The saved stack queries go through stackIfMade(), so they give an empty answer until something
 * has made the stacks. Observing the sidebar sources and adding notes go through m_windows.stack()
 * instead, which makes them on first use.
 */
#include "windows/services/library/NotesForLibrary.h"

#include "windows/manager/ObservedNoteState.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/services/SavedStackAnswers.h"
#include "windows/services/SavedStackListing.h"
#include "windows/services/StackServices.h"
#include "windows/services/library/NotesForLibraryPeers.h"

QList<SavedStackListing> NotesForLibrary::librarySavedStacks() const
{
    // Until the controller is made no catalogue has been read: there is nothing to list.
    StackServices *stacks = m_peers.stackIfMade();
    // Either step can be null: there may be no stacks yet, or stacks without saved stack answers.
    // Both end in an empty list.
    const SavedStackAnswers *saved = stacks ? stacks->savedStackAnswers() : nullptr;
    return saved ? saved->savedStackListings() : QList<SavedStackListing>{};
}

qsizetype NotesForLibrary::librarySavedStackCount() const
{
    // The sidebar makes the controller when it starts observing; before that nothing is read.
    StackServices *stacks = m_peers.stackIfMade();
    const SavedStackAnswers *saved = stacks ? stacks->savedStackAnswers() : nullptr;
    return saved ? saved->savedStackAndBookmarkCount() : 0;
}

void NotesForLibrary::libraryObserveSidebarSources(QObject *context,
                                                   std::function<void(bool active)> dragChanged,
                                                   std::function<void()> stacksChanged)
{
    // With context as the receiver, Qt drops the connection when context is destroyed, so the
    // callback cannot run after it.
    QObject::connect(&m_windows.room<ObservedNoteState>(),
                     &ObservedNoteState::desktopDragActiveChanged, context, dragChanged);
    // Without a controller the drag signal above stays connected and only stacksChanged is left
    // out.
    if (SavedStackAnswers *saved = m_windows.stack().savedStackAnswers())
        saved->observeSavedStacks(context, std::move(stacksChanged));
}

void NotesForLibrary::libraryObserveUnlockedNotes(QObject *context, std::function<void()> changed)
{
    QObject::connect(&m_windows.room<ObservedNoteState>(), &ObservedNoteState::unlockedNotesChanged,
                     context, std::move(changed));
}

bool NotesForLibrary::libraryNoteIsInSavedStack(const QUuid &noteID) const
{
    StackServices *stacks = m_peers.stackIfMade();
    const SavedStackAnswers *saved = stacks ? stacks->savedStackAnswers() : nullptr;
    // False also covers the time before the stacks are made, so it does not prove that no saved
    // stack holds the note.
    return saved && saved->isNoteInSavedStack(noteID);
}

void NotesForLibrary::libraryAddNotesToSavedStack(const QList<QUuid> &noteIDs, const QUuid &stackID,
                                                  QUndoStack *undo)
{
    // Adding is an action and not a question, so unlike the queries it may make the stacks.
    if (SavedStackAnswers *saved = m_windows.stack().savedStackAnswers())
        saved->confirmMoveNotes(noteIDs, stackID, undo);
}

bool NotesForLibrary::libraryDesktopDragActive() const
{
    return m_windows.room<ObservedNoteState>().isDesktopDragActive();
}
