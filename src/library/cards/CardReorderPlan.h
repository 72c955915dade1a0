#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

// Where a dragged block of cards lands in the grid order. The grid's gap and the library
// window's stored reorder both come from reorderPlan, so the two always agree.
struct CardReorderPlan
{
    QList<QUuid> newOrder;           // the grid order after the move
    QList<QUuid> moving;             // the carried cards, in their current grid order
    QHash<QUuid, QUuid> slotHolders; // each card of newOrder -> the card now at its new index

    bool operator==(const CardReorderPlan &) const = default;
};

// Moves the payload's cards of `ordered` as one block beside `target`: after it when `dragged`
// (its own index, not the block's first) comes before the target, else before it. None when no
// card of `ordered` is carried, when `dragged` is not among them, or when `target` is carried
// or not in `ordered`.
std::optional<CardReorderPlan> reorderPlan(const QList<QUuid> &ordered, const QList<QUuid> &payload,
                                           const QUuid &dragged, const QUuid &target);

// The order after moving the block of `moved` (as `ordered` lists them) to `target`'s place
// among the rest: after it when `dragged` stood before it, before it otherwise. None when the
// move is not valid: nothing of `ordered` moves, `dragged` does not move, `target` moves, or
// either is not in `ordered`.
std::optional<QList<QUuid>> libraryReorderedIDs(const QList<QUuid> &ordered,
                                                const QList<QUuid> &moved, const QUuid &dragged,
                                                const QUuid &target);
