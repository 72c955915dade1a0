#include "library/view/LibraryView.h"

#include "library/cards/CardReorderPlan.h"
#include "model/library/LibraryItem.h"
#include "model/preferences/AppPreferences.h"
#include "store/NoteStore.h"
#include "windows/services/LibraryServices.h"

bool LibraryView::canReorder() const
{
    // Any search text at all, blanks too, narrows what an order could be written from.
    return m_state.manualOrderKey() && m_state.search.isEmpty();
}

QList<QUuid> LibraryView::moveCards(const QList<QUuid> &payload, const QUuid &dragged,
                                    const QUuid &target)
{
    const std::optional<QString> key = m_state.manualOrderKey();
    if (!key)
        return {};
    QList<QUuid> shown;
    for (const LibraryItem &item : sectionItems())
        shown.append(item.id);
    std::optional<QList<QUuid>> reordered = libraryReorderedIDs(shown, payload, dragged, target);
    if (!reordered)
        return shown;
    storeManualOrder(*key, *reordered);
    return *reordered;
}

void LibraryView::reorderListNotes(const QList<QUuid> &moved, const std::optional<QUuid> &before)
{
    const std::optional<QString> key = m_state.manualOrderKey();
    if (!key)
        return;
    // As the section sorts them: a held order is what the user saw, not what they reorder.
    QList<QUuid> sorted;
    for (const LibraryItem &item : visibleItems(false))
        sorted.append(item.id);
    const std::optional<QList<QUuid>> reordered =
        LibraryViewState::listReorderedIDs(sorted, moved, before);
    if (reordered)
        storeManualOrder(*key, *reordered);
}

void LibraryView::storeManualOrder(const QString &key, const QList<QUuid> &shown)
{
    // The key first, unreported: the render the stored order causes already sorts by it.
    const bool keyChanged = takeSortKeyRaw(LibrarySortKeys::rawValue(LibrarySortKey::manual));
    NoteStore &store = m_services.libraryStore();
    AppPreferences preferences = store.preferences();
    // Notes the search or the section hides keep their place in the stored order.
    preferences.folderNoteOrders.insert(key, LibraryViewState::manualOrderWithShownOrder(
                                                 preferences.folderNoteOrders.value(key), shown));
    store.setPreferences(std::move(preferences));
    if (keyChanged)
        Q_EMIT changed();
}

void LibraryView::fileIntoFolder(const QList<QUuid> &ids, const LibrarySection &section)
{
    using Kind = LibrarySection::Kind;
    NoteStore &store = m_services.libraryStore();
    switch (section.kind()) {
    case Kind::folder:
        store.addNotesToFolder(ids, *section.folderId());
        return;
    case Kind::unfiled:
        store.removeNotesFromAllFolders(ids);
        return;
    case Kind::stacks:
        if (ids.size() >= 2)
            m_services.libraryConfirmCreateStack(ids);
        return;
    default:
        return;
    }
}
