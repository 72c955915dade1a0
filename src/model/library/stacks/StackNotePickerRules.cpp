/*
 * Decides which notes the picker lists, which start ticked, when confirming is allowed and in what
 * order the ids are returned. Ticks are held in a set, which has no order, so the final step needs
 * the original request again to restore its order.
 */
#include "model/library/stacks/StackNotePickerRules.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"
#include "model/stacks/StackLimits.h"
#include "model/values/DisplayNameOrder.h"
#include "model/values/text/TextFolding.h"

#include <algorithm>

namespace StackNotePickerRules {

void sortByTitle(QList<TitledNote> &notes)
{
    sortByDisplayName(notes, [](const TitledNote &note) -> const QString & { return note.title; });
}

QList<TitledNote> candidates(QList<TitledNote> storeNotes, const QSet<QUuid> &members,
                             QStringView query)
{
    // The query is not trimmed here, so a query of one space keeps only titles that contain a
    // space.
    storeNotes.removeIf([&](const TitledNote &note) {
        return members.contains(note.id) ||
               (!query.isEmpty() && !TextFolding::localizedStandardContains(note.title, query));
    });
    sortByTitle(storeNotes);
    return storeNotes;
}

QSet<QUuid> preselection(const QList<QUuid> &requested, const QList<TitledNote> &listed)
{
    QSet<QUuid> listedIDs;
    for (const TitledNote &note : listed)
        listedIDs.insert(note.id);
    QSet<QUuid> ticked;
    // Requested ids that are not listed are dropped, as the user would have no row to untick them.
    for (const QUuid &id : requested) {
        if (listedIDs.contains(id))
            ticked.insert(id);
    }
    return ticked;
}

bool exceedsCapacity(qsizetype selectedCount, qsizetype memberCount)
{
    // Reaching the limit exactly is allowed; only going past it counts.
    return selectedCount + memberCount > stackMemberLimit;
}

bool canConfirm(bool addsToStack, qsizetype selectedCount, qsizetype memberCount)
{
    const qsizetype fewest = addsToStack ? 1 : 2;
    return selectedCount >= fewest && !exceedsCapacity(selectedCount, memberCount);
}

QList<QUuid> pickedIDs(const QList<QUuid> &requested, const QList<TitledNote> &sortedNotes,
                       const QSet<QUuid> &selection)
{
    QList<QUuid> picked;
    QSet<QUuid> seen;
    // Takes an id only if it is ticked and not yet taken, so a requested note met again in the
    // sorted notes is not added twice.
    const auto take = [&](const QUuid &id) {
        if (selection.contains(id) && !seen.contains(id)) {
            seen.insert(id);
            picked.append(id);
        }
    };
    // With C, A requested, notes sorted A, B, C and all three ticked, this pass takes C, A and the
    // next adds B.
    for (const QUuid &id : requested)
        take(id);
    for (const TitledNote &note : sortedNotes)
        take(note.id);
    return picked;
}

Rgb rowTint(const NoteRecord &note)
{
    const std::optional<QString> custom = note.validCustomColorHex();
    const QString hex =
        custom ? NoteTheme::fromCustomHex(*custom).borderHex : StickyPalette::accentHex(note.color);
    return ColorMath::colorFromHex(hex);
}

} // namespace StackNotePickerRules
