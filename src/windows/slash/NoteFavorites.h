#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUuid>

class NoteStore;
class NoteWindowRegistry;
class QUndoStack;
struct NoteWindowRoomContext;

// Favourite notes: a favourite is the record's isPinned, and becoming one brings the note into
// view. Main thread only.
class NoteFavorites : public QObject
{
    Q_OBJECT

public:
    static constexpr double favoriteRevealSeconds = 0.22;

    explicit NoteFavorites(const NoteWindowRoomContext &context);

    void setNoteFavorite(const QUuid &noteID, bool favorite, bool reveal);
    // One "Unfavorite" step on `undo` when given; Undo and Redo alternate without limit.
    void unfavoriteAllNotes(QUndoStack *undo);
    void setNotesFavorite(const QList<QUuid> &noteIDs, bool favorite, QUndoStack *undo);
    bool hasFavoriteNotes() const;

private:
    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
};
