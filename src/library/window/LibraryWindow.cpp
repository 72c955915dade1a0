/*
 * Assembles the library window and ties its parts to the view and the store. The constructor
 * restores the saved choices, builds the widgets, connects the signals, sizes the window and
 * renders once, all while it is still hidden; a later top bar pass reveals it. User actions travel
 * from the widgets into the LibraryView, and its change signal, like those of the data model, the
 * selection and the deleted store, brings them back through render(). The widgets' callbacks hold
 * plain pointers to the view, so the destructor takes the widgets down before the view goes.
 */
#include "library/window/LibraryWindow.h"

#include "library/attachments/GridAudioPlaybackController.h"
#include "library/cards/LibraryCardsView.h"
#include "library/deleted/RecentlyDeletedLibraryPane.h"
#include "library/empty/LibraryArchivedPane.h"
#include "library/empty/LibraryEmptyState.h"
#include "library/list/LibraryListView.h"
#include "library/notecard/LibraryCardServices.h"
#include "library/sidebar/LibrarySidebarView.h"
#include "library/toolbar/LibraryToolbar.h"
#include "library/view/LibraryView.h"
#include "library/window/LibraryAlerts.h"
#include "library/window/LibraryCardItemsCache.h"
#include "library/window/LibraryRowPlaceLog.h"
#include "library/window/LibrarySectionMenu.h"
#include "library/window/LibraryTitlebarLabel.h"
#include "library/window/LibraryTopBar.h"
#include "library/window/LibraryWindowVisibilityObserver.h"
#include "model/library/LibraryDataModel.h"
#include "model/library/LibraryRecentsHold.h"
#include "model/library/LibrarySelection.h"
#include "model/library/LibraryWindowIdentity.h"
#include "platform/time/Debouncer.h"
#include "popover/PopoverService.h"
#include "store/LibraryStoreFeed.h"
#include "store/NoteStore.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "windows/services/LibraryServices.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStackedWidget>
#include <algorithm>

// The view is built on a reference to the selection, so m_selection has to be ready before m_view.
// C++ initializes members in the order the class declares them, whatever the order written here,
// so the declarations must keep the selection ahead of the view.
LibraryWindow::LibraryWindow(LibraryServices &services, UserDefaults *defaults, QWidget *parent)
    : QWidget(parent, Qt::Window), m_services(services), m_defaults(defaults),
      m_data(std::make_unique<LibraryDataModel>(services.libraryStore().notes(),
                                                services.libraryStore().preferences())),
      m_selection(new LibrarySelection(this)),
      m_view(std::make_unique<LibraryView>(services, *m_selection, LibraryRecentsHold::shared(),
                                           LibrarySection::Kind::all, false))
{
    setObjectName(QLatin1String(LibraryWindowIdentity::objectName));
    setWindowTitle(tr("Mirvo Library"));
    setMinimumSize(std::max(minimumWidth, mainAreaMinimumWidth), minimumHeight);
    LibraryStoreFeed::connect(*m_data, services.libraryStore());
    m_view->setLibraryWindow(this);
    // Before anything renders, so nothing writes the defaults back over what is kept.
    restoreViewChoices();

    // The parts come before the connections: connectToolbar needs the toolbar, the top bar and the
    // list, and render() reaches into nearly all of them. installKeys runs in here and connects to
    // the view and the selection first, so on a change the shortcuts are brought up to date before
    // render() runs.
    buildParts();
    connectToolbar();
    connectRequests();
    connect(m_view.get(), &LibraryView::changed, this, &LibraryWindow::render);
    connect(m_data.get(), &LibraryDataModel::revisionChanged, this, &LibraryWindow::render);
    connect(m_selection, &LibrarySelection::changed, this, &LibraryWindow::render);
    if (RecentlyDeletedStore *deleted = services.libraryDeletedStore())
        connect(deleted, &RecentlyDeletedStore::entriesChanged, this, &LibraryWindow::render);

    // Each resize by the user pokes this timer. Only when liveResizeQuietSeconds pass without
    // another one does the drag count as over, and the toolbar may take a new layout.
    m_liveResizeEnd = std::make_unique<Debouncer>(services.libraryScheduler(), this,
                                                  Clock::seconds(liveResizeQuietSeconds),
                                                  [this] { liveResizeEnded(); });
    m_visibility = std::make_unique<LibraryWindowVisibilityObserver>(
        this, services.libraryScheduler(),
        [view = m_view.get()](bool visible) { view->windowVisibilityChanged(visible); });

    // Sized and laid out for its real width before anything is drawn, so the first render
    // already shows the toolbar the window will be revealed with.
    restoreSize();
    // Needs the width that restoreSize has just set; called earlier, it would pick a layout for a
    // width the window does not keep.
    m_view->updateToolbarLayout(width());
    LibraryChromeBridge &bridge = m_view->chromeBridge();
    // The label belongs to the top bar, which is deleted before the view that owns the bridge. The
    // destructor therefore ends by detaching it.
    bridge.setTitlebarLabel(&m_topBar->titleLabel());
    bridge.adoptTitlebarInfo(m_view->titlebarInfo(m_view->state().section));
    // It starts out visible: it shows itself once ready, and the observer reports any change.
    m_view->windowVisibilityChanged(true);
    // The first build is the placeholder; the content follows on the next turn.
    render();
    // Joins the pass that render() has already asked for, as the window is not revealed yet. That
    // first pass only measures and arms the fallback timer; the one after it is the earliest that
    // can show the window.
    schedulePass();
}

