#include "library/view/LibraryView.h"

#include "library/cards/CardReorderPlan.h"
#include "model/library/LibraryItem.h"
#include "model/library/LibrarySearch.h"
#include "model/preferences/AppPreferences.h"
#include "store/NoteStore.h"
#include "windows/services/LibraryServices.h"

bool LibraryView::canReorder() const
{
    return m_state.manualOrderKey() && normalizeLibrarySearchText(m_state.search).isEmpty();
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
    const std::optional<CardReorderPlan> plan = reorderPlan(shown, payload, dragged, target);
    if (!plan)
        return shown;

    // The key first, unreported: the render the stored order causes already sorts by it.
    const bool keyChanged = takeSortKeyRaw(LibrarySortKeys::rawValue(LibrarySortKey::manual));
    NoteStore &store = m_services.libraryStore();
    AppPreferences preferences = store.preferences();
    preferences.folderNoteOrders.insert(
        *key, LibraryViewState::manualOrderWithShownOrder(preferences.folderNoteOrders.value(*key),
                                                          plan->newOrder));
    store.setPreferences(std::move(preferences));
    if (keyChanged)
        Q_EMIT changed();
    return plan->newOrder;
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
