/*
 * Carries the note picker from request to result. A request to create a stack waits until the pane
 * is shown. A commit only stores the work; the dismissal after it closes the picker and hands the
 * work to the operations, which run it once no sheet is shown. That work holds the pane's state
 * weakly, so the stacks change even when the pane has gone.
 */
#include "library/stacks/LibraryStacksPaneState.h"

#include "model/stacks/StackLimits.h"
#include "model/stacks/StackMemberLists.h"
#include "windows/services/LibraryStackOperations.h"

#include <QtGui/QUndoStack>

namespace {

// Runs for a pane that may have gone since the picker closed: the stacks change regardless;
// the new stack is selected and errors shown in the pane only while it is there.
void stacksPaneApplyPicked(LibraryStackOperations &operations,
                           const QPointer<LibraryStacksPaneState> &state, QUndoStack *undo,
                           const StackNotePickerRequest &request, const QList<QUuid> &noteIDs)
{
    const auto fail = [&](const SavedStackError &error) {
        LibraryStacksPaneState::reportError(operations, state, error);
    };
    // Ids from outside the picker are bounded before the controller sees them.
    if (uuidsUniquedPreservingOrder(noteIDs).size() > stackMemberLimit) {
        // The limit applies to distinct ids, so the same note listed twice counts once.
        fail(SavedStackError::capacity());
        return;
    }
    if (request.destination) {
        if (const auto added = operations.addNotesToStack(noteIDs, *request.destination, undo);
            !added)
            fail(added.error());
        return;
    }
    const auto created = operations.createStackFromNotes(noteIDs, undo);
    if (!created) {
        fail(created.error());
        return;
    }
    if (state)
        state->selectStack(*created);
}

} // namespace

void LibraryStacksPaneState::setPaneShown(bool shown)
{
    m_paneShown = shown;
}

void LibraryStacksPaneState::paneDidAppear()
{
    m_paneShown = true;
    if (m_operations)
        m_operations->persistStacksNow();
    // Serves a request that came while the pane was hidden. The flag is cleared first, so the next
    // appearance does not open the picker again.
    if (m_createStackRequested) {
        m_createStackRequested = false;
        openCreateStackPicker();
    }
}

void LibraryStacksPaneState::requestCreateStack()
{
    if (!m_paneShown) {
        m_createStackRequested = true;
        return;
    }
    m_createStackRequested = false;
    openCreateStackPicker();
}

void LibraryStacksPaneState::openCreateStackPicker()
{
    setPicker(StackNotePickerRequest::fresh());
}

void LibraryStacksPaneState::pickerCommitted(const StackNotePickerRequest &request,
                                             const QList<QUuid> &noteIDs)
{
    if (!m_operations)
        return;
    LibraryStackOperations *operations = m_operations;
    // Stored rather than run, because the picker is still up until pickerDismissed. The operations
    // are held by plain pointer and must outlive the deferred run.
    m_pendingSheetAction = [operations, state = QPointer(this), undo = m_undo, request, noteIDs] {
        stacksPaneApplyPicked(*operations, state, undo, request, noteIDs);
    };
}

void LibraryStacksPaneState::pickerDismissed()
{
    // Taking the action out leaves nothing pending, so a second dismissal runs nothing. A
    // dismissal without a commit finds an empty function and just closes the picker.
    std::function<void()> action = std::exchange(m_pendingSheetAction, {});
    setPicker(std::nullopt);
    if (action && m_operations)
        m_operations->runWhenNoSheetIsShown(std::move(action));
}

void LibraryStacksPaneState::applyPickedNotes(const StackNotePickerRequest &request,
                                              const QList<QUuid> &noteIDs)
{
    if (m_operations)
        stacksPaneApplyPicked(*m_operations, this, m_undo, request, noteIDs);
}
