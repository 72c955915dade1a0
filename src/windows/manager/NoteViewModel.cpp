#include "windows/manager/NoteViewModel.h"

NoteViewModel::NoteViewModel(const QUuid &id, std::optional<NoteRecord> note, QObject *parent)
    : QObject(parent), m_id(id), m_note(std::move(note))
{}

void NoteViewModel::setNote(std::optional<NoteRecord> note)
{
    m_note = std::move(note);
    Q_EMIT changed();
}

// The counters only need to change on every raise; wrapping is harmless.
void NoteViewModel::bumpCrossNoteRevision()
{
    m_crossNoteRevision = int(unsigned(m_crossNoteRevision) + 1u);
    Q_EMIT changed();
}

void NoteViewModel::bumpStateRevision()
{
    m_nwmStateRevision = int(unsigned(m_nwmStateRevision) + 1u);
    Q_EMIT changed();
}
