#include "library/view/LibraryView.h"

#include "library/view/LibraryPreviewRefresh.h"
#include "model/values/AssignIfChanged.h"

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
    if (!assignIfChanged(m_state.viewModeRaw, raw))
        return;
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
