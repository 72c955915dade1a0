/*
 * Keeps the picker's search text, ticks and listed rows, and works out the result from them. A new
 * query rebuilds the rows from the source, while the ticks sit in a separate set of ids that
 * rebuilding leaves alone. Counts, warning and confirm rule are computed on request from that set
 * and the destination's current members. The ranking, filtering and limits themselves are left to
 * StackNotePickerRules.
 */
#include "library/stacks/picker/StackNotePickerState.h"

#include "model/library/stacks/StackNotePickerRules.h"
#include "model/note/record/NoteRecord.h"

#include <QtCore/QHash>

namespace {

using PickerTitledNote = StackNotePickerRules::TitledNote;

QList<PickerTitledNote> pickerTitledNotes(const QList<NoteRecord> &notes,
                                          const StackNotePickerSource &source)
{
    QList<PickerTitledNote> titled;
    titled.reserve(notes.size());
    for (const NoteRecord &note : notes)
        titled.append({note.id, source.displayTitle(note)});
    return titled;
}

} // namespace

StackNotePickerState::StackNotePickerState(StackNotePickerRequest request,
                                           StackNotePickerSource source)
    : m_request(std::move(request)), m_source(std::move(source))
{}

void StackNotePickerState::preselect()
{
    refresh();
    QList<PickerTitledNote> listed;
    for (const Row &row : std::as_const(m_rows))
        listed.append({row.id, row.title});
    // Replaces the whole selection, so running this again would discard the user's own ticks. The
    // rows must be built first, because they are what the requested ids are matched against.
    m_selection = StackNotePickerRules::preselection(m_request.selected, listed);
}

void StackNotePickerState::setQuery(const QString &query)
{
    m_query = query;
    refresh();
}

void StackNotePickerState::refresh()
{
    const QList<NoteRecord> notes = m_source.notes();
    const QList<PickerTitledNote> listed = StackNotePickerRules::candidates(
        pickerTitledNotes(notes, m_source), destinationMembers(), m_query);
    // The pointers lead into the local `notes`, which must stay unchanged until the rows are
    // built.
    QHash<QUuid, const NoteRecord *> byID;
    for (const NoteRecord &note : notes)
        byID.insert(note.id, &note);
    m_rows.clear();
    m_rows.reserve(listed.size());
    for (const PickerTitledNote &entry : listed) {
        // Relies on candidates() returning only ids it was given; for any other id the lookup
        // yields a null pointer.
        const NoteRecord &note = *byID.value(entry.id);
        m_rows.append({.id = entry.id,
                       .title = entry.title,
                       .stackName = m_source.nameOfStackListing(entry.id),
                       .isLocked = note.isLocked,
                       .tint = StackNotePickerRules::rowTint(note)});
    }
}

void StackNotePickerState::setTicked(const QUuid &noteID, bool ticked)
{
    if (ticked)
        m_selection.insert(noteID);
    else
        m_selection.remove(noteID);
}

QSet<QUuid> StackNotePickerState::destinationMembers() const
{
    if (!m_request.destination)
        return {};
    const std::optional<QList<QUuid>> members = m_source.stackMembers(*m_request.destination);
    return members ? QSet<QUuid>(members->cbegin(), members->cend()) : QSet<QUuid>();
}

qsizetype StackNotePickerState::memberCount() const
{
    if (!m_request.destination)
        return 0;
    const std::optional<QList<QUuid>> members = m_source.stackMembers(*m_request.destination);
    // Counts the list as it stands, so an id listed twice counts twice here but once in
    // destinationMembers().
    return members ? members->size() : 0;
}

bool StackNotePickerState::showsCapacityWarning() const
{
    return StackNotePickerRules::exceedsCapacity(selectedCount(), memberCount());
}

bool StackNotePickerState::canConfirm() const
{
    return StackNotePickerRules::canConfirm(m_request.addsToStack(), selectedCount(),
                                            memberCount());
}

QList<QUuid> StackNotePickerState::pickedIDs() const
{
    // Starts from all the store's notes, not from m_rows, so a ticked note hidden by the search is
    // still offered to the picking rule.
    QList<PickerTitledNote> all = pickerTitledNotes(m_source.notes(), m_source);
    StackNotePickerRules::sortByTitle(all);
    return StackNotePickerRules::pickedIDs(m_request.selected, all, m_selection);
}
