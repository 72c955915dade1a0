#include "library/view/LibraryView.h"

#include "library/view/LibraryPreviewRefresh.h"
#include "library/window/LibraryTitlebarInfo.h"
#include "model/library/LibraryItem.h"
#include "model/library/LibraryItemBuilder.h"
#include "model/note/NoteFolder.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/RecordIDs.h"
#include "platform/process/MemoryRelief.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/deleted/DeletedNoteEntry.h"
#include "windows/services/LibraryServices.h"

namespace {

QList<QUuid> lifecycleFolderIDs(const NoteStore &store)
{
    return recordIDs(store.preferences().folders);
}

} // namespace

void LibraryView::observeLifecycleSources()
{
    NoteStore &store = m_services.libraryStore();
    m_folderIDs = lifecycleFolderIDs(store);
    // Only a change of the folder list is looked at, never the list as it stands at first.
    const auto foldersMayHaveChanged = [this, &store] {
        QList<QUuid> ids = lifecycleFolderIDs(store);
        if (ids == m_folderIDs)
            return;
        m_folderIDs = std::move(ids);
        checkShownFolder();
    };
    connect(&store, &NoteStore::foldersChanged, this, foldersMayHaveChanged);
    connect(&store, &NoteStore::preferencesChanged, this, foldersMayHaveChanged);
    connect(&MemoryRelief::shared(), &MemoryRelief::memoryPressure, this,
            &LibraryView::memoryPressureDidArrive);
}

bool LibraryView::isContentOnScreen() const
{
    return m_state.isContentMounted && m_state.isWindowVisible;
}

void LibraryView::placeholderDidAppear()
{
    if (m_state.isContentMounted || m_pendingMount.isPending())
        return;
    // The window opens at once; its content is built on the next turn.
    m_pendingMount = m_services.libraryScheduler().post(this, [this] { setContentMounted(true); });
}

void LibraryView::setContentMounted(bool mounted)
{
    if (m_state.isContentMounted == mounted)
        return;
    const bool wasOnScreen = isContentOnScreen();
    m_state.isContentMounted = mounted;
    if (!wasOnScreen && isContentOnScreen())
        contentCameOnScreen();
    Q_EMIT changed();
}

void LibraryView::windowVisibilityChanged(bool visible)
{
    const bool wasOnScreen = isContentOnScreen();
    const bool didChange = m_state.isWindowVisible != visible;
    m_state.isWindowVisible = visible;
    if (visible) {
        // Before the content appears, so it appears for the section it will show.
        checkShownFolder();
        if (!wasOnScreen && isContentOnScreen())
            contentCameOnScreen();
        if (didChange)
            Q_EMIT changed();
        return;
    }
    bool hideChanged = didChange;
    // Each showing asks again for the Locked section.
    if (m_state.lockedSectionAuthenticated) {
        m_state.lockedSectionAuthenticated = false;
        hideChanged = true;
    }
    if (!m_state.heldOrder.isEmpty() || m_state.heldSection != m_state.section) {
        // Hidden: the next showing sorts the section afresh.
        m_state.resetHeldOrder();
        hideChanged = true;
    }
    // A locked note's preview must not outlive the window: the next showing rebuilds it under
    // the lock as it is then.
    m_previewRefresh->cancel();
    m_previewRefresh->dropLockedPreviews();
    if (hideChanged)
        Q_EMIT changed();
}

void LibraryView::contentCameOnScreen()
{
    QList<QUuid> ids;
    for (const LibraryItem &item : m_state.displayItems(shownItems()))
        ids.append(item.id);
    m_state.seedHeldOrder(ids);
    // The columns follow the stored key again, whatever header was clicked last time.
    m_state.tableSort = LibraryViewState::tableSortFor(
        LibrarySortKeys::fromRaw(m_state.sortKeyRaw).value_or(LibrarySortKeys::defaultKey));
    contentDidAppear();
}

void LibraryView::checkShownFolder()
{
    const std::optional<QUuid> folderID = m_state.section.folderId();
    if (folderID && !m_services.libraryStore().folderByID(*folderID))
        selectSection(LibrarySection(LibrarySection::Kind::all));
}

void LibraryView::memoryPressureDidArrive()
{
    // What is on screen keeps its previews; a hidden window builds them again when shown.
    if (!m_state.isWindowVisible)
        forgetCardPreviews();
}

void LibraryView::windowWillClose()
{
    m_pendingMount.cancel();
    m_state.isWindowVisible = false;
    forgetCardPreviews();
    LibraryItemBuilder::clearCaches();
    m_state.search.clear();
    m_state.conflictFocusIDs.reset();
    m_state.resetHeldOrder();
    m_state.selectMode = false;
    Q_EMIT changed();
    clearSelection();
}

void LibraryView::setLockedSectionAuthenticated(bool authenticated)
{
    assign(m_state.lockedSectionAuthenticated, authenticated);
}

LibraryTitlebarInfo LibraryView::shownTitlebarInfo(const QList<LibraryItem> *items) const
{
    LibraryTitlebarInfo info = titlebarInfo(m_state.section);
    using Kind = LibrarySection::Kind;
    switch (m_state.section.kind()) {
    case Kind::archived:
        info.count.reset();
        return info;
    case Kind::stacks:
        // Stacks count the live stacks and the saved ones, not notes; a bare number.
        info.count = QString::number(m_services.librarySavedStackCount());
        return info;
    case Kind::recentlyDeleted:
        info.count = QStringLiteral("(%1)").arg(visibleDeletedEntries().size());
        return info;
    default:
        break;
    }
    const qsizetype count = items ? items->size() : visibleItems(false).size();
    info.count = QStringLiteral("(%1)").arg(count);
    return info;
}
