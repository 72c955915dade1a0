/*
 * Builds the card grid with the services, drag controller, floating overlay and fade covers around
 * it, and feeds it from the view's state. The view, the selection, the list and the Recently
 * Deleted pane must exist before buildCards, which dereferences them. Items are obtained through a
 * cache and handed on to both the overlay and the grid, so a dragged card and its original draw
 * from the same list. Placing the chrome tells the drag controller how far the top bar reaches
 * into the grid. Card places are logged with a delay, as they can change on every frame.
 */
#include "library/window/LibraryWindow.h"

#include "library/cards/LibraryCardDragController.h"
#include "library/cards/LibraryCardsView.h"
#include "library/deleted/RecentlyDeletedLibraryPane.h"
#include "library/list/LibraryListView.h"
#include "library/list/LibraryPointerEventState.h"
#include "library/list/LibraryScrollGuard.h"
#include "library/notecard/LibraryCardNotices.h"
#include "library/notecard/LibraryCardServices.h"
#include "library/view/LibraryPreviewRefresh.h"
#include "library/view/LibraryView.h"
#include "library/window/DraggedCardOverlay.h"
#include "library/window/LibraryCardItemsCache.h"
#include "library/window/LibraryCardsFadeCover.h"
#include "library/window/LibraryRowPlaceLog.h"
#include "library/window/LibraryTopBar.h"
#include "model/appearance/AppDarkMode.h"
#include "model/library/LibraryDataModel.h"
#include "model/library/LibraryItem.h"
#include "model/library/LibrarySelection.h"
#include "model/preferences/AppPreferences.h"
#include "platform/input/PointerButtons.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/StoreLinks.h"
#include "widgets/ScheduledTween.h"
#include "windows/services/LibraryServices.h"

#include <QtWidgets/QAbstractButton>
#include <algorithm>

