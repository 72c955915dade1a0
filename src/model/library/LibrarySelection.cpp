#include "model/library/LibrarySelection.h"

LibrarySelection::LibrarySelection(QObject *parent) : QObject(parent) {}

void LibrarySelection::setState(const LibrarySelectionState &state)
{
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT changed();
}

void LibrarySelection::clear()
{
    setState({});
}

void LibrarySelection::prune(const QList<QUuid> &shownIDs)
{
    setState(m_state.pruned(shownIDs));
}
