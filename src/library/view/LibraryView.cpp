#include "library/view/LibraryView.h"

#include "library/view/LibraryPreviewRefresh.h"
#include "library/window/LibraryTitlebarInfo.h"
#include "model/appearance/AppDarkMode.h"
#include "model/library/LibraryItem.h"
#include "model/library/LibraryItemBuilder.h"
#include "model/library/LibraryItemSorting.h"
#include "model/library/LibraryNotes.h"
#include "model/library/LibraryRecentsHold.h"
#include "model/library/LibrarySearch.h"
#include "model/library/LibrarySelection.h"
#include "model/note/NoteFolder.h"
#include "model/note/NoteRecord.h"
#include "model/previews/NotePreview.h"
#include "platform/time/Scheduler.h"
#include "store/LibraryStoreFeed.h"
#include "store/NoteStore.h"
#include "store/StoreLinks.h"
#include "store/attachments/AttachmentFolder.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "store/files/NoteStorage.h"
#include "windows/services/LibraryServices.h"

#include <algorithm>

namespace {

// The symbol the title bar shows before a section's title.
QString libraryViewSectionSymbol(LibrarySection::Kind kind)
{
    using Kind = LibrarySection::Kind;
    switch (kind) {
    case Kind::all:
        return QStringLiteral("note.text");
    case Kind::favorites:
        return QStringLiteral("star");
    case Kind::stacks:
        return QStringLiteral("rectangle.stack");
    case Kind::reminders:
        return QStringLiteral("bell.fill");
    case Kind::locked:
        return QStringLiteral("lock");
    case Kind::recentlyEdited:
        return QStringLiteral("pencil");
    case Kind::recentlyDeleted:
        return QStringLiteral("trash");
    case Kind::archived:
        return QStringLiteral("archivebox");
    case Kind::unfiled:
        return QStringLiteral("tray");
    case Kind::folder:
        break;
    }
    return QStringLiteral("folder");
}

// The notes `state`'s section lists, as items in its display order.
QList<LibraryItem> libraryViewItems(const LibraryViewState &state, LibraryServices &services,
                                    LibraryRecentsHold &hold,
                                    const QHash<QUuid, NotePreview> *cardPreviews)
{
    NoteStore &store = services.libraryStore();
    const LibraryNoteSource source = LibraryStoreFeed::noteSource(store);
    const Date now = services.libraryScheduler().clock().now();
    const LibrarySortKey sortKey = state.effectiveSortKey();
    const bool sortsByColumns =
        state.effectiveViewMode() == LibraryViewMode::list &&
        (sortKey == LibrarySortKey::title || sortKey == LibrarySortKey::color ||
         sortKey == LibrarySortKey::folder || sortKey == LibrarySortKey::size);

    LibraryItemBuilder::Inputs inputs;
    inputs.notes = libraryNotes(state.section, source, now, hold);
    if (cardPreviews)
        inputs.previews = *cardPreviews;
    inputs.folders = store.preferences().folders;
    NoteFolder::sortFoldersInPlace(inputs.folders);
    inputs.allNotes = source.notes;
    inputs.includeSearchBlob = !normalizeLibrarySearchText(state.search).isEmpty();
    inputs.includeStorage = sortKey == LibrarySortKey::size;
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
    if (sortsByColumns)
        return sortLibraryItems(matching, state.tableSort);
    QList<QUuid> manualOrder;
    if (const std::optional<QString> key = state.manualOrderKey();
        key && sortKey == LibrarySortKey::manual)
        manualOrder = store.preferences().folderNoteOrders.value(*key);
    return sortLibraryItems(matching, sortKey, manualOrder);
}

} // namespace

LibraryView::LibraryView(LibraryServices &services, LibrarySelection &selection,
                         LibraryRecentsHold &recents, LibrarySection section, QObject *parent)
    : QObject(parent), m_services(services), m_selection(selection), m_recents(recents)
{
    // The view mode and sorts start at their defaults; the window sets what the user kept.
    m_state.section = section;
    m_state.heldSection = section;
    connect(&m_selection, &LibrarySelection::changed, this, &LibraryView::selectionDidChange);
    m_conflictNoticesObserver = services.libraryStore().conflictCopyNotices().addObserver(
        [this] { conflictNoticesChanged(); });
    buildPreviewRefresh();
}

LibraryView::~LibraryView()
{
    m_services.libraryStore().conflictCopyNotices().removeObserver(m_conflictNoticesObserver);
}

void LibraryView::selectSection(const LibrarySection &section)
{
    // Choosing the section on show again only ends a conflict-copy narrowing.
    if (section == m_state.section) {
        if (m_state.conflictFocusIDs) {
            m_state.conflictFocusIDs.reset();
            Q_EMIT changed();
        }
        return;
    }
    m_state.conflictFocusIDs.reset();
    // The title bar shows the new title now; the window confirms it once it shows the section.
    m_chromeBridge.prepareTitlebar(titlebarInfo(section), section);
    m_state.section = section;
    Q_EMIT changed();
    m_previewRefresh->schedule(true);
}

void LibraryView::setDeletingFolder(const std::optional<NoteFolder> &folder)
{
    assign(m_state.deletingFolder, folder);
}

