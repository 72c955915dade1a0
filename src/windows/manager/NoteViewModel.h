#pragma once

#include "model/note/record/NoteRecord.h"

#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <optional>

// What one open note window shows of its note: the last copy of the record taken from the store
// and two counters that make the window redraw when state outside the record changes.
class NoteViewModel : public QObject
{
    Q_OBJECT

public:
    NoteViewModel(const QUuid &id, std::optional<NoteRecord> note, QObject *parent = nullptr);

    const QUuid &id() const { return m_id; }
    const std::optional<NoteRecord> &note() const { return m_note; }
    void setNote(std::optional<NoteRecord> note);

    // The store's content revision of the note when `note` was copied.
    quint64 lastSyncedRevision = 0;

    int crossNoteRevision() const { return m_crossNoteRevision; }
    void bumpCrossNoteRevision();
    int nwmStateRevision() const { return m_nwmStateRevision; }
    void bumpStateRevision();

Q_SIGNALS:
    // A published field changed.
    void changed();

private:
    QUuid m_id;
    std::optional<NoteRecord> m_note;
    int m_crossNoteRevision = 0;
    int m_nwmStateRevision = 0;
};
