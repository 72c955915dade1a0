/*
 * Brings the window in line with the view's state. render() hands fresh inputs to the sidebar,
 * toolbar, body, title and alerts in one pass, and renderBody picks the one page of m_body that
 * fits the section, view mode and notes. The parts do not update each other: they change the view
 * or the model, whose signals lead back to render(). The stacks and keyword graph panes live only
 * while they are the page; the other pages are built once and stay. Before the window is revealed,
 * each render also asks for a top bar pass.
 */
#include "library/window/LibraryWindow.h"

#include "capture/CaptureService.h"
#include "library/cards/LibraryCardsView.h"
#include "library/deleted/RecentlyDeletedLibraryPane.h"
#include "library/empty/LibraryArchivedPane.h"
#include "library/empty/LibraryEmptyState.h"
#include "library/empty/LibraryEmptyStateTexts.h"
#include "library/list/LibraryListView.h"
#include "library/sidebar/LibrarySidebarView.h"
#include "library/stacks/LibraryStacksPane.h"
#include "library/toolbar/LibraryToolbar.h"
#include "library/toolbar/LibraryViewModeSwitch.h"
#include "library/view/LibraryView.h"
#include "library/window/LibraryAlerts.h"
#include "library/window/LibraryCardsFadeCover.h"
#include "library/window/LibraryRowPlaceLog.h"
#include "library/window/LibraryWindowVisibilityObserver.h"
#include "model/appearance/AppDarkMode.h"
#include "model/library/LibraryDataModel.h"
#include "model/library/LibraryItem.h"
#include "model/note/NoteFolder.h"
#include "model/note/NoteLimit.h"
#include "model/values/Logging.h"
#include "popover/PopoverService.h"
#include "store/NoteStore.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "widgets/ScheduledTween.h"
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
    // A nested call only raises the flag and returns, so no part is handed inputs while another is
    // halfway through its own. If the sidebar changes the section during its refresh, this pass
    // finishes and a second one runs with the new section. A part must therefore settle when its
    // inputs stay the same, or the loop would not end.
    do {
        m_renderAgain = false;
        const LibraryViewState &state = m_view->state();
        m_sidebar->bindingsDidChange();
        renderChrome(appIsInDarkMode());
        m_toolbar->render(toolbarInputs());
        // Built once: the content and the title's count share them.
        const std::optional<QList<LibraryItem>> items = buildItems();
        renderBody(items);
        renderConflictBanner();
        // Where no items were built the title gets a null pointer rather than an empty list, so
        // "not counted" and "no notes" stay apart.
        m_view->chromeBridge().commitTitlebar(m_view->shownTitlebarInfo(items ? &*items : nullptr),
                                              state.section);
        m_alerts->render(*m_view);
        m_visibility->update(
            [view = m_view.get()](bool visible) { view->windowVisibilityChanged(visible); });
    } while (m_renderAgain);
    m_rendering = false;
    keepViewChoices();
    // The reveal gate asks whether the content is on screen, which this render may have changed,
    // so it gets another look. Requests within one turn collapse into a single pass.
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
    // The deleted store may be missing; the toolbar is then told there are no deleted entries.
    inputs.hasDeletedEntries = deleted && !deleted->entries().isEmpty();
    inputs.search = state.search;
    inputs.searchFocusRequest = state.searchFocusRequest;
    inputs.isDark = appIsInDarkMode();
    return inputs;
}

// Nothing and an empty list mean different things here: nullopt says that no items apply, while an
// empty list leads renderBody to the empty state. Graph mode gets its items too, although the
// graph pane takes none of them: the title still needs its count, and the cards stand in when
// there is no graph.
std::optional<QList<LibraryItem>> LibraryWindow::buildItems()
{
    // None behind the placeholder; Recently Deleted lists entries, not items.
    if (!m_view->isContentOnScreen() ||
        m_view->state().section.kind() == LibrarySection::Kind::recentlyDeleted)
        return std::nullopt;
    if (m_view->state().effectiveViewMode() == LibraryViewMode::cards)
        return cachedCardItems();
    return m_view->shownItems();
}

