/*
 * Routes clearing and pruning through setState, so either one stays silent when the selection and
 * anchor end up as they were.
 */
#include "model/library/LibrarySelection.h"

#include "model/values/AssignIfChanged.h"

LibrarySelection::LibrarySelection(QObject *parent) : QObject(parent) {}

void LibrarySelection::setState(const LibrarySelectionState &state)
{
    if (assignIfChanged(m_state, state))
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
