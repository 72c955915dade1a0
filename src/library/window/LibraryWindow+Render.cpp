#include "library/window/LibraryWindow.h"

#include "library/cards/LibraryCardsView.h"
#include "library/deleted/RecentlyDeletedLibraryPane.h"
#include "library/empty/LibraryArchivedPane.h"
#include "library/empty/LibraryEmptyState.h"
#include "library/empty/LibraryEmptyStateTexts.h"
#include "library/list/LibraryListView.h"
#include "library/sidebar/LibrarySidebarView.h"
#include "library/toolbar/LibraryToolbar.h"
#include "library/view/LibraryView.h"
#include "library/window/LibraryAlerts.h"
#include "library/window/LibraryRowPlaceLog.h"
#include "library/window/LibraryWindowVisibilityObserver.h"
#include "model/appearance/AppDarkMode.h"
#include "model/library/LibraryItem.h"
#include "model/note/NoteFolder.h"
#include "model/values/Logging.h"
#include "store/NoteStore.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "windows/services/LibraryServices.h"

#include <QtWidgets/QApplication>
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
        m_sidebar->bindingsDidChange();
        renderChrome(appIsInDarkMode());
        m_toolbar->render(toolbarInputs());
        renderBody();
        renderConflictBanner();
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
    const LibrarySection::Kind kind = state.section.kind();
    if (kind == LibrarySection::Kind::archived) {
        // Archived notes are text files outside the store: the pane stands for them.
        m_loggedDeletedIDs.clear();
        page = m_archivedPane;
    } else if (kind == LibrarySection::Kind::recentlyDeleted) {
        QList<DeletedNoteEntry> entries = m_view->visibleDeletedEntries();
        page = entries.isEmpty() ? static_cast<QWidget *>(m_emptyState) : m_deletedPane;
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
        page = renderCards(dark) ? static_cast<QWidget *>(m_cards) : m_emptyState;
    } else {
        // The list stands in for the graph too, until there is one.
        m_loggedDeletedIDs.clear();
        QList<LibraryItem> items = m_view->sectionItems();
        QList<QUuid> shownIDs;
        for (const LibraryItem &item : std::as_const(items))
            shownIDs.append(item.id);
        m_view->shownIDsDidChange(shownIDs);
        if (items.isEmpty())
            page = m_emptyState;
        m_list->setItems(std::move(items));
        m_list->setSortKey(state.effectiveSortKey());
        m_list->setSortOrder(state.tableSort);
        m_list->setSelectMode(state.selectMode);
        m_list->setDark(dark);
    }
    if (page == m_emptyState)
        renderEmptyState();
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
    // Logged as the page turns to it, for scripts; the message is a fixed text, never a name.
    if (page == m_emptyState)
        qCInfo(lcWindows).noquote()
            << "library empty state shown:"
            << LibraryEmptyStateTexts::forSection(state.section, !state.search.trimmed().isEmpty())
                   .message;
}

void LibraryWindow::renderEmptyState()
{
    const LibraryViewState &state = m_view->state();
    LibraryEmptyState::Inputs inputs;
    inputs.section = state.section;
    inputs.isSearching = !state.search.trimmed().isEmpty();
    using Kind = LibrarySection::Kind;
    const Kind kind = state.section.kind();
    // A new note lands in these sections; elsewhere it would not show where the user looks.
    const bool takesNewNote = kind == Kind::all || kind == Kind::recentlyEdited ||
                              kind == Kind::unfiled || kind == Kind::folder;
    if (takesNewNote && !inputs.isSearching)
        inputs.newNoteAction = [view = m_view.get()] {
            view->createNoteInLibrary();
        };
    if (const std::optional<QUuid> folderID = state.section.folderId()) {
        // A folder's own colour and emoji, as its row in the column shows them.
        for (const NoteFolder &folder : m_services.libraryStore().preferences().folders) {
            if (folder.id != *folderID)
                continue;
            if (const auto hex = NoteFolder::sanitizedColorHex(folder.colorHex))
                inputs.accent = QColor(u'#' + *hex);
            inputs.emoji = NoteFolder::sanitizedGlyph(folder.glyphEmoji);
        }
    }
    m_emptyState->setInputs(std::move(inputs));
}

void LibraryWindow::logRowPlacesLater()
{
    LibraryRowPlaceLog::logSidebarLater(m_services.libraryScheduler(), *m_sidebar);
    LibraryRowPlaceLog::logDeletedPaneLater(m_services.libraryScheduler(), *m_deletedPane);
    logCardPlacesLater();
}
