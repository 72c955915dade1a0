/*
 * Builds the status words and the count line for one stack entry. Each call gathers fresh facts
 * from the saved copies, the live look of the stack and the note records, and LibraryStackStatus
 * turns them into text.
 */
#include "library/stacks/LibraryStacksPaneState.h"

#include "model/library/stacks/LibraryStackStatus.h"
#include "model/note/record/NoteRecord.h"
#include "windows/services/LibraryStackOperations.h"
#include "windows/services/LibraryStacksServices.h"

QString LibraryStacksPaneState::statusText(const Entry &entry) const
{
    LibraryStackStatus::Facts facts;
    facts.isSaved = isSavedStack(entry.id);
    // A saved copy is never asked for a live look; for it, and without operations, both look flags
    // keep their defaults.
    if (m_operations && !facts.isSaved) {
        using Look = LibraryStackOperations::LiveStackLook;
        const Look look = m_operations->liveStackLook(entry.id);
        facts.inSpring = look == Look::collapsed;
        facts.wholeStackPeekedOut = look == Look::peekedOut;
    }
    facts.total = entry.orderedNoteIDs.size();
    // Only a note with a record can count as open, while total counts ids: five ids, one without a
    // record and two open, give total 5 and open 2.
    facts.open = std::ranges::count_if(entry.orderedNoteIDs, [this](const QUuid &noteID) {
        const std::optional<NoteRecord> record = m_services.stacksPaneNote(noteID);
        return record && record->isOpen;
    });
    return LibraryStackStatus::text(facts);
}

QString LibraryStacksPaneState::countLine(const Entry &entry) const
{
    return LibraryStackStatus::countLine(entry.orderedNoteIDs.size(), statusText(entry));
}