LibraryWindow::~LibraryWindow()
{
    // Parts going away move the focus and the selection after the key shortcuts are gone.
    disconnect(qApp, nullptr, this, nullptr);
    // These two cut render() off as well as the shortcuts. Without that, a selection cleared
    // during the teardown would render into widgets already deleted.
    disconnect(m_selection, nullptr, this, nullptr);
    disconnect(m_view.get(), nullptr, this, nullptr);
    // The parts that hold the view go before it.
    m_visibility.reset();
    m_liveResizeEnd.reset();
    m_alerts.reset();
    // Deleted by hand while m_view is alive. Left to the QWidget destructor, the children would go
    // after the members, and a callback fired on their way out would reach a view that no longer
    // exists.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    m_view->chromeBridge().detachTitlebarLabel();
}

LibraryView &LibraryWindow::view() const
{
    return *m_view;
}

QWidget *LibraryWindow::shownPage() const
{
    return m_body->currentWidget();
}

// Returns a window that is still hidden; it shows itself once its gate allows it. It has no parent
// and deletes itself when closed, so the caller must not delete it or use the pointer after that.
LibraryWindow *LibraryWindow::open(LibraryServices &services, UserDefaults *defaults)
{
    auto *window = new LibraryWindow(services, defaults);
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

// The order matters. The pages and the sidebar must exist before the stack and the columns take
// them in, and installKeys needs m_body, the parent of its shortcuts. It also creates m_undo,
// which the alerts and the view receive right after. Widgets made here without a parent get one
// when they are added to the stack or the layout.
void LibraryWindow::buildParts()
{
    m_toolbar = new LibraryToolbar(m_services.libraryScheduler());
    m_topBar = new LibraryTopBar(m_toolbar, this);
    LibraryView *view = m_view.get();
    LibraryListView::Actions listActions{LibraryPresentationActions::of(*view)};
    listActions.onExitSelectMode = [view] {
        view->setSelectMode(false);
    };
    listActions.reorder = [view](const QList<QUuid> &ids, const std::optional<QUuid> &before) {
        // Asked at the moment of the drop, not when the list is built, since the section or the
        // sort key may have changed in between.
        if (view->canReorder())
            view->reorderListNotes(ids, before);
    };
    m_list = new LibraryListView(*m_selection, std::move(listActions));

    RecentlyDeletedLibraryPane::Actions paneActions;
    paneActions.restore = [view](const QList<QUuid> &ids) {
        view->restoreDeleted(ids);
    };
    paneActions.requestPermanentDelete = [view](const QList<QUuid> &ids) {
        view->requestPermanentDelete(ids);
    };
    m_deletedPane = new RecentlyDeletedLibraryPane(*m_selection, std::move(paneActions));

    buildCards();
    buildSidebar();

    m_emptyState = new LibraryEmptyState;
    m_archivedPane = new LibraryArchivedPane(
        [services = &m_services] { services->libraryRevealArchiveFolder(); });
    m_placeholder = new QWidget;
    m_placeholder->setObjectName(QStringLiteral("libraryContentPlaceholder"));
    const LibrarySection locked(LibrarySection::Kind::locked);
    // The gate only reports the outcome to the view. renderBody keeps showing it for as long as
    // the state says the section is not authenticated.
    m_lockedGate = PopoverService::makeLockedSectionGate(
        LibraryViewState::sectionAccentColor(locked, std::nullopt).toQColor(),
        m_services.libraryOwnerAuthentication(),
        [view](bool authenticated) { view->setLockedSectionAuthenticated(authenticated); });

    m_body = new QStackedWidget(this);
    // The first widget added becomes the current page, so the cards are nominally up until the
    // first render turns to another page. The stacks and graph panes are missing here because
    // rendering adds and removes them.
    m_body->addWidget(m_cards);
    m_body->addWidget(m_list);
    m_body->addWidget(m_deletedPane);
    m_body->addWidget(m_emptyState);
    m_body->addWidget(m_archivedPane);
    m_body->addWidget(m_placeholder);
    m_body->addWidget(m_lockedGate);

    m_sidebar->setFixedWidth(sidebarWidth);
    m_body->setMinimumWidth(contentMinimumWidth);
    auto *columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    columns->addWidget(m_sidebar);
    // Where the divider shows through.
    columns->addSpacing(1);
    // The stretch gives all spare width to the body. The sidebar is fixed, so widening the window
    // by 100 pixels widens the body by 100.
    columns->addWidget(m_body, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_topBar);
    layout->addLayout(columns, 1);
    buildConflictBanner();
    buildChrome();

    installKeys();
    m_alerts = std::make_unique<LibraryAlerts>(*this, m_undo);
    m_view->setUndoStack(m_undo);
}

// The bindings are pairs of a getter and a setter over the view's state, so the section and the
// folder being deleted have one home. A click in the sidebar goes through the setter, and the next
// render has the sidebar read the value back through bindingsDidChange.
void LibraryWindow::buildSidebar()
{
    LibraryView *view = m_view.get();
    SidebarBinding<LibrarySection> section{[view] { return view->state().section; },
                                           [view](const LibrarySection &shown) {
                                               view->selectSection(shown);
                                           }};
    SidebarBinding<std::optional<NoteFolder>> deletingFolder{
        [view] { return view->state().deletingFolder; },
        [view](const std::optional<NoteFolder> &folder) {
            view->setDeletingFolder(folder);
        }};
    m_sidebar = new LibrarySidebarView(m_services, *m_data, *m_dragController, m_defaults,
                                       std::move(section), std::move(deletingFolder), this);
    connect(m_sidebar, &LibrarySidebarView::rowsRendered, this, [this] {
        LibraryRowPlaceLog::logSidebarLater(m_services.libraryScheduler(), *m_sidebar);
    });
}

// The signals run one way, from the toolbar to the view. The toolbar learns the result through
// toolbarInputs at the next render, so it need not be updated here.
void LibraryWindow::connectToolbar()
{
    LibraryView *view = m_view.get();
    connect(m_toolbar, &LibraryToolbar::sectionActionTriggered, view,
            &LibraryView::triggerSectionAction);
    connect(m_toolbar, &LibraryToolbar::newNoteRequested, view, &LibraryView::createNoteInLibrary);
    connect(m_toolbar, &LibraryToolbar::sortKeyChosen, view, &LibraryView::setSortKeyRaw);
    connect(m_toolbar, &LibraryToolbar::stackSortChosen, view, &LibraryView::setStackSort);
    connect(m_toolbar, &LibraryToolbar::selectModeToggled, view, &LibraryView::setSelectMode);
    connect(m_toolbar, &LibraryToolbar::viewModeChosen, view, &LibraryView::setViewMode);
    connect(m_toolbar, &LibraryToolbar::searchTextEdited, view, &LibraryView::setSearch);
    connect(m_toolbar, &LibraryToolbar::searchFocusRequested, view,
            &LibraryView::requestSearchFocus);
    // A click on the title deselects, as one on the title bar would, and offers every section:
    // Unfiled and Archived have no row in the sidebar.
    connect(m_topBar, &LibraryTopBar::titleClicked, this, [this, view] {
        view->deselectAll();
        const QWidget &label = m_topBar->titleLabel();
        // The point (0, height) is the label's lower left corner, so the menu opens right beneath
        // the title. The section is read after deselecting and marks where the user is now.
        LibrarySectionMenu::popUp(
            view->state().section, label.mapToGlobal(QPoint(0, label.height())),
            [view](const LibrarySection &section) { view->selectSection(section); });
    });
    // A column header click: its first column names the sort key.
    connect(m_list, &LibraryListView::sortOrderChanged, view, &LibraryView::setTableSort);
}

void LibraryWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Gaining activation refreshes the cards and checks the top bar again; losing it releases the
    // recents hold. That hold is the shared object the view was built with, not one of this
    // window's own.
    if (isActiveWindow()) {
        // What was just typed in a note window shows on its card.
        m_view->windowDidBecomeActive();
        schedulePass();
    }
    else
        LibraryRecentsHold::shared().release();
}

void LibraryWindow::closeEvent(QCloseEvent *event)
{
    // A title typed into a card is kept, as a click elsewhere would keep it.
    m_cards->commitOpenRename();
    // Usually the size is kept when a resize ends, but a window closed within the quiet time never
    // gets that far, so it is kept here too.
    keepSize();
    LibraryRecentsHold::shared().release();
    // Comes after the rename is committed, so the view still takes in the new title before it is
    // told that the window is closing.
    m_view->windowWillClose();
    QWidget::closeEvent(event);
}

void LibraryWindow::hideEvent(QHideEvent *event)
{
    // Hidden, minimised or closed: no card is left playing where nobody sees it.
    GridAudioPlaybackController::shared().stop();
    QWidget::hideEvent(event);
}
