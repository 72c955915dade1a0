/*
 * Replays a step's commands as one unit and routes document edits through the text document's own
 * history. A step turns obsolete after a replay in which all its commands have.
 */
#include "editor/bridge/NoteUndoStep.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QTextEdit>

void NoteUndo::Step::append(std::unique_ptr<QUndoCommand> command)
{
    m_commands.push_back(std::move(command));
}

bool NoteUndo::Step::isPlainTyping() const
{
    return !m_named && std::all_of(m_commands.begin(), m_commands.end(), [](const auto &command) {
        return dynamic_cast<const DocumentEdit *>(command.get()) != nullptr;
    });
}

void NoteUndo::Step::undo()
{
    // Later commands may build on earlier ones, so A, B, C are undone as C, B, A.
    for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it)
        (*it)->undo();
    dropIfObsolete();
}

void NoteUndo::Step::redo()
{
    // QUndoStack::push() calls redo() at once; running the commands then would apply their changes
    // twice.
    if (m_applied) {
        m_applied = false;
        return;
    }
    for (const auto &command : m_commands)
        command->redo();
    dropIfObsolete();
}

void NoteUndo::Step::dropIfObsolete()
{
    // A step whose every command lost what it addressed would do nothing; the stack drops it.
    setObsolete(!m_commands.empty() &&
                std::all_of(m_commands.begin(), m_commands.end(),
                            [](const auto &command) { return command->isObsolete(); }));
}

void NoteUndo::DocumentEdit::undo()
{
    if (!m_edit)
        return;
    // textCursor() returns a copy, which the document moves to the undone edit; the widget follows
    // only once it is set back.
    QTextCursor cursor = m_edit->textCursor();
    m_edit->document()->undo(&cursor);
    m_edit->setTextCursor(cursor);
}

void NoteUndo::DocumentEdit::redo()
{
    if (!m_edit)
        return;
    QTextCursor cursor = m_edit->textCursor();
    m_edit->document()->redo(&cursor);
    m_edit->setTextCursor(cursor);
}
