#pragma once

#include "library/toolbar/LibraryToolbarLayout.h"
#include "model/library/LibraryItemComparator.h"
#include "model/library/LibrarySection.h"
#include "model/library/LibrarySortKey.h"
#include "model/library/LibraryViewMode.h"
#include "model/note/NoteFolder.h"
#include "model/values/Date.h"
#include "model/values/Rgb.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class NoteStore;
struct AppPreferences;
struct DeletedNoteEntry;
struct LibraryItem;
struct NoteRecord;

// Everything a card's preview is drawn from, so a kept preview is rebuilt only when one of
// these changed. Equal when every field is.
struct CardPreviewRefreshStamp
{
    QUuid id;
    Date modifiedAt;
    std::optional<Date> previewGeneratedAt;
    bool isLocked = false;
    bool isDarkMode = false;
    bool isTitleDividerHidden = false;
    qint64 reminderCount = 0;
    qint64 floatingObjectCount = 0;

    bool operator==(const CardPreviewRefreshStamp &) const = default;
};

// The library window's view state: the section shown, the search text, the stored view mode
// and sort key as raw strings (the window reads and writes them under the user-defaults keys
// of LibraryViewModes and LibrarySortKeys), the list's column sort and the kept card preview
// stamps. With it come the rules the window builds on:
// - what is in force: effectiveSortKey(), effectiveViewMode(), manualOrderKey();
// - how a section is named and coloured: sectionTitle, sectionEmoji, sectionBaseColor, the
//   light and dark accent adjustments, sectionAccentColor and sectionGlyphColorHex; they take
//   the section's folder as folderOf() finds it in the store;
// - how Recently Deleted entries are ordered for a sort key: orderDeletedEntries;
// - when a card preview is stale: cardPreviewRefreshStamps, compared with the kept ones;
// - how a reorder of the cards on show enters the kept order: manualOrderWithShownOrder, and
//   where a drop between list rows puts them: listReorderedIDs;
// - the held order of a date-sorted section: displayItems, updateHeldOrder, seedHeldOrder;
// - which column sort the list gets for a sort key (tableSortFor) and back (sortKeyOf).
// A plain value used on the GUI thread; the statics read nothing else.
struct LibraryViewState
{
    LibrarySection section;
    QString search;
    QString viewModeRaw = LibraryViewModes::rawValue(LibraryViewModes::defaultMode);
    QString sortKeyRaw = LibrarySortKeys::rawValue(LibrarySortKeys::defaultKey);
    LibraryItemSortOrder tableSort = tableSortFor(LibrarySortKeys::defaultKey);
    QHash<QUuid, CardPreviewRefreshStamp> cardPreviewStampsByID;
    // Stored under "libraryStacksSort": "recent", "name", "created" or "count".
    QString stackSort = QStringLiteral("recent");
    LibraryToolbarLayout toolbarLayout;
    bool selectMode = false;
    // Each change asks the search field for the keyboard focus.
    int searchFocusRequest = 0;
    // The library's confirmations and prompts: each shows while its list is not empty or its
    // flag is set, and closing it empties or clears it.
    QList<QUuid> pendingDeleteIDs;
    QList<QUuid> pendingPermanentDeleteIDs;
    QList<QUuid> pendingArchiveIDs;
    QList<QUuid> newFolderNoteIDs;
    QString newFolderForNotesName;
    bool showingEmptyRecentlyDeleted = false;
    // What "Empty Recently Deleted" deletes: the entries listed when it asked.
    QList<QUuid> emptyRecentlyDeletedIDs;
    bool showingRemoveAllReminders = false;
    bool showingRemoveAllFavorites = false;
    // The folder the sidebar's "Delete folder?" asks about.
    std::optional<NoteFolder> deletingFolder;
    // Each change tells the Stacks pane to drop its own selection.
    int stacksDeselectionGeneration = 0;
    // Asks the Stacks pane to start a new stack.
    bool createStackRequested = false;
    // The conflict copies the list is narrowed to while any notice remains; none shows the
    // whole section.
    std::optional<QSet<QUuid>> conflictFocusIDs;
    // The note the New Note button made: first in the list while it stays selected.
    std::optional<QUuid> justCreatedNoteID;
    // False until the placeholder of the first build has been shown.
    bool isContentMounted = false;
    // False until the window reports itself; the library window does as it is made.
    bool isWindowVisible = false;
    // The owner unlocked the Locked section in this showing; leaving the section locks it again.
    bool lockedSectionAuthenticated = false;
    // While a date sort is in force, the order the section's notes keep as long as the same
    // notes are shown, so an edit does not send a note to the top under the user's hands.
    QList<QUuid> heldOrder;
    LibrarySection heldSection;

