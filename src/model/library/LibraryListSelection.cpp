#include "model/library/LibraryListSelection.h"

#include <algorithm>

namespace LibraryListSelection {

namespace {

// The identifiers of `ids` from position `from` to `to` (either order, both included).
void listSelectionAddRange(QSet<QUuid> &selection, const QList<QUuid> &ids, qsizetype from,
                           qsizetype to)
{
    for (qsizetype index = std::min(from, to); index <= std::max(from, to); ++index)
        selection.insert(ids.at(index));
}

// The position of the anchor among the shown notes; none when it is absent or not shown.
std::optional<qsizetype> listSelectionAnchorIndex(const LibrarySelectionState &state,
                                                  const QList<QUuid> &ids)
{
    if (!state.anchor)
        return std::nullopt;
    const qsizetype index = ids.indexOf(*state.anchor);
    return index < 0 ? std::nullopt : std::optional(index);
}

QList<QUuid> listSelectionShownSelected(const QSet<QUuid> &selection, const QList<QUuid> &ids)
{
    QList<QUuid> shown;
    for (const QUuid &id : ids)
        if (selection.contains(id))
            shown.append(id);
    return shown;
}

} // namespace

LibrarySelectionState clicked(const LibrarySelectionState &state, const QList<QUuid> &ids,
                              const QUuid &id, LibraryClickModifiers modifiers, bool selectMode)
{
    LibrarySelectionState next = state;
    if (selectMode || modifiers.testFlag(LibraryClickModifier::command)) {
        if (!next.selection.remove(id))
            next.selection.insert(id);
        next.anchor = id;
        return next;
    }
    if (modifiers.testFlag(LibraryClickModifier::shift)) {
        const auto anchorIndex = listSelectionAnchorIndex(state, ids);
        const qsizetype clickedIndex = ids.indexOf(id);
        if (anchorIndex && clickedIndex >= 0) {
            listSelectionAddRange(next.selection, ids, *anchorIndex, clickedIndex);
        } else {
            next.selection.insert(id);
            next.anchor = id;
        }
        return next;
    }
    // A plain click on a note of a multi-selection keeps the selection, so that a drag or a
    // double-click starting there acts on all of it.
    if (!(state.selection.contains(id) && state.selection.size() >= 2))
        next.selection = {id};
    next.anchor = id;
    return next;
}

std::optional<Move> moved(const LibrarySelectionState &state, const QList<QUuid> &ids, int delta,
                          bool extend)
{
    if (ids.isEmpty())
        return std::nullopt;
    const auto anchorIndex = listSelectionAnchorIndex(state, ids);
    qsizetype position = delta > 0 ? -1 : ids.size();
    if (anchorIndex) {
        position = *anchorIndex;
    } else {
        const auto firstSelected = std::ranges::find_if(
            ids, [&](const QUuid &id) { return state.selection.contains(id); });
        if (firstSelected != ids.end())
            position = firstSelected - ids.begin();
    }
    const qsizetype target = std::clamp<qsizetype>(position + delta, 0, ids.size() - 1);

    Move move{state, target};
    if (extend && anchorIndex) {
        listSelectionAddRange(move.state.selection, ids, *anchorIndex, target);
    } else {
        move.state.selection = {ids.at(target)};
        move.state.anchor = ids.at(target);
    }
    return move;
}

std::optional<LibrarySelectionState> all(const QList<QUuid> &ids)
{
    if (ids.isEmpty())
        return std::nullopt;
    return LibrarySelectionState{QSet<QUuid>(ids.begin(), ids.end()), ids.last()};
}

QList<QUuid> opened(const QSet<QUuid> &selection, const QList<QUuid> &ids, const QUuid &id)
{
    if (selection.size() > 1 && selection.contains(id))
        return listSelectionShownSelected(selection, ids);
    return {id};
}

QList<QUuid> actedOn(const QSet<QUuid> &selection, const QList<QUuid> &ids, const QUuid &id)
{
    if (!selection.contains(id))
        return {id};
    QList<QUuid> acted = listSelectionShownSelected(selection, ids);
    // Selected notes the list does not show still belong to the selection; they follow in a
    // fixed order so a payload never depends on the set's hashing.
    if (acted.size() < selection.size()) {
        const QSet<QUuid> shown(acted.cbegin(), acted.cend());
        QList<QUuid> hidden;
        for (const QUuid &selected : selection)
            if (!shown.contains(selected))
                hidden.append(selected);
        std::ranges::sort(hidden);
        acted.append(hidden);
    }
    return acted;
}

} // namespace LibraryListSelection
