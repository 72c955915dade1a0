/*
 * Carries out the commands for a stack entry and tells which of them apply. Most go to the
 * operations and do nothing without them, and those that return a result pass it to reportResult.
 * Saving as a folder goes through the services instead, and adding notes only opens the picker.
 */
#include "library/stacks/LibraryStacksPaneState.h"

#include "model/stacks/saved/SavedStackLibrary.h"
#include "windows/services/LibraryStackOperations.h"
#include "windows/services/LibraryStacksServices.h"

#include <QtGui/QUndoStack>

bool LibraryStacksPaneState::hasSavedCopy(const Entry &libraryStack) const
{
    if (!m_operations)
        return false;
    // A copy is matched by the stack it came from, not by its own id, which is what isSavedStack
    // compares.
    return std::ranges::any_of(m_operations->stackCatalog().bookmarks(), [&](const Entry &saved) {
        return saved.bookmarkSourceID == libraryStack.id;
    });
}

bool LibraryStacksPaneState::isStackBusy(const QUuid &stackID) const
{
    return m_operations && m_operations->isLibraryStackBusy(stackID);
}

bool LibraryStacksPaneState::canCloseStack(const Entry &libraryStack) const
{
    // isStackBusy answers false when there are no operations, so the pointer needs its own test
    // before it is used below.
    return m_operations && !isStackBusy(libraryStack.id) &&
           m_operations->hasVisibleMemberWindow(libraryStack);
}

QList<StackCombineChoice> LibraryStacksPaneState::combineChoices(const Entry &libraryStack) const
{
    if (!m_operations)
        return {};
    return StackCombineChoices::choices(
        libraryStack, m_operations->stackCatalog().entries(),
        [this](const Entry &entry) { return displayName(entry); },
        [this](const QUuid &stackID) { return isStackBusy(stackID); });
}

void LibraryStacksPaneState::saveStack(const Entry &libraryStack)
{
    if (!m_operations)
        return;
    // "Update Saved Stack" runs the same save: it replaces the one copy.
    reportResult(m_operations->saveLibraryStack(libraryStack.id, m_undo));
}

void LibraryStacksPaneState::addNotesToStack(const Entry &libraryStack)
{
    // The id becomes the request's destination, which makes stacksPaneApplyPicked add to this
    // stack rather than create one.
    setPicker(StackNotePickerRequest::fresh(libraryStack.id));
}

void LibraryStacksPaneState::saveStackAsFolder(const Entry &entry)
{
    // The notes as the menu showed them. The prompt belongs to the window manager and may
    // answer after the pane has gone: the user's folder still gets its notes.
    LibraryStacksServices *services = &m_services;
    // Copied, because the entry is only a reference and may be gone when the prompt answers. The
    // services are captured in place of this for the same reason and must outlive the prompt.
    const QList<QUuid> noteIDs = entry.orderedNoteIDs;
    m_services.stacksPanePromptForNewFolder([services, noteIDs](const QUuid &folderID) {
        services->stacksPaneAddNotesToFolder(noteIDs, folderID);
    });
}

void LibraryStacksPaneState::removeSavedStack(const Entry &savedStack)
{
    if (!m_operations)
        return;
    // The operations replace the whole saved list in one undoable step, so the removal is made on
    // a copy. An id that is no longer saved leaves that copy unchanged.
    QList<Entry> kept = m_operations->stackCatalog().bookmarks();
    kept.removeIf([&](const Entry &saved) { return saved.id == savedStack.id; });
    reportResult(m_operations->replaceSavedStacks(kept, m_undo, tr("Remove Saved Stack")));
}

void LibraryStacksPaneState::combineStacks(const QList<QUuid> &sourceIDs, const QUuid &targetID)
{
    if (!m_operations)
        return;
    // The target is revealed only after a successful combine; a failed one leaves the library
    // where it was.
    if (reportResult(m_operations->combineLibraryStacks(sourceIDs, targetID, m_undo)))
        m_operations->stackCatalog().revealInLibrary(targetID);
}

void LibraryStacksPaneState::closeStack(const Entry &libraryStack)
{
    if (m_operations)
        m_operations->closeLibraryStack(libraryStack.id);
}

void LibraryStacksPaneState::unstackStack(const Entry &libraryStack)
{
    if (!m_operations)
        return;
    reportResult(m_operations->unstackLibraryStacks({libraryStack.id}, m_undo));
}
