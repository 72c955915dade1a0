/*
 * Decides what a stack card gives to a drag and takes from a drop. Dropped text is read first as
 * stack ids, which are combined into the target, and only then as note ids, which open the picker
 * for that stack. Saved stacks neither start a drag nor accept a drop.
 */
#include "library/stacks/LibraryStacksPaneState.h"

#include "model/library/stacks/StackDropPayload.h"
#include "model/stacks/StackLimits.h"
#include "model/stacks/saved/SavedStackError.h"

std::optional<QString> LibraryStacksPaneState::stackDragPayload(const Entry &entry) const
{
    if (isSavedStack(entry.id))
        return std::nullopt;
    return StackDropPayload::makeStackPayload({entry.id});
}

void LibraryStacksPaneState::updateDropTarget(bool hovering, const Entry &entry)
{
    QSet<QUuid> targets = m_dropTargets;
    if (hovering && !isSavedStack(entry.id))
        targets.insert(entry.id);
    else
        targets.remove(entry.id);
    setDropTargets(targets);
}

bool LibraryStacksPaneState::acceptStackDrop(const QStringList &texts, const Entry &target)
{
    if (isSavedStack(target.id))
        return false;
    QList<QUuid> stackIDs = StackDropPayload::parseStackIDs(texts);
    // A stack dropped on itself is no source; if no other id is left, the text is tried as notes.
    stackIDs.removeAll(target.id);
    if (!stackIDs.isEmpty()) {
        // The text may come from any program: more stacks than a stack may hold notes are
        // refused before the controller is asked.
        if (stackIDs.size() > stackMemberLimit) {
            setErrorMessage(SavedStackError::capacity().errorDescription());
            // True although nothing was combined: the drop was recognised and answered with an
            // error.
            return true;
        }
        combineStacks(stackIDs, target.id);
        return true;
    }
    const QList<QUuid> noteIDs = StackDropPayload::parseNoteIDs(texts);
    if (noteIDs.isEmpty())
        return false;
    setPicker(StackNotePickerRequest::fresh(target.id, noteIDs));
    return true;
}
