/*
 * Turns clicks, opens, context-menu presses and accessibility requests on cards into changes of
 * the shared selection or calls to the owner's actions. Mouse selecting and opening go through the
 * selector together with the display order, while background taps and the context menu work on the
 * selection directly. The owner may leave its actions unset, so they are tested before they are
 * called.
 */
#include "library/cards/GridCardClick.h"
#include "library/cards/LibraryCardsView+Private.h"
#include "model/library/LibraryListSelection.h"
#include "model/library/LibrarySelection.h"

void LibraryCardsView::Private::handleCardSelect(const QUuid &id, LibraryClickModifiers modifiers,
                                                 bool inSelectMode)
{
    // The grid takes the keyboard before it selects, so the arrows and shortcuts pressed after a
    // click reach its own key handling.
    q.setFocus(Qt::MouseFocusReason);
    selector.select(orderedIDs, id, modifiers, inSelectMode);
}

void LibraryCardsView::Private::handleCardOpen(const QUuid &id)
{
    const QList<QUuid> ids = selector.open(orderedIDs, id);
    if (actions.openItems)
        actions.openItems(ids);
}

QList<QUuid> LibraryCardsView::Private::idsToOpen(const QUuid &id) const
{
    return LibraryListSelection::opened(selection.selection(), orderedIDs, id);
}

QList<QUuid> LibraryCardsView::Private::actionTargetIDs(const QUuid &id) const
{
    return LibraryListSelection::actedOn(selection.selection(), orderedIDs, id);
}

void LibraryCardsView::Private::cancelPendingCollapse()
{
    selector.cancelPendingCollapse();
}

void LibraryCardsView::Private::handleBackgroundTap()
{
    // An anchor can remain with nothing selected, so the clear is skipped only when both are gone.
    if (selection.selection().isEmpty() && !selection.anchor())
        return;
    selection.clear();
}

void LibraryCardsView::Private::selectForContextMenu(const QUuid &id)
{
    if (const auto state = GridCardClick::rightClicked(selection.state(), id))
        selection.setState(*state);
}

void LibraryCardsView::Private::accessibilityOpen(const QUuid &id)
{
    // Unlike a double-click, a pending collapse is left to run.
    if (actions.openItems)
        actions.openItems(idsToOpen(id));
}

void LibraryCardsView::Private::accessibilityMove(const QUuid &id, int step)
{
    if (!inputs.canReorder || !actions.moveCards)
        return;
    // indexOf gives -1 for an id not on show. With a step of 1 the target would then be 0 and look
    // valid, so the index is tested as well.
    const qsizetype index = orderedIDs.indexOf(id);
    const qsizetype target = index + step;
    if (index < 0 || target < 0 || target >= orderedIDs.size())
        return;
    // Only the named card moves, even when it is part of a larger selection.
    actions.moveCards({id}, id, orderedIDs[target]);
}
