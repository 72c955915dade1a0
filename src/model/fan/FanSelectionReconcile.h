#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringView>
#include <QtCore/QUuid>
#include <optional>

// How the fan's selected card follows a change of what it shows. What counts as a change is the
// visible snapshot: the shown notes in order and the search text in its normalised form, so
// spaces, case, accents and hyphens typed into the search never move the selection.
namespace FanSelectionReconcile {

struct Snapshot
{
    QList<QUuid> ids;
    // Folded for case, diacritics and width, lower case, hyphens as spaces, one space between
    // words (SearchNormalization).
    QString normalizedQuery;

    static Snapshot of(QList<QUuid> ids, QStringView searchText);
    bool operator==(const Snapshot &) const = default;
};

// What a changed snapshot does to the selection.
enum class Reaction {
    // A new search found nothing: nothing is centred.
    ClearSelection,
    // A new search's first result is the centred note: it stays, now at index 0.
    KeepSelectedAsFirst,
    // A new search: its first result is centred.
    SelectFirst,
    // The list changed otherwise: `target` picks the card.
    Reconcile,
};
Reaction reactionTo(const Snapshot &old, const Snapshot &now,
                    const std::optional<QUuid> &selectedID);

// The index to centre in `now` after the list changed from `old`: the selected note where it
// now stands; else the first card when `preferFirst`; else the selected note's old place (the
// selected index when it was not listed), clamped into the new list, so a deleted card is
// replaced by its neighbour. None for an empty list.
std::optional<qsizetype> target(const QList<QUuid> &old, const QList<QUuid> &now,
                                const std::optional<QUuid> &selectedID, qsizetype selectedIndex,
                                bool preferFirst);

} // namespace FanSelectionReconcile
