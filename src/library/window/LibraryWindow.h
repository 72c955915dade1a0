#pragma once

#include "library/window/LibraryRevealGate.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <memory>
#include <optional>

class ConflictCopyBanner;
class Debouncer;
class DraggedCardOverlay;
class LibraryArchivedPane;
class LibraryAlerts;
class LibraryCardDragController;
class LibraryCardItemsCache;
class LibraryCardsFadeCover;
class LibraryCardsView;
class LibraryDataModel;
class LibraryEmptyState;
class LibraryListView;
class LibrarySidebarView;
class LibrarySelection;
class LibraryServices;
class LibraryStacksPane;
class LibraryToolbar;
class LibraryToolbarBackdrop;
class KeywordGraphPaneHost;
class LibrarySidebarDivider;
class LibraryTopBar;
class LibraryView;
class LibraryWindowVisibilityObserver;
class QAction;
class QShortcut;
class QStackedWidget;
class QUndoStack;
class RecentlyDeletedLibraryPane;
class ScheduledTween;
class UserDefaults;
struct LibraryCardServices;
struct LibraryItem;
struct LibraryToolbarInputs;
namespace LibraryRowPlaceLog {
struct LoggedCardPlaces;
}

// The library window ("Mirvo Library", object name "mirvo-library", at least 880 x 540 and
// never narrower than its main area, its size kept): the top bar with the title and the
// toolbar over a plain backdrop, the sidebar (280 wide) on the left, a 1-point strip under the
// divider that runs up through the title bar, and the section's pane (at least 620 wide; see
// shownPage), with the conflict-copy banner over its top. Its first build shows a transparent
// placeholder; the content is built on the next turn. Its one card drag controller serves the
// grid, the sidebar's drop rows and the floating image of a dragged card, drawn over the whole
// content below the toolbar band. It renders on every change of its LibraryView and shows
// itself only once the reveal gate
// opens.
//
// Files: LibraryWindow.cpp (parts and wiring, activation), +Render.cpp (what each part
// shows, where its rows sit for the log), +Chrome.cpp (the backdrop behind the toolbar, the
// sidebar divider, the mask of the floating card), +Cards.cpp (the card grid, its drag and its
// log), +ConflictBanner.cpp (the conflict-copy banner), +Requests.cpp (requests from the rest
// of the program), +Reveal.cpp (top-bar passes, live resize, the reveal gate, the first
// exposure), +Defaults.cpp (the size, view mode and sorts kept across launches), +Keys.cpp (the
// content's keys and Ctrl+Z).
class LibraryWindow final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int minimumWidth = 880;
    // The sidebar, the 1-point strip at its edge and the content's narrowest: the window is
    // never narrower, whatever its own minimum.
    static constexpr int sidebarWidth = 280;
    static constexpr int contentMinimumWidth = 620;
    static constexpr int mainAreaMinimumWidth = sidebarWidth + 1 + contentMinimumWidth;
    static constexpr int minimumHeight = 540;
    static constexpr int defaultWidth = 1100;
    static constexpr int defaultHeight = 720;
    // A burst of resizes ends after this much quiet.
    static constexpr double liveResizeQuietSeconds = 0.15;
    // Where the window's size is kept across launches, in points.
    static constexpr auto widthDefaultsKey = "libraryWindowWidth";
    static constexpr auto heightDefaultsKey = "libraryWindowHeight";
    static constexpr auto stacksSortDefaultsKey = "libraryStacksSort";

    // `defaults` keeps the window's size, view mode and sorts; none keeps them for this window
    // only.
    explicit LibraryWindow(LibraryServices &services, UserDefaults *defaults = nullptr,
                           QWidget *parent = nullptr);
    ~LibraryWindow() override;

    LibraryView &view() const;
    LibraryTopBar &topBar() const { return *m_topBar; }
    LibraryToolbar &toolbar() const { return *m_toolbar; }
    LibrarySidebarView &sidebar() const { return *m_sidebar; }
    // The body's page: the placeholder before the content is on screen, the Locked section's
    // gate, the Stacks section's pane, the archive's, the card grid, the notes list, Recently
    // Deleted's pane or the empty state.
    QWidget *shownPage() const;
    QWidget *contentPlaceholder() const { return m_placeholder; }
    QWidget *lockedSectionGate() const { return m_lockedGate; }
    // None while Stacks is not on show.
    LibraryStacksPane *stacksPane() const;
    // None unless the graph shows.
    KeywordGraphPaneHost *keywordGraphPane() const;
    LibraryCardsView &cardsView() const { return *m_cards; }
    ConflictCopyBanner &conflictBanner() const { return *m_conflictBanner; }
    LibraryListView &listView() const { return *m_list; }
    LibraryCardDragController &cardDragController() const { return *m_dragController; }
    bool didReveal() const { return m_gate.didReveal(); }

    // Makes the library window, which shows itself once it is ready. Deletes itself on close.
    static LibraryWindow *open(LibraryServices &services, UserDefaults *defaults = nullptr);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildParts();
    void buildSidebar();
    void connectToolbar();

    // LibraryWindow+Render.cpp
    void render();
    LibraryToolbarInputs toolbarInputs() const;
    // The section's items for this build, before the held order; none while the placeholder
    // shows and in Recently Deleted.
    std::optional<QList<LibraryItem>> buildItems();
    void renderBody(const std::optional<QList<LibraryItem>> &items);
    void renderList(QList<LibraryItem> items, bool isDark);
    LibraryStacksPane *renderStacksPane();
    // LibraryWindow+KeywordGraph.cpp: none while the program has no keyword graph.
    KeywordGraphPaneHost *renderKeywordGraph();
    // The empty state as the section and the search on show call for it.
    void renderEmptyState();
    // Where the column's rows and the pane's cards or rows sit, for scripts that drive the
    // window.
    void logRowPlacesLater();

    // LibraryWindow+Cards.cpp
    void buildCards();
    // The items with their card previews, built again only when what they show changed.
    const QList<LibraryItem> &cachedCardItems();
    void renderCards(QList<LibraryItem> items, bool isDark);
    // The floating image over the whole content with the window's chrome (placeChrome), the
    // chrome inset over the grid.
    void placeCardChrome();
    void logCardPlacesLater();

    // LibraryWindow+Chrome.cpp
    void buildChrome();
    // The backdrop as tall as the toolbar band and its overhang, the divider down the whole
    // window, the floating card image cut off below the band.
    void placeChrome();
    void renderChrome(bool isDark);

    // LibraryWindow+ConflictBanner.cpp
    void buildConflictBanner();
    void renderConflictBanner();
    // Over the top of the content, clear of the top bar, inset from the sides.
    void placeConflictBanner();

    // LibraryWindow+Requests.cpp
    // New Note and the saved-stack focus request, from the rest of the program, reach the view.
    void connectRequests();

    // LibraryWindow+Keys.cpp: Return, Space, Delete, Backspace and Escape on the content, and
    // Ctrl+Z on the window's undo history, which yields to the removal of a keyword from every
    // note while that can be taken back. A key the content would let through (nothing
    // selected to open, nothing to leave with Escape, a text field editing) is left to the
    // focus, so its shortcut is off while that holds.
    void installKeys();
    void syncKeyShortcuts();

    // LibraryWindow+Defaults.cpp
    void restoreSize();
    void keepSize();
    void restoreViewChoices();
    void keepViewChoices();

    // LibraryWindow+Reveal.cpp
    void schedulePass();
    void topBarPass();
    void liveResizeEnded();
    void reveal();
    void layOutHiddenTree();

    LibraryServices &m_services;
    UserDefaults *m_defaults;
    std::unique_ptr<LibraryDataModel> m_data;
    LibrarySelection *m_selection;
    std::unique_ptr<LibraryView> m_view;
    LibraryToolbar *m_toolbar = nullptr;
    LibraryTopBar *m_topBar = nullptr;
    LibrarySidebarView *m_sidebar = nullptr;
    QStackedWidget *m_body = nullptr;
    LibraryListView *m_list = nullptr;
    std::unique_ptr<LibraryCardServices> m_cardServices;
    LibraryCardDragController *m_dragController = nullptr;
    LibraryCardsView *m_cards = nullptr;
    DraggedCardOverlay *m_dragOverlay = nullptr;
    std::unique_ptr<LibraryCardItemsCache> m_cardItems;
    std::unique_ptr<LibraryRowPlaceLog::LoggedCardPlaces> m_loggedCards;
    ScheduledWork m_pendingCardLog;
    LibraryCardsFadeCover *m_cardsCover = nullptr;
    // The cards', the list's and Recently Deleted's pane's, faded in together.
    QList<LibraryCardsFadeCover *> m_fadeCovers;
    ScheduledTween *m_cardsFade = nullptr;
    RecentlyDeletedLibraryPane *m_deletedPane = nullptr;
    LibraryEmptyState *m_emptyState = nullptr;
    LibraryArchivedPane *m_archivedPane = nullptr;
    // Transparent, until the content is on screen.
    QWidget *m_placeholder = nullptr;
    QWidget *m_lockedGate = nullptr;
    // Made as Stacks comes on show and gone as it leaves: each showing starts afresh.
    QPointer<LibraryStacksPane> m_stacksPane;
    QPointer<KeywordGraphPaneHost> m_keywordGraph;
    ConflictCopyBanner *m_conflictBanner = nullptr;
    LibraryToolbarBackdrop *m_backdrop = nullptr;
    LibrarySidebarDivider *m_divider = nullptr;
    std::unique_ptr<LibraryAlerts> m_alerts;
    QUndoStack *m_undo = nullptr;
    QAction *m_undoAction = nullptr;
    // Takes back a keyword's removal from every note; none while keywords are not wired.
    QAction *m_keywordUndo = nullptr;
    QList<QShortcut *> m_openKeys;
    QList<QShortcut *> m_deleteKeys;
    QShortcut *m_escapeKey = nullptr;
    std::unique_ptr<LibraryWindowVisibilityObserver> m_visibility;
    std::unique_ptr<Debouncer> m_liveResizeEnd;
    LibraryRevealGate m_gate;
    ScheduledWork m_pendingPass;
    ScheduledWork m_fallbackReveal;
    QList<QUuid> m_loggedDeletedIDs;
    bool m_rendering = false;
    bool m_renderAgain = false;
    bool m_liveResizing = false;
    bool m_passedOnce = false;
};