// Works in three steps: choose the page and give it its inputs, drop the on-demand panes that are
// not that page, then switch. The order of the branches is the precedence: the placeholder wins
// over every section, and the locked gate over the notes behind it. Once authenticated, the locked
// section falls through to graph, list or cards like an ordinary one.
void LibraryWindow::renderBody(const std::optional<QList<LibraryItem>> &items)
{
    const LibraryViewState &state = m_view->state();
    const bool dark = appIsInDarkMode();
    using Kind = LibrarySection::Kind;
    const Kind kind = state.section.kind();
    QWidget *page = m_emptyState;
    if (kind != Kind::recentlyDeleted)
        m_loggedDeletedIDs.clear();
    // The notes wait transparent for their fade in, which is decided as they come on screen.
    if (m_view->isContentOnScreen() && !m_view->notesAreVisible()) {
        // The fade is stopped first, since a running one would go on writing its own opacity over
        // the zero.
        m_cardsFade->stop();
        for (LibraryCardsFadeCover *cover : std::as_const(m_fadeCovers))
            cover->setOpacity(0);
    }
    if (!m_view->isContentOnScreen()) {
        page = m_placeholder;
        m_view->placeholderDidAppear();
    } else if (kind == Kind::locked && !state.lockedSectionAuthenticated) {
        // Reset on each render that shows the gate, so its look follows the view's state and not
        // an earlier unlock.
        PopoverService::setLockedSectionGateAuthenticated(*m_lockedGate, false);
        page = m_lockedGate;
    } else if (kind == Kind::stacks) {
        page = renderStacksPane();
    } else if (kind == Kind::archived) {
        // Archived notes are text files outside the store: the pane stands for them.
        page = m_archivedPane;
    } else if (kind == Kind::recentlyDeleted) {
        QList<DeletedNoteEntry> entries = m_view->visibleDeletedEntries();
        page = entries.isEmpty() ? static_cast<QWidget *>(m_emptyState) : m_deletedPane;
        QList<QUuid> shownIDs;
        for (const DeletedNoteEntry &entry : std::as_const(entries))
            shownIDs.append(entry.id);
        // The pane gets its inputs even when the list is empty and the empty state covers it, so
        // it keeps no rows of entries that are gone. The IDs were collected above because the
        // entries are moved away here.
        m_deletedPane->setInputs(
            {std::move(entries), state.effectiveViewMode(), state.selectMode, dark});
        // Logs again only when the rows differ or the pane is just coming up. With A and B shown,
        // a render that changes nothing stays quiet; restoring A leaves B alone and logs once
        // more.
        if (shownIDs != m_loggedDeletedIDs || m_body->currentWidget() != page) {
            m_loggedDeletedIDs = shownIDs;
            LibraryRowPlaceLog::logDeletedPaneLater(m_services.libraryScheduler(), *m_deletedPane);
        }
    } else if (state.effectiveViewMode() == LibraryViewMode::graph && renderKeywordGraph()) {
        page = m_keywordGraph;
    } else if (items) {
        // Graph mode lands here as well when no graph pane could be made. It is not the list mode,
        // so the cards are shown in its place.
        QList<LibraryItem> shown = state.displayItems(*items);
        QList<QUuid> shownIDs;
        for (const LibraryItem &item : std::as_const(shown))
            shownIDs.append(item.id);
        m_view->shownIDsDidChange(shownIDs);
        // Taken now because the list is moved into the page below and must not be read after that.
        const bool hasNotes = !shown.isEmpty();
        if (state.effectiveViewMode() == LibraryViewMode::list) {
            renderList(std::move(shown), dark);
            page = m_list;
        } else {
            renderCards(std::move(shown), dark);
            page = m_cards;
        }
        if (!hasNotes)
            page = m_emptyState;
    }
    if (page == m_emptyState)
        renderEmptyState();
    if (m_stacksPane && page != m_stacksPane) {
        // Later: the pane may be what called for this render.
        m_body->removeWidget(m_stacksPane);
        // The member is cleared at once while the object lives on until the event loop returns, so
        // a render in between builds a new pane and never reuses the one going away.
        std::exchange(m_stacksPane, nullptr)->deleteLater();
    }
    if (m_keywordGraph && page != m_keywordGraph) {
        // Gone with the graph: its removals can no longer be taken back.
        m_body->removeWidget(m_keywordGraph);
        std::exchange(m_keywordGraph, nullptr)->deleteLater();
    }
    // A refresh of the same page ends here and leaves the focus alone.
    if (m_body->currentWidget() == page)
        return;
    // For scripts: the placeholder stands for the content while it is not on screen.
    if (page == m_placeholder)
        qCInfo(lcWindows) << "library content placeholder shown";
    else if (m_body->currentWidget() == m_placeholder)
        qCInfo(lcWindows) << "library content shown";
    // The keys follow the page unless the user is typing somewhere else.
    QWidget *focus = QApplication::focusWidget();
    // Read before the switch, because hiding the old page moves the focus off whatever held it.
    // With the caret in the search field this is false, and typing goes on there while the page
    // changes.
    const bool keysInBody = !focus || focus == this || m_body->isAncestorOf(focus);
    m_body->setCurrentWidget(page);
    if (keysInBody && isActiveWindow())
        page->setFocus(Qt::OtherFocusReason);
    if (page == m_cards)
        logCardPlacesLater();
    if (page == m_keywordGraph)
        qCInfo(lcWindows) << "library keyword graph shown";
    // Logged as the page turns to it, for scripts; the message is a fixed text, never a name.
    if (page == m_emptyState)
        qCInfo(lcWindows).noquote()
            << "library empty state shown:"
            << LibraryEmptyStateTexts::forSection(state.section, !state.search.isEmpty()).message;
}