    // The stored key, `recent` when it names none; `manual` falls back to `recent` where the
    // section keeps no order of its own, `folder` inside a folder and in Recently Deleted.
    LibrarySortKey effectiveSortKey() const;
    // Stacks always shows cards; the graph is not offered for Reminders, Recently Edited and
    // Recently Deleted; anything unknown shows cards.
    LibraryViewMode effectiveViewMode() const;
    // Where the section's own note order is kept: the folder's upper-case identifier, "__all__"
    // or "__unfiled__"; none for every other section.
    std::optional<QString> manualOrderKey() const;
    // The effective key orders by a date (recent or modified): the held order may apply.
    bool sortsByDate() const;

    // The items as shown: in the held order when a date sort is in force in the held section
    // and the held order names exactly the items; otherwise as they come.
    QList<LibraryItem> displayItems(const QList<LibraryItem> &items) const;
    // The ids on show changed (in their sorted order); true when the held order changed.
    bool updateHeldOrder(const QList<QUuid> &ids);
    // The content came on screen: a date-sorted section with nothing held holds `ids`.
    void seedHeldOrder(const QList<QUuid> &ids);
    // Nothing held, for the section shown: the next ids on show are taken as they come.
    void resetHeldOrder();

    // The store's folder of a folder section; none for the categories and a removed folder.
    static std::optional<NoteFolder> folderOf(const LibrarySection &section,
                                              const NoteStore &store);
    // The titlebar's title: the category's translated name, the folder's own name, or
    // "Folder" once the folder is gone.
    static QString sectionTitle(const LibrarySection &section,
                                const std::optional<NoteFolder> &folder);
    // A folder's emoji as one grapheme cluster, trimmed; none for blank ones and categories.
    static std::optional<QString> sectionEmoji(const LibrarySection &section,
                                               const std::optional<NoteFolder> &folder);
    // The palette colour of the category or the folder's own, unadjusted; a hex that does not
    // read as six digits gives grey 0.5.
    static Rgb sectionBaseColor(const LibrarySection &section,
                                const std::optional<NoteFolder> &folder);
    // The accent made readable on each appearance; hue kept, alpha 1.
    static Rgb lightAppearanceAccent(const Rgb &color);
    static Rgb darkAppearanceAccent(const Rgb &color);
    // The base colour adjusted for the application's appearance, and as six upper-case hex
    // digits for the titlebar symbol.
    static Rgb sectionAccentColor(const LibrarySection &section,
                                  const std::optional<NoteFolder> &folder);
    static QString sectionGlyphColorHex(const LibrarySection &section,
                                        const std::optional<NoteFolder> &folder);

    // Recently Deleted entries in the order of `sortKey`, stably: entries the key finds equal
    // keep the order they came in.
    static QList<DeletedNoteEntry> orderDeletedEntries(const QList<DeletedNoteEntry> &entries,
                                                       LibrarySortKey sortKey);

    // The floating objects placed on the note; text-borne items, reminders and the record's
    // code snippet and file lists do not count.
    static qint64 floatingObjectCount(const NoteRecord &note);
    static CardPreviewRefreshStamp cardPreviewRefreshStamp(const NoteRecord &note,
                                                           const AppPreferences &preferences);
    // One stamp per note identifier; should two notes share one, the later note's stamp wins.
    static QHash<QUuid, CardPreviewRefreshStamp>
    cardPreviewRefreshStamps(const QList<NoteRecord> &notes, const AppPreferences &preferences);

    // The section's kept order once the cards on show stand in `shown`: the places the stored
    // list gave to notes on show take them in that order, the notes it does not list yet follow
    // at its end, and every other entry stays where it was.
    static QList<QUuid> manualOrderWithShownOrder(const QList<QUuid> &stored,
                                                  const QList<QUuid> &shown);
    // `order` with the ids of it among `moved` taken out as one block (in `order`'s order) and
    // put back just before `before`, or at the end when `before` is none or moves itself.
    // None when nothing of `order` moves.
    static std::optional<QList<QUuid>> listReorderedIDs(const QList<QUuid> &order,
                                                        const QList<QUuid> &moved,
                                                        const std::optional<QUuid> &before);

    // The list's column sort for a sort key: one or two comparators, the first deciding.
    // `manual` gives `modified`'s: the user's order never comes from the columns.
    static LibraryItemSortOrder tableSortFor(LibrarySortKey sortKey);
    // The key a column sort stands for, read from its first comparator alone; `modified` for
    // an empty sort.
    static LibrarySortKey sortKeyOf(const LibraryItemSortOrder &tableSort);
};
