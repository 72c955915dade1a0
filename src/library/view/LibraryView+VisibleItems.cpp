#include "library/view/LibraryView.h"

#include "library/view/LibraryPreviewRefresh.h"
#include "model/appearance/AppDarkMode.h"
#include "model/library/LibraryItem.h"
#include "model/library/LibraryItemBuilder.h"
#include "model/library/LibraryItemSorting.h"
#include "model/library/LibraryNotes.h"
#include "model/library/LibrarySelection.h"
#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "model/previews/NotePreview.h"
#include "platform/time/Scheduler.h"
#include "store/LibraryStoreFeed.h"
#include "store/NoteStore.h"
#include "store/StoreLinks.h"
#include "store/attachments/AttachmentFolder.h"
#include "store/files/NoteStorage.h"
#include "windows/services/LibraryServices.h"

#include <algorithm>

namespace {

// The kept previews the cards may show again: one drawn under another lock than the note's
// now would show a sealed note's body or hide an open one's.
QHash<QUuid, NotePreview> visibleItemsReusablePreviews(const QList<NoteRecord> &notes,
                                                       const QHash<QUuid, NotePreview> &kept)
{
    QHash<QUuid, NotePreview> reusable;
    if (kept.isEmpty())
        return reusable;
    for (const NoteRecord &note : notes) {
        const auto found = kept.constFind(note.id);
        if (found != kept.cend() && found->isLocked == note.isLocked)
            reusable.insert(note.id, *found);
    }
    return reusable;
}

// The section's notes as items: searched, narrowed to the conflict copies while a notice
// remains, and ordered.
QList<LibraryItem> visibleItemsOf(const LibraryViewState &state, LibraryServices &services,
                                  LibraryRecentsHold &hold,
                                  const QHash<QUuid, NotePreview> *cardPreviews)
{
    NoteStore &store = services.libraryStore();
    const LibraryNoteSource source = LibraryStoreFeed::noteSource(store);
    const Date now = services.libraryScheduler().clock().now();
    const LibrarySortKey sortKey = state.effectiveSortKey();
    const bool listView = state.effectiveViewMode() == LibraryViewMode::list;
    const bool sortsByDate = state.sortsByDate();

    LibraryItemBuilder::Inputs inputs;
    inputs.notes = libraryNotes(state.section, source, now, hold);
    if (cardPreviews && state.effectiveViewMode() == LibraryViewMode::cards)
        inputs.previews = visibleItemsReusablePreviews(inputs.notes, *cardPreviews);
    inputs.folders = store.preferences().folders;
    NoteFolder::sortFoldersInPlace(inputs.folders);
    inputs.allNotes = source.notes;
    // As typed: a search of spaces keeps the search texts, though it narrows nothing.
    inputs.includeSearchBlob = !state.search.isEmpty();
    inputs.includeStorage = listView || sortKey == LibrarySortKey::size;
    inputs.isDarkMode = appIsInDarkMode();
    inputs.now = now;
    inputs.redactedBodyText = [&store](const NoteRecord &note) {
        return store.redactedBodyText(note);
    };
    inputs.totalBytes = [folder = AttachmentFolder(store.paths().attachments)](
                            const NoteStorage::FootprintKey &key) {
        return NoteStorage::totalBytes(key, folder);
    };

    QList<LibraryItem> matching =
        filterLibraryItems(LibraryItemBuilder::build(inputs), state.search);
    // Once the notices are gone a leftover focus narrows nothing.
    if (state.conflictFocusIDs && !store.conflictCopyNotices().isEmpty())
        matching.removeIf([&focus = *state.conflictFocusIDs](const LibraryItem &item) {
            return !focus.contains(item.id);
        });

    // Recently Edited keeps its own order, held while the user works in it.
    if (state.section.kind() == LibrarySection::Kind::recentlyEdited && sortsByDate)
        return matching;
    if (listView && sortsByDate)
        return sortLibraryItems(matching, sortKey);
    if (!listView || sortKey == LibrarySortKey::manual) {
        QList<QUuid> manualOrder;
        if (const std::optional<QString> key = state.manualOrderKey())
            manualOrder = store.preferences().folderNoteOrders.value(*key);
        return sortLibraryItems(matching, sortKey, manualOrder);
    }
    return sortLibraryItems(matching, state.tableSort);
}

} // namespace

QList<LibraryItem> LibraryView::sectionItems() const
{
    return m_state.displayItems(visibleItems(false));
}

QList<LibraryItem> LibraryView::cardItems() const
{
    return visibleItems(true);
}

QList<LibraryItem> LibraryView::shownItems() const
{
    return visibleItems(m_state.effectiveViewMode() == LibraryViewMode::cards);
}

void LibraryView::freezeItemsDuringDrag(bool dragActive)
{
    if (!dragActive) {
        if (!m_frozenItems)
            return;
        m_frozenItems.reset();
        Q_EMIT changed();
        return;
    }
    // A drag that starts while one is frozen keeps the older list.
    if (!m_frozenItems)
        m_frozenItems = std::make_unique<QList<LibraryItem>>(shownItems());
}

QList<LibraryItem> LibraryView::visibleItems(bool withCardPreviews) const
{
    if (m_frozenItems)
        return *m_frozenItems;
    QList<LibraryItem> items = visibleItemsOf(
        m_state, m_services, m_recents, withCardPreviews ? &m_previewRefresh->previews() : nullptr);
    // The note New Note just made stays on top while the user keeps it selected.
    if (m_state.justCreatedNoteID && m_selection.contains(*m_state.justCreatedNoteID)) {
        const auto created = std::ranges::find(items, *m_state.justCreatedNoteID, &LibraryItem::id);
        if (created != items.end())
            std::rotate(items.begin(), created, std::next(created));
    }
    return items;
}
