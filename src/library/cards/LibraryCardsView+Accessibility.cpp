/*
 * Builds the actions a card offers to assistive technology, afresh on each call. The closures
 * carry the note's id, not its index, so they still mean the same note after the grid is
 * reordered.
 */
#include "library/cards/LibraryCardsView+Private.h"

LibraryNoteCard::AccessibleActions LibraryCardsView::Private::accessibleActions(const QUuid &id)
{
    LibraryNoteCard::AccessibleActions offered;
    const qsizetype index = indexByID.value(id, -1);
    if (index < 0)
        return offered;
    // An action may be kept and run after the view is gone: the guarded pointer makes it do
    // nothing then, where a captured `this` would dangle.
    QPointer<LibraryCardsView> view(&q);
    offered.primaryName = LibraryCardsView::tr("Open");
    offered.primary = [view, id] {
        if (view)
            view->d->accessibilityOpen(id);
    };
    // Always offered; they do nothing where the cards cannot be reordered.
    offered.actions.append({QUuid::createUuid(), LibraryCardsView::tr("Move Up"), [view, id] {
                                if (view)
                                    view->d->accessibilityMove(id, -1);
                            }});
    offered.actions.append({QUuid::createUuid(), LibraryCardsView::tr("Move Down"), [view, id] {
                                if (view)
                                    view->d->accessibilityMove(id, +1);
                            }});
    if (actions.noteActions)
        offered.actions.append(actions.noteActions(inputs.items[index]));
    return offered;
}
