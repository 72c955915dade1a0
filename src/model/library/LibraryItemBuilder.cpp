/*
 * Builds display items in one pass: the lookups for titles and folders are made once per build,
 * then each note is turned into an item on its own. Title and folder names are settled first
 * because the search text is made from them. A preview from the note's own text is set before a
 * ready-made one may replace it. The two caches outlive a build, so each build starts by dropping
 * what it should not keep.
 */
#include "model/library/LibraryItemBuilder.h"

#include "model/appearance/StickyColor.h"
#include "model/library/LibraryColorName.h"
#include "model/library/LibraryItemColors.h"
#include "model/library/LibraryPreviewText.h"
#include "model/library/LibrarySearchTextCache.h"
#include "model/library/LibraryStorageSizeCache.h"
#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "model/previews/NotePreview.h"

#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <algorithm>

namespace {

// A card shows at most this many embedded objects besides its dividers.
constexpr qsizetype itemBuilderStructuredLimit = 3;

// Both caches live as long as the process, so a rebuild reuses what the last one measured.
LibrarySearchTextCache &itemBuilderSearchTextCache()
{
    static LibrarySearchTextCache cache;
    return cache;
}

LibraryStorageSizeCache &itemBuilderStorageCache()
{
    static LibraryStorageSizeCache cache;
    return cache;
}

// A folder's place in the menu order and its name, kept together so that a note's folders can be
// sorted once they are looked up by id.
struct ItemBuilderFolderEntry
{
    qsizetype position = 0;
    QString name;
};
using ItemBuilderFolderTable = QHash<QUuid, ItemBuilderFolderEntry>;

// What all items of one build share. `inputs` is a reference, so a batch must not outlive the
// inputs it was made from.
struct ItemBuilderBatch
{
    const LibraryItemBuilder::Inputs &inputs;
    QHash<QUuid, QString> numberedTitles;
    ItemBuilderFolderTable folders;
};

ItemBuilderFolderTable itemBuilderFolderTable(const QList<NoteFolder> &folders)
{
    ItemBuilderFolderTable table;
    for (qsizetype i = 0; i < folders.size(); ++i)
        if (!table.contains(folders[i].id)) // the first of a duplicated id wins
            table.insert(folders[i].id, {i, folders[i].name});
    return table;
}

// Ids with no folder in the table are dropped, and the order of the note's own ids does not
// matter: folders at places 4 and 1 are listed as 1, then 4. A note in no known folder gives an
// empty string, which the folder sort reads as unfiled.
QString itemBuilderFolderNames(const NoteRecord &note, const ItemBuilderFolderTable &table)
{
    QList<ItemBuilderFolderEntry> entries;
    for (const QUuid &id : note.folderIDs)
        if (const auto found = table.constFind(id); found != table.cend())
            entries.append(*found);
    std::ranges::sort(entries, {}, &ItemBuilderFolderEntry::position);
    QStringList names;
    for (const ItemBuilderFolderEntry &entry : entries)
        names.append(entry.name);
    return names.join(u", ");
}

QString itemBuilderTitle(const NoteRecord &note, const std::optional<QString> &bodyText,
                         const QHash<QUuid, QString> &numberedTitles)
{
    // Masked text goes before the numbered titles because those are made from the records alone
    // and know nothing of the masking.
    if (bodyText)
        return note.displayTitleUsingText(bodyText);
    if (const auto numbered = numberedTitles.constFind(note.id); numbered != numberedTitles.cend())
        return *numbered;
    return note.displayTitle();
}

QString itemBuilderPreview(const NoteRecord &note, const std::optional<QString> &bodyText)
{
    // A locked note gets no preview here; itemBuilderApplyPreview fills it in when the session has
    // unlocked the note.
    if (note.isLocked)
        return {};
    if (bodyText)
        return LibraryPreviewText::of(*bodyText);
    // The stored preview text counts only while its stamp equals the note's modification time;
    // otherwise the full text is used.
    if (note.previewBodyText && note.previewGeneratedAt == note.modifiedAt)
        return LibraryPreviewText::of(*note.previewBodyText);
    return LibraryPreviewText::of(note.text);
}

qsizetype itemBuilderChecklistItemCount(const NoteRecord &note)
{
    qsizetype count = 0;
    for (const FloatingChecklist &checklist : note.floatingChecklists)
        count += checklist.items.size();
    for (const InlineChecklist &checklist : note.inlineChecklists)
        count += checklist.items.size();
    return count;
}

// Keeps the incoming order and lets dividers through without using up the limit: divider, A, B,
// divider, C, D gives all but D.
QList<StructuredCardPreview> itemBuilderTopStructureds(const QList<StructuredCardPreview> &previews)
{
    using Kind = StructuredCardPreview::Kind;
    QList<StructuredCardPreview> chosen;
    qsizetype others = 0;
    for (const StructuredCardPreview &preview : previews) {
        if (preview.kind == Kind::folderShortcut || preview.kind == Kind::fileEmbed)
            continue;
        // The increment runs for non-dividers only, as `&&` stops early. The old values 0, 1 and 2
        // pass the limit of 3, and the fourth object is dropped.
        if (preview.kind != Kind::divider && others++ >= itemBuilderStructuredLimit)
            continue;
        chosen.append(preview);
    }
    return chosen;
}

// Leaves out floaters whose attachment the card already shows as an embedded object. `shown` has
// to be the shortened list, so that an object cut by the limit can still appear as a floater.
QList<FloaterThumb> itemBuilderFloatersNotShown(const QList<FloaterThumb> &floaters,
                                                const QList<StructuredCardPreview> &shown)
{
    QSet<QUuid> shownIDs;
    for (const StructuredCardPreview &preview : shown)
        shownIDs.insert(preview.objectID);
    QList<FloaterThumb> rest;
    for (const FloaterThumb &floater : floaters)
        if (!shownIDs.contains(floater.attachmentID))
            rest.append(floater);
    return rest;
}

void itemBuilderApplyPreview(LibraryItem &item, const NoteRecord &note, const NotePreview *preview)
{
    // Without a ready-made preview only the reminder fields are set, from the record itself; the
    // other preview fields keep their defaults.
    if (!preview) {
        item.hasReminders = !note.reminders.isEmpty();
        // none_of is true for an empty list, so hasReminders is tested first; a note without
        // reminders does not count as silenced.
        item.remindersSilenced =
            item.hasReminders && std::ranges::none_of(note.reminders, &NoteReminder::isEnabled);
        return;
    }
    // In any other case the text from itemBuilderPreview stands, which is empty for a locked note.
    if (preview->isSessionUnlocked)
        item.preview = preview->bodyPreview;
    item.isSessionUnlocked = preview->isSessionUnlocked;
    item.hasReminders = preview->hasReminders;
    item.remindersSilenced = preview->remindersSilenced;
    item.structuredBodyPreview = preview->bodyPreview;
    item.attributedPreview = preview->attributedBodyPreview;
    item.reminderTooltip = preview->reminderTooltip;
    item.extraFloaterCount = preview->extraFloaterCount;
    item.previewSourceModifiedAt = preview->modifiedDate;
    item.topStructureds = itemBuilderTopStructureds(preview->topStructureds);
    // Reads the list set by the line above, so the two must stay in this order.
    item.floaters = itemBuilderFloatersNotShown(preview->floaters, item.topStructureds);
}

// With custom text that is no valid colour, name and drawing part ways: the theme and the drawn
// colours come from the palette, the name from the custom text.
void itemBuilderApplyColors(LibraryItem &item, const NoteRecord &note, bool isDarkMode)
{
    const std::optional<QString> validCustom = note.validCustomColorHex();
    if (!validCustom)
        item.noteTheme = note.color;
    // Any custom text names the family, even one that is no colour (it reads as grey); a valid
    // one is named trimmed, as it is drawn.
    if (note.customColorHex)
        item.colorName = libraryColorName(validCustom.value_or(*note.customColorHex));
    else
        item.colorName = StickyPalette::displayName(note.color);
    const LibraryItemColors colors = LibraryItemColors::of(note, isDarkMode);
    item.accentHex = colors.accentHex;
    item.properBorderHex = colors.properBorderHex;
    item.headerHex = colors.headerHex;
    item.topHex = colors.topHex;
    item.bottomHex = colors.bottomHex;
    item.textHex = colors.textHex;
}

LibraryItem itemBuilderItem(const NoteRecord &note, const ItemBuilderBatch &batch)
{
    const LibraryItemBuilder::Inputs &inputs = batch.inputs;
    // The function may be unset, and calling an empty std::function throws. It is asked once per
    // note, and title, preview and search text all use the same answer.
    const std::optional<QString> bodyText =
        inputs.redactedBodyText ? inputs.redactedBodyText(note) : std::nullopt;
    const auto previewEntry = inputs.previews.constFind(note.id);
    const NotePreview *preview =
        previewEntry == inputs.previews.cend() ? nullptr : &previewEntry.value();

    LibraryItem item;
    item.id = note.id;
    item.title = itemBuilderTitle(note, bodyText, batch.numberedTitles);
    item.preview = itemBuilderPreview(note, bodyText);
    item.folderNames = itemBuilderFolderNames(note, batch.folders);
    item.checklistItemCount = itemBuilderChecklistItemCount(note);
    if (inputs.includeSearchBlob)
        item.searchBlob =
            itemBuilderSearchTextCache().searchBlob(note, item.title, item.folderNames, bodyText);
    itemBuilderApplyPreview(item, note, preview);
    // Must follow itemBuilderApplyPreview, which decides hasReminders.
    if (item.hasReminders)
        item.reminderCaption = NoteReminder::listCaption(note.reminders, inputs.now);
    itemBuilderApplyColors(item, note, inputs.isDarkMode);
    if (inputs.includeStorage)
        item.totalStorageBytes = itemBuilderStorageCache().storageBytes(note, inputs.totalBytes);
    item.isLocked = note.isLocked;
    item.isPinned = note.isPinned;
    item.fontChoice = note.fontChoice;
    item.modified = note.modifiedAt;
    item.contentEdited = note.contentEditedAt;
    return item;
}

} // namespace

