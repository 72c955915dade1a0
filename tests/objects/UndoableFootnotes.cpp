/*
 * Keeps the footnote ids in a list and registers each actual change with the history, if one is
 * set, as an undo and a redo closure; undoing a removal puts the id back at the list's end.
 */
#include "UndoableFootnotes.h"

#include "editor/bridge/NoteUndo.h"

std::optional<QUuid> UndoableFootnotes::createFootnote()
{
    const QUuid id = QUuid::createUuid();
    ids.append(id);
    if (m_history)
        m_history->registerChange([this, id] { ids.removeOne(id); },
                                  [this, id] { ids.append(id); });
    return id;
}

void UndoableFootnotes::removeFootnote(const QUuid &id)
{
    if (!ids.removeOne(id))
        return;
    if (m_history)
        m_history->registerChange([this, id] { ids.append(id); },
                                  [this, id] { ids.removeOne(id); });
}

void UndoableFootnotes::setHistory(NoteUndo *history)
{
    m_history = history;
}
