#include "library/window/LibraryWindow.h"

#include "library/cards/LibraryCardsView.h"
#include "library/deleted/RecentlyDeletedLibraryPane.h"
#include "library/list/LibraryListView.h"
#include "library/toolbar/LibraryToolbar.h"
#include "library/view/LibraryView.h"
#include "library/window/LibraryAlerts.h"
#include "library/window/LibraryRowPlaceLog.h"
#include "library/window/LibrarySectionColumn.h"
#include "library/window/LibraryWindowVisibilityObserver.h"
#include "model/appearance/AppDarkMode.h"
#include "model/library/LibraryItem.h"
#include "store/NoteStore.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "windows/services/LibraryServices.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>

void LibraryWindow::render()
{
    // A part that changes the view while it is handed its inputs asks for one more render.
    if (m_rendering) {
        m_renderAgain = true;
        return;
    }
    m_rendering = true;
    do {
        m_renderAgain = false;
        const LibraryViewState &state = m_view->state();
        const NoteStore &store = m_services.libraryStore();
        const QList<LibrarySectionColumn::Row> rows =
            LibrarySectionColumn::rowsFor(store.preferences().folders);
        const bool rowsChanged = rows != m_sections->rows();
        m_sections->render(rows, state.section);
        if (rowsChanged)
            LibraryRowPlaceLog::logColumnLater(m_services.libraryScheduler(), *m_sections);
        m_toolbar->render(toolbarInputs());
        renderBody();
        m_view->chromeBridge().commitTitlebar(m_view->titlebarInfo(state.section), state.section);
        m_alerts->render(*m_view);
        m_visibility->update(
            [view = m_view.get()](bool visible) { view->windowVisibilityChanged(visible); });
    } while (m_renderAgain);
    m_rendering = false;
    keepViewChoices();
    if (!m_gate.didReveal())
        schedulePass();
}

LibraryToolbarInputs LibraryWindow::toolbarInputs() const
{
    const LibraryViewState &state = m_view->state();
    const RecentlyDeletedStore *deleted = m_services.libraryDeletedStore();
    LibraryToolbarInputs inputs;
    inputs.section = state.section;
    inputs.layout = state.toolbarLayout;
    inputs.effectiveViewMode = state.effectiveViewMode();
    inputs.effectiveSortKey = state.effectiveSortKey();
    inputs.sortKeyRaw = state.sortKeyRaw;
    inputs.stackSort = state.stackSort;
    inputs.hasManualOrder = state.manualOrderKey().has_value();
    inputs.selectMode = state.selectMode;
    inputs.noteCount = m_services.libraryStore().notes().size();
    inputs.hasFavoriteNotes = m_services.libraryHasFavoriteNotes();
    inputs.hasEnabledReminders = m_services.libraryHasEnabledReminders();
    inputs.hasDeletedEntries = deleted && !deleted->entries().isEmpty();
    inputs.search = state.search;
    inputs.searchFocusRequest = state.searchFocusRequest;
    inputs.isDark = appIsInDarkMode();
    return inputs;
}

void LibraryWindow::renderBody()
{
    const LibraryViewState &state = m_view->state();
    const bool dark = appIsInDarkMode();
    QWidget *page = m_list;
    if (state.section.kind() == LibrarySection::Kind::recentlyDeleted) {
        QList<DeletedNoteEntry> entries = m_view->visibleDeletedEntries();
        page = entries.isEmpty() ? static_cast<QWidget *>(m_deletedEmpty) : m_deletedPane;
        QList<QUuid> shownIDs;
        for (const DeletedNoteEntry &entry : std::as_const(entries))
            shownIDs.append(entry.id);
        m_deletedPane->setInputs(
            {std::move(entries), state.effectiveViewMode(), state.selectMode, dark});
        if (shownIDs != m_loggedDeletedIDs || m_body->currentWidget() != page) {
            m_loggedDeletedIDs = shownIDs;
            LibraryRowPlaceLog::logDeletedPaneLater(m_services.libraryScheduler(), *m_deletedPane);
        }
    } else if (state.effectiveViewMode() == LibraryViewMode::cards) {
        m_loggedDeletedIDs.clear();
        page = m_cards;
        renderCards(dark);
    } else {
        // The list stands in for the graph too, until there is one.
        m_loggedDeletedIDs.clear();
        m_list->setItems(m_view->sectionItems());
        m_list->setSortKey(state.effectiveSortKey());
        m_list->setSortOrder(state.tableSort);
        m_list->setSelectMode(state.selectMode);
        m_list->setDark(dark);
    }
    if (m_body->currentWidget() == page)
        return;
    // The keys follow the page unless the user is typing somewhere else.
    QWidget *focus = QApplication::focusWidget();
    const bool keysInBody = !focus || focus == this || m_body->isAncestorOf(focus);
    m_body->setCurrentWidget(page);
    if (keysInBody && isActiveWindow())
        page->setFocus(Qt::OtherFocusReason);
    if (page == m_cards)
        logCardPlacesLater();
}

void LibraryWindow::logRowPlacesLater()
{
    LibraryRowPlaceLog::logColumnLater(m_services.libraryScheduler(), *m_sections);
    LibraryRowPlaceLog::logDeletedPaneLater(m_services.libraryScheduler(), *m_deletedPane);
    logCardPlacesLater();
}