LibraryStacksPane *LibraryWindow::stacksPane() const
{
    return m_stacksPane;
}

LibraryStacksPane *LibraryWindow::renderStacksPane()
{
    // Built on each visit to the section. It shares m_undo, which installKeys creates, so the
    // stack must exist before the first render.
    if (!m_stacksPane) {
        m_stacksPane = new LibraryStacksPane(m_services.libraryStacksServices(), m_undo);
        m_body->addWidget(m_stacksPane);
    }
    const LibraryViewState &state = m_view->state();
    m_stacksPane->setInputs({state.search, state.stackSort, m_data->revision(),
                             quint64(state.stacksDeselectionGeneration)});
    // The section action's "Create Stack…" is the pane's to take.
    if (state.createStackRequested) {
        // The flag outlasts a single render, so it is consumed as soon as it has been passed on;
        // left set, it would make each later render ask for a stack again.
        m_stacksPane->state().requestCreateStack();
        m_view->consumeCreateStackRequest();
    }
    return m_stacksPane;
}

void LibraryWindow::renderList(QList<LibraryItem> items, bool isDark)
{
    const LibraryViewState &state = m_view->state();
    m_list->setItems(std::move(items));
    m_list->setSortKey(state.effectiveSortKey());
    m_list->setSortOrder(state.tableSort);
    m_list->setSelectMode(state.selectMode);
    m_list->setDark(isDark);
}

void LibraryWindow::renderEmptyState()
{
    const LibraryViewState &state = m_view->state();
    const NoteStore &store = m_services.libraryStore();
    const std::optional<NoteFolder> folder = LibraryViewState::folderOf(state.section, store);
    LibraryEmptyState::Inputs inputs;
    inputs.section = state.section;
    // As typed: spaces alone count as a search, though they narrow nothing.
    inputs.isSearching = !state.search.isEmpty();
    inputs.accent = LibraryViewState::sectionAccentColor(state.section, folder).toQColor();
    using Kind = LibrarySection::Kind;
    const Kind kind = state.section.kind();
    if (kind == Kind::recentlyDeleted) {
        // Recently Deleted goes without an emoji and without the button for a new note.
        m_emptyState->setInputs(std::move(inputs));
        return;
    }
    inputs.emoji = LibraryViewState::sectionEmoji(state.section, folder);
    // A new note lands in these sections; elsewhere it would not show where the user looks.
    const bool takesNewNote = kind == Kind::all || kind == Kind::recentlyEdited ||
                              kind == Kind::unfiled || kind == Kind::folder;
    // The search is trimmed here but not for isSearching. With two spaces typed, the page speaks
    // of a search yet still offers a new note, since no note is filtered out. Once the store holds
    // noteLimit notes the action stays unset.
    if (takesNewNote && state.search.trimmed().isEmpty() && store.notes().size() < noteLimit)
        inputs.newNoteAction = [view = m_view.get()] {
            view->createNoteInLibrary();
        };
    m_emptyState->setInputs(std::move(inputs));
}

void LibraryWindow::logRowPlacesLater()
{
    LibraryRowPlaceLog::logSidebarLater(m_services.libraryScheduler(), *m_sidebar);
    // The switch is looked up by type inside the toolbar and skipped if the toolbar has none.
    if (auto *modes = m_toolbar->findChild<LibraryViewModeSwitch *>())
        LibraryRowPlaceLog::logViewModesLater(m_services.libraryScheduler(), *modes);
    LibraryRowPlaceLog::logDeletedPaneLater(m_services.libraryScheduler(), *m_deletedPane);
    logCardPlacesLater();
}
