#include "library/view/LibraryView.h"

#include "library/view/LibraryPreviewRefresh.h"
#include "model/library/LibrarySelection.h"
#include "model/note/NoteRecord.h"
#include "model/preferences/AppPreferences.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/services/LibraryServices.h"

void LibraryView::requestSearchFocus()
{
    ++m_state.searchFocusRequest;
    Q_EMIT changed();
}

void LibraryView::setViewMode(LibraryViewMode mode)
{
    setViewModeRaw(LibraryViewModes::rawValue(mode));
}

void LibraryView::setSortKeyRaw(const QString &raw)
{
    if (takeSortKeyRaw(raw))
        Q_EMIT changed();
}

bool LibraryView::takeSortKeyRaw(const QString &raw)
{
    if (raw == m_state.sortKeyRaw)
        return false;
    m_state.sortKeyRaw = raw;
    m_state.resetHeldOrder();
    // The list's columns follow the key the user chose, not the section's fallback.
    m_state.tableSort = LibraryViewState::tableSortFor(
        LibrarySortKeys::fromRaw(raw).value_or(LibrarySortKeys::defaultKey));
    return true;
}

void LibraryView::setTableSort(const LibraryItemSortOrder &order)
{
    if (order == m_state.tableSort)
        return;
    // The columns sort as clicked; a key they name anew replaces them with its own columns
    // and direction, so the first click on Size shows the largest notes first.
    m_state.tableSort = order;
    const LibraryItemSortOrder stored = LibraryViewState::tableSortFor(
        LibrarySortKeys::fromRaw(m_state.sortKeyRaw).value_or(LibrarySortKeys::defaultKey));
    if (!order.isEmpty() && order != stored)
        takeSortKeyRaw(LibrarySortKeys::rawValue(LibraryViewState::sortKeyOf(order)));
    Q_EMIT changed();
}

void LibraryView::setViewModeRaw(const QString &raw)
{
    if (raw == m_state.viewModeRaw)
        return;
    m_state.viewModeRaw = raw;
    Q_EMIT changed();
    // Away from the cards this cancels a waiting refresh; back on them it runs at once.
    m_previewRefresh->schedule(true);
}

void LibraryView::setStackSort(const QString &stored)
{
    assign(m_state.stackSort, stored);
}

void LibraryView::setSelectMode(bool on)
{
    assign(m_state.selectMode, on);
    // Leaving select mode drops every selection, also one made by plain clicks.
    if (!on)
        clearSelection();
}

void LibraryView::createNoteInSection()
{
    const std::optional<NoteRecord> created = m_services.libraryCreateNote();
    if (!created)
        return;
    const QUuid id = created->id;
    NoteStore &store = m_services.libraryStore();

    bool switchedSection = false;
    using Kind = LibrarySection::Kind;
    switch (m_state.section.kind()) {
    case Kind::favorites:
    case Kind::stacks:
    case Kind::reminders:
    case Kind::locked:
    case Kind::recentlyDeleted:
    case Kind::archived:
        // The new note would not be listed here: show it among all notes.
        selectSection(LibrarySection(Kind::all));
        switchedSection = true;
        break;
    case Kind::folder:
        store.addNotesToFolder({id}, *m_state.section.folderId());
        break;
    case Kind::all:
    case Kind::recentlyEdited:
    case Kind::unfiled:
        break;
    }

    if (const std::optional<QString> orderKey = m_state.manualOrderKey()) {
        AppPreferences preferences = store.preferences();
        QList<QUuid> order = preferences.folderNoteOrders.value(*orderKey);
        order.removeAll(id);
        order.prepend(id);
        preferences.folderNoteOrders.insert(*orderKey, order);
        store.setPreferences(std::move(preferences));
    }

    m_state.justCreatedNoteID = id;
    Q_EMIT changed();

    const LibrarySelectionState selected{{id}, id};
    if (!switchedSection) {
        m_selection.setState(selected);
        return;
    }
    // The section switch settles first, so the new section does not drop the selection.
    m_services.libraryScheduler().post(this, [this, selected] { m_selection.setState(selected); });
}
