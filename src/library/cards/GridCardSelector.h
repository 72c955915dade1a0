#pragma once

#include "model/library/LibraryClickModifiers.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <functional>

class LibrarySelection;
class QObject;
class Scheduler;

// Applies clicks and double-clicks on the card grid's cards to the shared selection. A plain
// click on a card of a multi-selection narrows it only after the double-click interval plus
// 0.03 s, so the second click of a double-click finds every card still selected and opens
// them all; any other click, an open, a drag or a change of the cards cancels that collapse.
class GridCardSelector
{
public:
    // `context` ties the deferred collapse to the grid; `doubleClickInterval` in seconds.
    GridCardSelector(LibrarySelection &selection, Scheduler &scheduler, QObject *context,
                     std::function<double()> doubleClickInterval);

    // A click on `id` among the cards `ids` (grid order).
    void select(const QList<QUuid> &ids, const QUuid &id, LibraryClickModifiers modifiers,
                bool inSelectMode);
    // The notes a double-click on `id` opens, in grid order; the pending collapse is cancelled.
    QList<QUuid> open(const QList<QUuid> &ids, const QUuid &id);
    void cancelPendingCollapse();
    bool hasPendingCollapse() const { return m_pendingCollapse.isPending(); }

private:
    LibrarySelection &m_selection;
    Scheduler &m_scheduler;
    QObject *m_context;
    std::function<double()> m_doubleClickInterval;
    ScheduledWork m_pendingCollapse;
};
