/*
 * Builds the scrolling card grid and routes to its private object whatever affects it: new inputs,
 * Qt events, scroll bar moves, selection changes and drag controller signals. setInputs compares
 * the new data with the old, swaps it in, then lays the cards out and refreshes them. The gesture
 * and the marquee are wired up in the constructor and share the selection and drag controller with
 * the grid. A live resize or a hide drops the pointer work under way, so nothing half done carries
 * over.
 */
#include "library/cards/LibraryCardDragController.h"
#include "library/cards/LibraryCardDragGesture.h"
#include "library/cards/LibraryCardMarquee.h"
#include "library/cards/LibraryCardMarqueeBand.h"
#include "library/cards/LibraryCardsView+Private.h"
#include "library/list/LibraryKeys.h"
#include "library/list/LibraryPointerEventState.h"
#include "library/list/LibraryScrollGuard.h"
#include "library/notecard/LibraryCardServices.h"
#include "library/notecard/LibraryNoteCard.h"
#include "model/library/LibrarySelection.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "widgets/OverlayScrollerStyle.h"
#include "widgets/ScheduledTween.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QStyleHints>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

LibraryCardsView::Private::Private(LibraryCardsView &view, LibrarySelection &selection,
                                   LibraryCardDragController &dragController,
                                   const LibraryCardServices &services, Actions actions)
    : q(view), selection(selection), drag(dragController), services(services),
      actions(std::move(actions)), selector(selection, services.scheduler, &view, [] {
          // Qt gives the interval in milliseconds and it is handed on in seconds: 500 becomes 0.5.
          // Being a function, it reads the setting at each call and follows a change made while
          // the grid is open.
          return QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0;
      })
{}

