/*
 * Picks the card an arrow step leads to. `target` finds the current card, tries the laid-out
 * frames first and falls back to index arithmetic when they give no answer. All functions work on
 * indices into the same grid order, and none of them changes the selection.
 */
#include "library/cards/GridKeyboardMove.h"

#include <algorithm>
#include <cmath>

namespace GridKeyboardMove {

namespace {

// A card must lie this far ahead to count, so a card of the same row never answers Up.
constexpr double gridMoveMinimumLead = 1;
// How much a step sideways costs against a step ahead.
constexpr double gridMoveCrossWeight = 3;

} // namespace

qsizetype currentIndex(const LibrarySelectionState &state, const QList<QUuid> &ids)
{
    // The anchor may name a card that is not among those shown; the search then goes on to the
    // first selected card in grid order.
    if (state.anchor) {
        const qsizetype anchor = ids.indexOf(*state.anchor);
        if (anchor >= 0)
            return anchor;
    }
    const auto selected =
        std::ranges::find_if(ids, [&](const QUuid &id) { return state.selection.contains(id); });
    return selected == ids.end() ? -1 : selected - ids.begin();
}

std::optional<qsizetype> byIndex(qsizetype index, GridMoveDirection direction, int columns,
                                 qsizetype count)
{
    // At least one column, since the row arithmetic below divides by it.
    const qsizetype perRow = std::max(columns, 1);
    if (count <= 0 || index < 0 || index >= count)
        return std::nullopt;
    qsizetype next = index;
    switch (direction) {
    case GridMoveDirection::up:
        if (index / perRow < 1)
            return std::nullopt;
        next = index - perRow;
        break;
    case GridMoveDirection::down:
        // With 10 cards in 4 columns the last row is 9 / 4 = 2. Index 6 in row 1 may go down and 6
        // + 4 = 10 is held to 9, the last card; index 8 is in row 2 and stays.
        if (index / perRow >= (count - 1) / perRow)
            return std::nullopt;
        next = std::min(count - 1, index + perRow);
        break;
    case GridMoveDirection::left:
        next = index - 1;
        break;
    case GridMoveDirection::right:
        next = std::min(count - 1, index + 1);
        break;
    }
    // Left from the first card gives -1, and Right from the last gives the same index; both mean
    // no move.
    if (next < 0 || next == index)
        return std::nullopt;
    return next;
}

std::optional<qsizetype> byFrames(qsizetype index, GridMoveDirection direction,
                                  const QList<QUuid> &ids, const QHash<QUuid, Rect> &frames)
{
    // `value` gives a null id for an index out of range instead of asserting, so the lookup
    // normally just finds no frame.
    const auto current = frames.constFind(ids.value(index));
    if (current == frames.cend())
        return std::nullopt;
    std::optional<qsizetype> best;
    double bestScore = 0;
    for (qsizetype candidate = 0; candidate < ids.size(); ++candidate) {
        if (candidate == index)
            continue;
        const auto frame = frames.constFind(ids[candidate]);
        if (frame == frames.cend())
            continue;
        const double dx = frame->midX() - current->midX();
        const double dy = frame->midY() - current->midY();
        // `primary` is the distance ahead in the asked direction, positive when the candidate lies
        // that way; `cross` is the sideways offset, whose sign does not matter.
        double primary = 0;
        double cross = 0;
        switch (direction) {
        case GridMoveDirection::up:
            primary = -dy, cross = dx;
            break;
        case GridMoveDirection::down:
            primary = dy, cross = dx;
            break;
        case GridMoveDirection::left:
            primary = -dx, cross = dy;
            break;
        case GridMoveDirection::right:
            primary = dx, cross = dy;
            break;
        }
        if (primary <= gridMoveMinimumLead)
            continue;
        // Lowest wins: a card 200 straight ahead scores 200, while one 100 ahead and 60 to the
        // side scores 100 + 3 * 60 = 280. On a tie the earlier card stays.
        const double score = primary + gridMoveCrossWeight * std::abs(cross);
        if (!best || score < bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

std::optional<qsizetype> target(const LibrarySelectionState &state, const QList<QUuid> &ids,
                                const QHash<QUuid, Rect> &frames, GridMoveDirection direction,
                                int columns)
{
    const qsizetype current = currentIndex(state, ids);
    if (current < 0)
        return ids.isEmpty() ? std::nullopt : std::optional<qsizetype>(0);
    if (frames.size() >= 2 && frames.contains(ids[current])) {
        if (const auto spatial = byFrames(current, direction, ids, frames))
            return spatial;
    }
    // Also reached when no frame lies that way: Right from the last column then goes to the next
    // card in grid order, which starts the following row.
    return byIndex(current, direction, columns, ids.size());
}

} // namespace GridKeyboardMove
