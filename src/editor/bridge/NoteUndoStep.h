#pragma once

#include "editor/bridge/NoteUndo.h"

#include <QtGui/QUndoCommand>
#include <vector>

// One step of a note's history: the commands registered during one event group, already
// applied when the step is pushed, so its first redo() does nothing.
class NoteUndo::Step final : public QUndoCommand
{
public:
    explicit Step(quint64 serial) : m_serial(serial) {}
    quint64 serial() const { return m_serial; }
    void append(std::unique_ptr<QUndoCommand> command);
    void setActionName(const QString &name)
    {
        setText(name);
        m_named = true;
    }
    bool isEmpty() const { return m_commands.empty(); }
    // Unnamed and made only of the document's own edits: typing the document may extend.
    bool isPlainTyping() const;

    void undo() override;
    void redo() override;

private:
    void dropIfObsolete();

    std::vector<std::unique_ptr<QUndoCommand>> m_commands;
    quint64 m_serial = 0;
    bool m_named = false;
    bool m_applied = true;
};

// One edit the attached document recorded in its own history; undone and redone there.
class NoteUndo::DocumentEdit final : public QUndoCommand
{
public:
    explicit DocumentEdit(QTextEdit *edit) : m_edit(edit) {}

    void undo() override;
    void redo() override;

private:
    QPointer<QTextEdit> m_edit;
};