namespace LibraryItemBuilder {

QList<LibraryItem> build(const Inputs &inputs)
{
    // The ids come from the whole store, not from the notes shown; otherwise showing a few notes
    // would throw away what the caches hold for the rest.
    QSet<QUuid> storeIDs;
    storeIDs.reserve(inputs.allNotes.size());
    for (const NoteRecord &note : inputs.allNotes)
        storeIDs.insert(note.id);
    // A build without search text empties that cache, so the next build with it starts afresh.
    // Storage sizes are kept even when this build does not ask for them.
    if (inputs.includeSearchBlob)
        itemBuilderSearchTextCache().prune(storeIDs);
    else
        itemBuilderSearchTextCache().clear();
    itemBuilderStorageCache().prune(storeIDs);

    // Titles are worked out over the whole store, so the table does not depend on which notes are
    // being shown.
    const ItemBuilderBatch batch{inputs, NoteRecord::displayTitlesByID(inputs.allNotes),
                                 itemBuilderFolderTable(inputs.folders)};
    QList<LibraryItem> items;
    items.reserve(inputs.notes.size());
    for (const NoteRecord &note : inputs.notes)
        items.append(itemBuilderItem(note, batch));
    return items;
}

// Only the contents go; the cache objects stay, and later builds fill them again.
void clearCaches()
{
    itemBuilderSearchTextCache().clear();
    itemBuilderStorageCache().clear();
}

} // namespace LibraryItemBuilder