namespace {

// In the window's coordinates, so that widgets with different parents can be compared.
QRect libraryWindowPlaceOf(const QWidget &widget)
{
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

} // namespace

void LibraryWindow::buildCards()
{
    // The services and the drag controller come first because the grid and the overlay are both
    // constructed with them. The link and folder callbacks hold a pointer to the window's
    // services, which must outlive them.
    m_cardServices = std::make_unique<LibraryCardServices>(LibraryCardServices{
        m_services, m_services.libraryScheduler(), PointerButtons::system(),
        LibraryScrollGuard::shared(), LibraryPointerEventState::shared(),
        [services = &m_services](const QUrl &url) { services->libraryOpenLink(url); },
        [services = &m_services](const QString &path) { services->libraryOpenFolder(path); },
        m_services.libraryStore().paths().attachments});
    m_dragController = new LibraryCardDragController(this);
    m_cardItems = std::make_unique<LibraryCardItemsCache>();
    m_loggedCards = std::make_unique<LibraryRowPlaceLog::LoggedCardPlaces>();

    LibraryView *view = m_view.get();
    LibraryCardsView::Actions actions{LibraryPresentationActions::of(*view)};
    // Copied before the actions are moved into the grid, so the overlay can offer the same menu as
    // the cards.
    const auto fillActionsMenu = actions.fillActionsMenu;
    actions.moveCards = [view](const QList<QUuid> &payload, const QUuid &dragged,
                               const QUuid &target) {
        return view->moveCards(payload, dragged, target);
    };
    actions.fileIntoFolder = [view](const QList<QUuid> &ids, const LibrarySection &section) {
        view->fileIntoFolder(ids, section);
    };
    m_cards =
        new LibraryCardsView(*m_selection, *m_dragController, *m_cardServices, std::move(actions));

    m_dragOverlay = new DraggedCardOverlay(*m_dragController, *m_selection, *m_cardServices, this);
    m_dragOverlay->setFillActionsMenu(fillActionsMenu);

    connect(m_cards, &LibraryCardsView::cardsPlaced, this, &LibraryWindow::logCardPlacesLater);
    // A card's object control may have changed its note: the previews are looked at again.
    connect(&LibraryCardNotices::shared(), &LibraryCardNotices::libraryCardObjectControlDidRun,
            view, &LibraryView::cardObjectControlDidRun);

    // The cards come in from transparent when their previews were not ready as they appeared;
    // the list and Recently Deleted's pane come in alike.
    m_cardsCover = new LibraryCardsFadeCover(*m_cards);
    // Must be filled before the tween is made: its callback takes a copy of this list, and covers
    // added later would not fade.
    m_fadeCovers = {m_cardsCover, new LibraryCardsFadeCover(*m_list),
                    new LibraryCardsFadeCover(*m_deletedPane)};
    m_cardsFade = new ScheduledTween(
        m_services.libraryScheduler(),
        [covers = m_fadeCovers](double opacity) {
            for (LibraryCardsFadeCover *cover : covers)
                cover->setOpacity(opacity);
        },
        m_cards);
    connect(view, &LibraryView::notesFadeIn, this, [this] {
        // Starts from the present opacity instead of 0, so a fade asked for again at 0.4 goes on
        // from there without a jump. The grid's cover gives the starting value for all three.
        m_cardsFade->start(m_cardsCover->opacity(), 1, LibraryView::notesFadeSeconds,
                           QEasingCurve::OutCubic);
    });
}

const QList<LibraryItem> &LibraryWindow::cachedCardItems()
{
    const LibraryViewState &state = m_view->state();
    const bool isDark = appIsInDarkMode();
    // Names the revisions and view state that the items are looked up by. The values go in by
    // position, so their order must match the struct; neighbours of the same type would swap
    // without a compile error. The just created note's ID is tested before it is dereferenced,
    // since there may be none. Anything new that the items come to depend on belongs here as well.
    const LibraryCardItemsCache::Source source{
        m_data->revision(),
        m_view->previewRefresh().revision(),
        state.section,
        state.search,
        state.sortKeyRaw,
        state.tableSort,
        state.justCreatedNoteID,
        state.justCreatedNoteID && m_selection->contains(*state.justCreatedNoteID),
        isDark,
        state.conflictFocusIDs,
        m_services.libraryStore().conflictCopyNotices().isEmpty(),
        m_view->itemsAreFrozen(),
    };
    // The view's items are passed as a function, which leaves it to the cache whether they are
    // built at all.
    return m_cardItems->items(source, [this] { return m_view->cardItems(); });
}

void LibraryWindow::renderCards(QList<LibraryItem> items, bool isDark)
{
    const LibraryViewState &state = m_view->state();
    const bool badgesOnLeft = m_services.libraryStore().preferences().chromeBadgesOnLeft;
    LibraryCardsView::Inputs inputs;
    inputs.items = std::move(items);
    // The grid gets the trimmed search, so one made of spaces alone arrives as an empty query,
    // while the cache's source above holds the text as typed.
    inputs.searchQuery = state.search.trimmed();
    inputs.section = state.section;
    inputs.pageToken = state.sortKeyRaw;
    inputs.selectMode = state.selectMode;
    inputs.canReorder = m_view->canReorder();
    inputs.showReminderCaption = state.section.kind() == LibrarySection::Kind::reminders;
    inputs.badgesOnLeft = badgesOnLeft;
    inputs.isDark = isDark;
    // The overlay takes its items before the inputs are moved into the grid; after the move the
    // list could no longer be relied on.
    m_dragOverlay->setItems(inputs.items);
    m_dragOverlay->setBadgesOnLeft(badgesOnLeft);
    m_dragOverlay->setDark(isDark);
    m_cards->setInputs(std::move(inputs));
}

void LibraryWindow::placeCardChrome()
{
    m_dragOverlay->setGeometry(rect());
    placeChrome();
    // The top bar stands above the content, not over it: whatever of it reaches into the grid.
    const int barBottom = libraryWindowPlaceOf(*m_topBar).bottom() + 1;
    const int gridTop = libraryWindowPlaceOf(*m_cards).top();
    // The bottom of a QRect is its last row, hence the 1 added above: a bar 52 high at the top
    // ends at 51 + 1 = 52. A grid starting at 0 gets an inset of 52, one starting at 52 or lower
    // gets 0.
    m_dragController->setTopChromeInset(std::max(0, barBottom - gridTop));
}

void LibraryWindow::logCardPlacesLater()
{
    // At most ten times a second, with the places that stand when it runs: a scroll moves
    // every card on every frame.
    if (m_pendingCardLog.isPending())
        return;
    // Calls that arrive while a log is pending are dropped and do not push it back, so a long
    // steady scroll is still logged along the way.
    m_pendingCardLog = m_services.libraryScheduler().schedule(Clock::seconds(0.1), this, [this] {
        LibraryRowPlaceLog::logCards(*m_cards, *m_dragController, *m_loggedCards);
    });
}