LibraryCardsView::LibraryCardsView(LibrarySelection &selection,
                                   LibraryCardDragController &dragController,
                                   const LibraryCardServices &services, Actions actions,
                                   QWidget *parent)
    : QWidget(parent),
      d(std::make_unique<Private>(*this, selection, dragController, services, std::move(actions)))
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Notes"));

    d->scrollArea = new QScrollArea(this);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // and deletes it.
    d->content = new QWidget;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->scrollArea);
    // The scroll bars lie over the right inset: the grid's columns count on the whole width.
    QStyle *overlay = overlayScrollerStyle();
    d->scrollArea->setStyle(overlay);
    // A widget's own style does not pass to its children, so each bar is given the overlay style
    // separately.
    d->scrollArea->verticalScrollBar()->setStyle(overlay);
    d->scrollArea->horizontalScrollBar()->setStyle(overlay);
    d->scrollArea->setFrameShape(QFrame::NoFrame);
    d->scrollArea->setFocusPolicy(Qt::NoFocus);
    // The scroll area must not stretch the content to the viewport: the content keeps the size it
    // is explicitly given, and the scroll ranges follow from that.
    d->scrollArea->setWidgetResizable(false);
    d->scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    d->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    d->scrollArea->viewport()->setAutoFillBackground(false);
    d->content->setAutoFillBackground(false);
    d->content->setMouseTracking(false);
    d->scrollArea->setWidget(d->content);
    // Events of the content and of the viewport come to eventFilter, which tells them apart by the
    // watched object.
    d->content->installEventFilter(this);
    d->scrollArea->viewport()->installEventFilter(this);

    Scheduler &scheduler = services.scheduler;
    d->scrollTween = new ScheduledTween(
        scheduler,
        [this](double value) { d->scrollArea->verticalScrollBar()->setValue(qRound(value)); },
        this);

    // The gesture reaches the grid only through these functions. They read `d` when called, so
    // they answer with the order and inputs of that moment, not those of construction, and they
    // must not be called once `d` is gone.
    LibraryCardDragGesture::Host host;
    host.orderedIDs = [this] {
        return d->orderedIDs;
    };
    host.canReorder = [this] {
        return d->inputs.canReorder;
    };
    host.syncDragController = [this] {
        d->syncDragController();
    };
    host.cancelPendingCollapse = [this] {
        d->cancelPendingCollapse();
    };
    host.moveCards = [this](const QList<QUuid> &payload, const QUuid &dragged,
                            const QUuid &target) {
        // Without a moveCards action the answer is an empty list, which by the action's contract
        // stands for a grid without a manual order.
        return d->actions.moveCards ? d->actions.moveCards(payload, dragged, target)
                                    : QList<QUuid>();
    };
    host.fileIntoFolder = [this](const QList<QUuid> &ids, const LibrarySection &section) {
        if (d->actions.fileIntoFolder)
            d->actions.fileIntoFolder(ids, section);
    };
    host.reduceMotion = [] {
        return AccessibilitySettings::reduceMotion();
    };
    d->gesture = new LibraryCardDragGesture(dragController, selection, d->pointer, scheduler,
                                            std::move(host), this);
    d->marquee =
        new LibraryCardMarquee(dragController, selection, scheduler.clock(), *d->scrollArea, this);
    d->band = new LibraryCardMarqueeBand(*d->marquee, d->scrollArea->viewport());

    // The marquee reads the slots right after the grid scrolls: report them at once.
    const auto scrolled = [this] {
        d->updateCells();
        d->reportFrames();
    };
    connect(d->scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    connect(d->scrollArea->horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    // A changed selection moves no card, so the cells' inputs are refreshed without a new layout.
    connect(&selection, &LibrarySelection::changed, this, [this] { d->refreshCellInputs(); });
    connect(&dragController, &LibraryCardDragController::draggedNoteIdChanged, this,
            [this] { d->refreshVisibility(); });
    connect(&dragController, &LibraryCardDragController::droppingNoteIdChanged, this,
            [this] { d->refreshVisibility(); });
    connect(&dragController, &LibraryCardDragController::justDroppedIdChanged, this,
            [this] { d->refreshCellInputs(); });
    connect(&dragController, &LibraryCardDragController::topChromeInsetChanged, this,
            [this] { d->layOut(); });
    connect(&dragController, &LibraryCardDragController::bannerInsetChanged, this,
            [this] { d->layOut(); });
    connect(&dragController.accordion(), &DragAccordionModel::changed, this,
            [this] { d->refreshOffsets(true); });
}

LibraryCardsView::~LibraryCardsView()
{
    // Everything that calls back into `d` goes while `d` still exists: the gesture and the
    // marquee first (the marquee holds the scroll area), then the cards with the scroll area.
    for (const LibraryCardsViewCell &cell : std::as_const(d->cells))
        disconnect(cell.card, nullptr, this, nullptr);
    delete d->gesture;
    d->gesture = nullptr;
    delete d->marquee;
    d->marquee = nullptr;
    // The content is deleted together with the scroll area. With its filter removed, events sent
    // during that teardown no longer reach handleContentEvent.
    d->content->removeEventFilter(this);
    delete d->scrollArea;
}

void LibraryCardsView::setInputs(Inputs inputs)
{
    // Taken before `inputs` is moved into `d` below; after that move the parameter must not be
    // read.
    auto identity = std::make_optional(std::pair(inputs.section, inputs.pageToken));
    QList<QUuid> ids;
    ids.reserve(inputs.items.size());
    for (const LibraryItem &item : inputs.items)
        ids.append(item.id);
    // Both comparisons need the previous order and query, so they have to come before the new
    // values replace them.
    const bool idsChanged = ids != d->orderedIDs;
    const bool queryChanged = inputs.searchQuery != d->inputs.searchQuery;

    d->inputs = std::move(inputs);
    d->orderedIDs = std::move(ids);
    // Rebuilt with every new order so that an id leads to its position. Should an id occur twice,
    // the later position wins.
    d->indexByID.clear();
    d->indexByID.reserve(d->orderedIDs.size());
    for (qsizetype index = 0; index < d->orderedIDs.size(); ++index)
        d->indexByID.insert(d->orderedIDs[index], index);

    // Cards survive only while both the section and the sort token stay the same. A new sort key
    // within the same section is enough to drop them all.
    const bool sameCards = identity == d->identity;
    if (!sameCards) {
        d->identity = std::move(identity);
        d->dropAllCells();
    }
    // A collapse still waiting was asked for under the old order, so it must not run on the new
    // one.
    if (idsChanged)
        d->cancelPendingCollapse();
    d->syncDragController();
    if (queryChanged)
        d->scrollToTop();
    // Sorting and filing slide the cards to their new places; a drop does not (its floating
    // image flies instead), nor does a search.
    const bool slides = sameCards && idsChanged && !queryChanged && !d->liveResizing &&
                        !AccessibilitySettings::reduceMotion() && !d->drag.draggedNoteId() &&
                        !d->drag.droppingNoteId();
    // The old places have to be read before layOut moves the cards; slideFrom then starts the
    // animation from them.
    const QHash<QUuid, QPoint> places = slides ? d->cardPlaces() : QHash<QUuid, QPoint>();
    d->layOut();
    d->refreshCellInputs();
    if (slides)
        d->slideFrom(places);
}

const LibraryCardsView::Inputs &LibraryCardsView::inputs() const
{
    return d->inputs;
}

void LibraryCardsView::setLiveResizing(bool resizing)
{
    if (resizing == d->liveResizing)
        return;
    // The slots held by the drag controller stop being right once the window changes size, so the
    // drag is ended and its frames are emptied. A waiting collapse and a gesture under way are
    // dropped with them.
    if (resizing) {
        d->cancelPendingCollapse();
        d->gesture->cancel();
        d->drag.endDrag();
        d->drag.setCardFrames({});
    }
    // Set before the three calls below so that they work with the new state. When the resize ends,
    // reportFrames supplies the slots that were emptied at its start.
    d->liveResizing = resizing;
    d->refreshOffsets(false);
    d->refreshCellInputs();
    d->reportFrames();
}

void LibraryCardsView::commitOpenRename()
{
    // Collected first: storing the title renders the grid again.
    QList<QPointer<LibraryNoteCard>> renaming;
    for (const LibraryCardsViewCell &cell : std::as_const(d->cells))
        if (cell.card->isRenamingTitle())
            renaming.append(cell.card);
    // Storing one title can delete other cards in the list. Their QPointer is then null and they
    // are skipped.
    for (const QPointer<LibraryNoteCard> &card : std::as_const(renaming))
        if (card)
            card->commitTitleRename();
}

LibraryNoteCard *LibraryCardsView::card(const QUuid &noteID) const
{
    const auto cell = d->cells.constFind(noteID);
    return cell == d->cells.cend() ? nullptr : cell->card;
}

QScrollArea &LibraryCardsView::scrollArea() const
{
    return *d->scrollArea;
}

bool LibraryCardsView::event(QEvent *event)
{
    // The grid's own keys win over the window's shortcuts while it holds the keyboard.
    if (event->type() == QEvent::ShortcutOverride && !d->isTextBeingEdited()) {
        // Accepting a ShortcutOverride makes Qt send the key as an ordinary key press, which
        // arrives in keyPressEvent, instead of triggering a shortcut. While a text is being edited
        // this step is passed over and the editor gets its keys.
        const auto *key = static_cast<QKeyEvent *>(event);
        // Shift is left out of the mask: Shift+Left still counts as the grid's arrow, while
        // Ctrl+Left or Alt+Left stays with the window.
        const Qt::KeyboardModifiers held =
            key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const bool arrow = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down ||
                           key->key() == Qt::Key_Left || key->key() == Qt::Key_Right;
        // An empty grid claims no keys. Space is claimed whatever modifiers are held, arrows only
        // without those in the mask.
        if (!d->orderedIDs.isEmpty() &&
            (key->key() == Qt::Key_Space || (arrow && !held) || LibraryKeys::isSelectAll(*key))) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

bool LibraryCardsView::eventFilter(QObject *watched, QEvent *event)
{
    // A true answer ends the event here. Otherwise the base class decides, and the content goes on
    // to handle the event itself.
    if (watched == d->content)
        return d->handleContentEvent(*event) || QWidget::eventFilter(watched, event);
    if (watched == d->scrollArea->viewport()) {
        // The viewport can change size while the view does not, so resizeEvent alone would miss
        // some layouts. The band is kept as large as the viewport it lies on.
        if (event->type() == QEvent::Resize) {
            d->layOut();
            d->band->setGeometry(d->scrollArea->viewport()->rect());
        }
        return QWidget::eventFilter(watched, event);
    }
    // Any other watched card is recognised by its type, and its note id is read at the time of the
    // event.
    if (auto *card = qobject_cast<LibraryNoteCard *>(watched))
        return d->handleCardEvent(card->noteID(), *event) || QWidget::eventFilter(watched, event);
    return QWidget::eventFilter(watched, event);
}

void LibraryCardsView::keyPressEvent(QKeyEvent *event)
{
    // An ignored key press travels on to the parent widget, so keys the grid has no use for still
    // work there.
    if (!d->handleKey(*event))
        event->ignore();
}

void LibraryCardsView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->layOut();
}

void LibraryCardsView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Only a show asked for by the program sets the grid up and may take the focus.
    if (event->spontaneous())
        return;
    d->services.pointerEvents.installMonitor();
    d->services.scrollGuard.installMonitor();
    d->syncDragController();
    d->layOut();
    d->focusGridUnlessEditing();
}

void LibraryCardsView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    // A hidden grid may never see the release of a press that began on it. Each trace of the press
    // and of hovering is cleared here, or the next show would start with a stale one.
    d->cancelPendingCollapse();
    d->marquee->stop();
    d->backgroundPressed = false;
    d->gesture->cancel();
    d->pressedCard.reset();
    d->pointer.panelOwnsPress.reset();
    d->pointer.hoveredControls.clear();
}