LibraryTitlebarInfo LibraryView::titlebarInfo(const LibrarySection &section) const
{
    const std::optional<NoteFolder> folder =
        LibraryViewState::folderOf(section, m_services.libraryStore());
    LibraryTitlebarInfo info;
    info.glyphName = libraryViewSectionSymbol(section.kind());
    info.glyphColorHex = LibraryViewState::sectionGlyphColorHex(section, folder);
    info.emoji = LibraryViewState::sectionEmoji(section, folder);
    info.section = LibraryViewState::sectionTitle(section, folder);

    using Kind = LibrarySection::Kind;
    switch (section.kind()) {
    case Kind::archived:
        // Archived notes live outside the library's store: nothing to count here.
    case Kind::stacks:
        // The stacks are counted by the Stacks pane, which the library does not have yet.
        return info;
    case Kind::recentlyDeleted: {
        const RecentlyDeletedStore *deleted = m_services.libraryDeletedStore();
        info.count = QStringLiteral("(%1)").arg(deleted ? deleted->entries().size() : 0);
        return info;
    }
    default:
        break;
    }
    // The section's notes whatever the search, one item each: counted without building them.
    // A section other than the shown one is counted through a hold of its own, so the shown
    // Recently Edited list stays held.
    LibraryRecentsHold ownHold([] { return false; });
    LibraryRecentsHold &hold = section == m_state.section ? m_recents : ownHold;
    NoteStore &store = m_services.libraryStore();
    const qsizetype count = libraryNotes(section, LibraryStoreFeed::noteSource(store),
                                         m_services.libraryScheduler().clock().now(), hold)
                                .size();
    info.count = QStringLiteral("(%1)").arg(count);
    return info;
}

QList<LibraryItem> LibraryView::sectionItems() const
{
    return m_state.displayItems(visibleItems(false));
}

QList<LibraryItem> LibraryView::cardItems() const
{
    return visibleItems(true);
}

QList<LibraryItem> LibraryView::visibleItems(bool withCardPreviews) const
{
    QList<LibraryItem> items = libraryViewItems(
        m_state, m_services, m_recents, withCardPreviews ? &m_previewRefresh->previews() : nullptr);
    // The note New Note just made stays on top while the user keeps it selected.
    if (m_state.justCreatedNoteID && m_selection.contains(*m_state.justCreatedNoteID)) {
        const auto created = std::ranges::find(items, *m_state.justCreatedNoteID, &LibraryItem::id);
        if (created != items.end())
            std::rotate(items.begin(), created, std::next(created));
    }
    return items;
}

QList<DeletedNoteEntry> LibraryView::visibleDeletedEntries() const
{
    const RecentlyDeletedStore *deleted = m_services.libraryDeletedStore();
    if (!deleted)
        return {};
    const QString query = normalizeLibrarySearchText(m_state.search);
    const QList<QStringView> tokens = QStringView(query).split(u' ', Qt::SkipEmptyParts);
    QList<DeletedNoteEntry> matching;
    for (const DeletedNoteEntry &entry : deleted->entries()) {
        QStringList texts;
        for (const QString &text : {entry.displayTitle, entry.preview}) {
            if (!text.isEmpty())
                texts.append(text);
        }
        const QString searched = normalizeLibrarySearchText(texts.join(u'\n'));
        if (std::ranges::all_of(tokens,
                                [&](QStringView token) { return searched.contains(token); }))
            matching.append(entry);
    }
    return LibraryViewState::orderDeletedEntries(matching, m_state.effectiveSortKey());
}

void LibraryView::setSearch(const QString &search)
{
    if (search == m_state.search)
        return;
    m_state.search = search;
    // Typing ends a conflict-copy narrowing.
    if (!search.isEmpty())
        m_state.conflictFocusIDs.reset();
    // Other notes come into view: the held order and the selection start afresh.
    m_state.resetHeldOrder();
    Q_EMIT changed();
    clearSelection();
    if (m_state.isWindowVisible)
        scheduleSearchAnnouncement();
}

void LibraryView::windowVisibilityChanged(bool visible)
{
    bool didChange = m_state.isWindowVisible != visible;
    m_state.isWindowVisible = visible;
    if (visible) {
        const std::optional<QUuid> folderID = m_state.section.folderId();
        if (folderID && !m_services.libraryStore().folderByID(*folderID)) {
            // selectSection reports the change itself.
            if (didChange)
                Q_EMIT changed();
            selectSection(LibrarySection(LibrarySection::Kind::all));
        } else if (didChange) {
            Q_EMIT changed();
        }
        if (didChange)
            contentDidAppear();
        return;
    }
    if (!m_state.heldOrder.isEmpty() || m_state.heldSection != m_state.section) {
        // Hidden: the next showing sorts the section afresh.
        m_state.resetHeldOrder();
        didChange = true;
    }
    // A locked note's preview must not outlive the window: the next showing rebuilds it under
    // the lock as it is then.
    m_previewRefresh->cancel();
    m_previewRefresh->dropLockedPreviews();
    if (didChange)
        Q_EMIT changed();
}

void LibraryView::setContentMounted(bool mounted)
{
    assign(m_state.isContentMounted, mounted);
}

void LibraryView::updateToolbarLayout(double windowWidth)
{
    assign(m_state.toolbarLayout, LibraryToolbarLayout::forWidth(windowWidth));
}

void LibraryView::clearSelection()
{
    m_selection.clear();
}

void LibraryView::deselect(const QList<QUuid> &ids)
{
    LibrarySelectionState next = m_selection.state();
    for (const QUuid &id : ids)
        next.selection.remove(id);
    if (next.anchor && ids.contains(*next.anchor))
        next.anchor.reset();
    m_selection.setState(next);
}

void LibraryView::deselectAll()
{
    ++m_state.stacksDeselectionGeneration;
    Q_EMIT changed();
    clearSelection();
}
