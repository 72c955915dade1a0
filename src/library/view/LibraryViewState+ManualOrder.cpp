/*
 * Rebuilds lists of note ids after the user rearranges cards or rows. Both functions work on
 * copies and return a new list, leaving storage to the caller.
 */
#include "library/view/LibraryViewState.h"

#include <QtCore/QSet>

QList<QUuid> LibraryViewState::manualOrderWithShownOrder(const QList<QUuid> &stored,
                                                         const QList<QUuid> &shown)
{
    const QSet<QUuid> onShow(shown.cbegin(), shown.cend());
    QSet<QUuid> placed;
    QList<QUuid> merged;
    merged.reserve(stored.size() + shown.size());
    auto next = shown.cbegin();
    // Stored [a, x, b] with shown [b, a, c] gives [b, x, a, c]: x keeps its place and c goes last.
    // Each distinct id on show advances `next` at most once, so it cannot run past the end of
    // `shown`.
    for (const QUuid &id : stored) {
        if (!onShow.contains(id)) {
            merged.append(id);
            continue;
        }
        // A repeat of a note on show never ordered anything (its first place wins): dropped.
        if (placed.contains(id))
            continue;
        placed.insert(id);
        merged.append(*next++);
    }
    for (; next != shown.cend(); ++next)
        merged.append(*next);
    return merged;
}

std::optional<QList<QUuid>> LibraryViewState::listReorderedIDs(const QList<QUuid> &order,
                                                               const QList<QUuid> &moved,
                                                               const std::optional<QUuid> &before)
{
    const QSet<QUuid> carried(moved.cbegin(), moved.cend());
    QList<QUuid> block;
    QList<QUuid> remaining;
    for (const QUuid &id : order)
        (carried.contains(id) ? block : remaining).append(id);
    if (block.isEmpty())
        return std::nullopt;
    // Looked up after the block is taken out, since that shifts positions: moving a and c before d
    // in [a, b, c, d] finds d at 1 in [b, d] and gives [b, a, c, d].
    const qsizetype insertion = before ? remaining.indexOf(*before) : -1;
    if (insertion < 0)
        return remaining + block;
    return remaining.first(insertion) + block + remaining.sliced(insertion);
}
