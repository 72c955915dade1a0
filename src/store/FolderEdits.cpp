/*
 * Applies folder changes directly to the folders and preferences passed in, and reports whether
 * anything really changed. Values are cleaned first and compared with what is stored, so an edit
 * without effect leaves modifiedAt alone. Reordering and removal compare order numbers from before
 * and after, and stamp just the folders whose number differs. Nothing here touches note records or
 * saves; that is left to the caller.
 */
#include "store/FolderEdits.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/note/NoteFolder.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/Identifier.h"
#include "model/values/RecordIDs.h"
#include "model/values/text/TextEquality.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <algorithm>
#include <limits>

namespace FolderEdits {

std::optional<QString> defaultFolderColor(const AppPreferences &preferences)
{
    if (const auto custom = preferences.validCustomDefaultColorHex())
        return NoteTheme::fromCustomHex(*custom).borderHex;
    const StickyColor color = preferences.defaultColor;
    // The header colour is tried before the accent. The text colour below is the last resort and
    // is returned without a lightness test.
    for (const QString &hex : {StickyPalette::headerHex(color), StickyPalette::accentHex(color)}) {
        if (ColorMath::hexColorIsLight(hex))
            return hex;
    }
    return StickyPalette::textHex(color);
}

qint64 nextOrderIndex(const QList<NoteFolder> &folders)
{
    if (folders.isEmpty())
        return 0;
    const qint64 largest = std::max_element(folders.cbegin(), folders.cend(),
                                            [](const NoteFolder &a, const NoteFolder &b) {
                                                return a.orderIndex < b.orderIndex;
                                            })
                               ->orderIndex;
    // Numbers 0, 1 and 5 give 6, as gaps are not filled. Adding one to the largest qint64 would
    // overflow, so three folders with that maximum among them give 3.
    return largest == std::numeric_limits<qint64>::max() ? folders.size() : largest + 1;
}

// The folder is only built here; the caller still has to add it to preferences.folders, whose
// present contents decide its order number.
NoteFolder newFolder(const AppPreferences &preferences, QStringView name,
                     const std::optional<QString> &colorHex, const QUuid &id, Date now)
{
    NoteFolder folder;
    folder.id = id;
    folder.name = NoteFolder::sanitizedName(name).value_or(
        QCoreApplication::translate("NoteStore", "New Folder"));
    // The default stands in only when no colour was passed. A passed colour that fails the
    // cleaning is not replaced by it.
    folder.colorHex =
        NoteFolder::sanitizedColorHex(colorHex ? colorHex : defaultFolderColor(preferences));
    folder.orderIndex = nextOrderIndex(preferences.folders);
    folder.createdAt = now;
    folder.modifiedAt = now;
    return folder;
}

bool rename(NoteFolder &folder, QStringView name, Date now)
{
    const auto cleaned = NoteFolder::sanitizedName(name);
    // A name that cannot be used leaves the old one in place, unlike in newFolder, which falls
    // back to a standard name.
    if (!cleaned || *cleaned == folder.name)
        return false;
    folder.name = *cleaned;
    folder.modifiedAt = now;
    return true;
}

bool setColor(NoteFolder &folder, const std::optional<QString> &colorHex, Date now)
{
    // An empty result is a value like the others here: it is stored and so clears a colour the
    // folder had.
    const auto normalized = NoteFolder::sanitizedColorHex(colorHex);
    if (normalized == folder.colorHex)
        return false;
    folder.colorHex = normalized;
    folder.modifiedAt = now;
    return true;
}

bool setGlyph(NoteFolder &folder, const std::optional<QString> &glyph, Date now)
{
    const auto cleaned = NoteFolder::sanitizedGlyph(glyph);
    if (textEquals(cleaned, folder.glyphEmoji))
        return false;
    folder.glyphEmoji = cleaned;
    folder.modifiedAt = now;
    return true;
}

// Only the flag changes; orderIndex stays as it was, so no other folder needs a stamp.
bool setPinned(NoteFolder &folder, bool pinned, Date now)
{
    if (folder.pinned() == pinned)
        return false;
    folder.isPinned = pinned;
    folder.modifiedAt = now;
    return true;
}

std::optional<QList<QUuid>> move(QList<NoteFolder> &folders, const QUuid &id,
                                 const std::optional<QUuid> &beforeID, Date now)
{
    if (beforeID == id)
        return std::nullopt;
    // Display order is compared on a sorted copy, because the caller's list must keep its own
    // sequence.
    QList<NoteFolder> current = folders;
    NoteFolder::sortFoldersInPlace(current);
    const QList<QUuid> order = recordIDs(NoteFolder::movedFolders(folders, id, beforeID));
    // Numbers with gaps, such as 0, 4 and 9, are left alone when the order itself does not change.
    if (order == recordIDs(current))
        return std::nullopt;
    QList<QUuid> renumbered;
    // With A 0, B 1 and C 2, moving C before B gives the order A, C, B: A keeps 0, C gets 1, B
    // gets 2, and the result is C, B.
    for (qsizetype position = 0; position < order.size(); ++position) {
        const auto folder = std::find_if(folders.begin(), folders.end(), [&](const NoteFolder &f) {
            return f.id == order[position];
        });
        if (folder == folders.end() || folder->orderIndex == position)
            continue;
        folder->orderIndex = position;
        folder->modifiedAt = now;
        renumbered.append(folder->id);
    }
    return renumbered;
}

// An empty list differs from no value: the folder was removed, but no remaining number changed, as
// when the last one goes. Notes keep the removed identifier in their records, which
// FolderMembership then ignores.
std::optional<QList<QUuid>> removeFolder(AppPreferences &preferences, const QUuid &id, Date now)
{
    QList<NoteFolder> &folders = preferences.folders;
    if (std::none_of(folders.cbegin(), folders.cend(),
                     [&](const NoteFolder &f) { return f.id == id; }))
        return std::nullopt;
    // Taken before the cleaning below renumbers the folders; afterwards the old numbers would be
    // lost. Removing B from A 0, B 1, C 2 turns C into 1, and only C is stamped.
    QHash<QUuid, qint64> previousIndex;
    for (const NoteFolder &folder : folders)
        previousIndex.insert(folder.id, folder.orderIndex);
    folders.removeIf([&](const NoteFolder &f) { return f.id == id; });
    folders = NoteFolder::sanitizedFolders(folders, true);
    preferences.folderNoteOrders.remove(Identifier::text(id));
    if (preferences.lastFullPictureFolderFilter == FolderFilter::folder(id))
        preferences.lastFullPictureFolderFilter = FolderFilter::all();
    QList<QUuid> renumbered;
    for (NoteFolder &folder : folders) {
        // The fallback is the folder's own number, so an identifier missing from the map counts as
        // unchanged.
        if (previousIndex.value(folder.id, folder.orderIndex) == folder.orderIndex)
            continue;
        folder.modifiedAt = now;
        renumbered.append(folder.id);
    }
    return renumbered;
}

// Call this before removeFolder on the source, which would reset the filter to all notes and drop
// the saved order that is read here. The source's own order entry is left in place.
bool mergeFolderPreferences(AppPreferences &preferences, const QUuid &source,
                            const QUuid &destination)
{
    bool changed = false;
    if (preferences.lastFullPictureFolderFilter == FolderFilter::folder(source)) {
        preferences.lastFullPictureFolderFilter = FolderFilter::folder(destination);
        changed = true;
    }
    const QList<QUuid> sourceOrder = preferences.folderNoteOrders.value(Identifier::text(source));
    if (!sourceOrder.isEmpty()) {
        QList<QUuid> merged;
        // The destination's order comes first and repeats are skipped: a, b merged with b, c gives
        // a, b, c. A destination without a saved order simply takes over the source's.
        for (const QUuid &noteID :
             preferences.folderNoteOrders.value(Identifier::text(destination)) + sourceOrder) {
            if (!merged.contains(noteID))
                merged.append(noteID);
        }
        preferences.folderNoteOrders.insert(Identifier::text(destination), merged);
        changed = true;
    }
    return changed;
}

} // namespace FolderEdits
