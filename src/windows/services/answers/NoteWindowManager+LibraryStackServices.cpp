#include "windows/manager/NoteWindowManager.h"

#include "windows/services/StackServices.h"

QList<SavedStackListing> NoteWindowManager::librarySavedStacks() const
{
    // Until the controller is made no catalogue has been read: there is nothing to list.
    return m_stack ? m_stack->savedStackListings() : QList<SavedStackListing>{};
}

qsizetype NoteWindowManager::librarySavedStackCount() const
{
    // The sidebar makes the controller when it starts observing; before that nothing is read.
    return m_stack ? m_stack->savedStackAndBookmarkCount() : 0;
}

void NoteWindowManager::libraryObserveSidebarSources(QObject *context,
                                                     std::function<void(bool active)> dragChanged,
                                                     std::function<void()> stacksChanged)
{
    connect(this, &NoteWindowManager::desktopDragActiveChanged, context, dragChanged);
    stack().observeSavedStacks(context, std::move(stacksChanged));
}

void NoteWindowManager::libraryObserveUnlockedNotes(QObject *context,
                                                    std::function<void()> changed)
{
    connect(this, &NoteWindowManager::unlockedNotesChanged, context, std::move(changed));
}

bool NoteWindowManager::libraryNoteIsInSavedStack(const QUuid &noteID) const
{
    return m_stack && m_stack->isNoteInSavedStack(noteID);
}

void NoteWindowManager::libraryAddNotesToSavedStack(const QList<QUuid> &noteIDs,
                                                    const QUuid &stackID, QUndoStack *undo)
{
    stack().confirmMoveNotes(noteIDs, stackID, undo);
}
