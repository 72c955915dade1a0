/*
 * Computes the grid order after a block of cards is dropped on a target. The order is split into
 * carried and remaining cards, and the block is put back beside the target's index among the
 * remaining ones. `libraryReorderedIDs` returns just the order from the same plan.
 */
#include "library/cards/CardReorderPlan.h"

#include <QtCore/QSet>

std::optional<CardReorderPlan> reorderPlan(const QList<QUuid> &ordered, const QList<QUuid> &payload,
                                           const QUuid &dragged, const QUuid &target)
{
    const QSet<QUuid> carried(payload.cbegin(), payload.cend());
    QList<QUuid> moving;
    QList<QUuid> remaining;
    for (const QUuid &id : ordered)
        (carried.contains(id) ? moving : remaining).append(id);
    if (!moving.contains(dragged) || moving.contains(target))
        return std::nullopt;

    // Counted without the carried cards. With A B C D, dragging A onto C leaves B C D, so C is at
    // 1; the forward step makes it 2 and the result is B C A D.
    qsizetype insertion = remaining.indexOf(target);
    if (insertion < 0)
        return std::nullopt;
    if (ordered.indexOf(dragged) < ordered.indexOf(target))
        ++insertion; // dragging forward: the block goes after the target

    CardReorderPlan plan;
    plan.newOrder = remaining.first(insertion) + moving + remaining.sliced(insertion);
    plan.moving = std::move(moving);
    for (qsizetype k = 0; k < plan.newOrder.size(); ++k)
        plan.slotHolders.insert(plan.newOrder.at(k), ordered.at(k));
    return plan;
}

std::optional<QList<QUuid>> libraryReorderedIDs(const QList<QUuid> &ordered,
                                                const QList<QUuid> &moved, const QUuid &dragged,
                                                const QUuid &target)
{
    std::optional<CardReorderPlan> plan = reorderPlan(ordered, moved, dragged, target);
    if (!plan)
        return std::nullopt;
    return std::move(plan->newOrder);
}
