#pragma once

#include <QtCore/QString>

class MirvoTextView;
class NoteUndo;

// Steps a note's history back and forth for a test, and reads what its Undo and Redo commands
// would show, without the history's class: a test that holds only this rebuilds with neither.
class NoteHistoryDriver
{
public:
    explicit NoteHistoryDriver(NoteUndo &history) : m_history(history) {}

    bool canUndo() const;
    bool canRedo() const;
    void undo() const;
    void redo() const;
    int stepCount() const;
    QString undoActionName() const;
    QString redoActionName() const;
    bool isRegistrationEnabled() const;
    // Forgets every step.
    void removeAll() const;

    // The history itself, for a test that works it in other ways.
    NoteUndo &history() const { return m_history; }

private:
    NoteUndo &m_history;
};

// The history of the note `view` shows.
NoteHistoryDriver noteHistory(MirvoTextView &view);
