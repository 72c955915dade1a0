/*
 * Carries out the click rules on the shared selection and owns the one pending collapse. A click
 * either sets the new state at once or schedules the narrowing for later. Both `select` and `open`
 * cancel earlier pending work before they read the selection.
 */
#include "library/cards/GridCardSelector.h"

#include "library/cards/GridCardClick.h"
#include "model/library/LibraryListSelection.h"
#include "model/library/LibrarySelection.h"
#include "platform/time/Scheduler.h"

GridCardSelector::GridCardSelector(LibrarySelection &selection, Scheduler &scheduler,
                                   QObject *context, std::function<double()> doubleClickInterval)
    : m_selection(selection), m_scheduler(scheduler), m_context(context),
      m_doubleClickInterval(std::move(doubleClickInterval))
{}

void GridCardSelector::select(const QList<QUuid> &ids, const QUuid &id,
                              LibraryClickModifiers modifiers, bool inSelectMode)
{
    // Cancelled first, so a collapse left by an earlier click cannot overwrite the state this
    // click sets.
    cancelPendingCollapse();
    const GridCardClick::Outcome outcome =
        GridCardClick::clicked(m_selection.state(), ids, id, modifiers, inSelectMode);
    if (!outcome.deferCollapse) {
        m_selection.setState(outcome.state);
        return;
    }
    // The interval is asked for at each deferral, so a changed desktop setting takes effect on the
    // next click.
    m_pendingCollapse =
        m_scheduler.schedule(GridCardClick::collapseDelay(m_doubleClickInterval()), m_context,
                             [this, id] { m_selection.setState(GridCardClick::collapsed(id)); });
}

QList<QUuid> GridCardSelector::open(const QList<QUuid> &ids, const QUuid &id)
{
    cancelPendingCollapse();
    return LibraryListSelection::opened(m_selection.selection(), ids, id);
}

void GridCardSelector::cancelPendingCollapse()
{
    m_pendingCollapse.cancel();
    m_pendingCollapse = {};
}
