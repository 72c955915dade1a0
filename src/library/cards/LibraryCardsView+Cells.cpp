/*
 * Makes the cell of a card and keeps it in step with the items, the selection and the drag. A card
 * stands at its slot plus the cell's `shown` offset: refreshOffsets and slideFrom set where that
 * offset starts and ends, the cell's tween moves it, and placeCard turns it into a geometry. State
 * goes to the card through cardInputs, and selecting, opening, hovering and title commits come
 * back through the callbacks set in makeCell.
 */
#include "library/cards/GridCardCheckmark.h"
#include "library/cards/LibraryCardDragController.h"
#include "library/cards/LibraryCardsView+Private.h"
#include "library/notecard/LibraryCardServices.h"
#include "library/notecard/LibraryNoteCard.h"
#include "model/appearance/LibraryAnimations.h"
#include "model/library/LibrarySelection.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/RowPlaceLog.h"
#include "widgets/ScheduledTween.h"

#include <QtWidgets/QMenu>

// The cell comes back without inputs, not shown and not placed: updateCells first puts it into
// `cells`, then does these three in that order.
LibraryCardsViewCell LibraryCardsView::Private::makeCell(const QUuid &id)
{
    LibraryCardsViewCell cell;
    cell.card = new LibraryNoteCard(services, content);
    cell.card->installEventFilter(&q);
    cell.card->setAccessibilityActions([this, id] { return accessibleActions(id); });
    QObject::connect(cell.card, &QObject::destroyed, &q, [this, id] {
        // A card gone while its press still ran (its note left the grid) ends the drag.
        if (pressedCard == id)
            cancelCardPress();
    });
    cell.checkmark = new GridCardCheckmark(cell.card);
    // A card made mid-drag stands aside at once, like its neighbours.
    if (drag.draggedNoteId() != id)
        cell.offset = cell.shown = drag.accordion().cellOffsets().value(id);
    cell.slide = new ScheduledTween(
        services.scheduler,
        [this, id](double progress) {
            // Looked up at each step, since a QHash may move its values and this cell is not in
            // the hash yet when the closure is made. A retired card's slide finds no cell and does
            // nothing.
            const auto found = cells.find(id);
            if (found == cells.end())
                return;
            // A straight mix by progress, for each axis: from 40 to 100 at 0.25 gives 40 + 60 *
            // 0.25 = 55.
            found->shown = {found->slideFrom.width +
                                (found->offset.width - found->slideFrom.width) * progress,
                            found->slideFrom.height +
                                (found->offset.height - found->slideFrom.height) * progress};
            placeCard(id, *found);
        },
        cell.card);

    LibraryNoteCard::Actions cardActions;
    cardActions.onSelect = [this, id](LibraryClickModifiers modifiers, bool inSelectMode) {
        handleCardSelect(id, modifiers, inSelectMode);
    };
    cardActions.onOpen = [this, id] {
        handleCardOpen(id);
    };
    if (actions.fillActionsMenu)
        cardActions.fillActionsMenu = [this, id](QMenu &menu) {
            // The targets are worked out when the menu is filled, not when the card is made, so
            // they fit the selection of that moment.
            actions.fillActionsMenu(menu, actionTargetIDs(id));
        };
    cardActions.onForcedHoverResolved = [this] {
        drag.setJustDroppedId(std::nullopt);
    };
    cardActions.onTitleCommitted = [this] {
        selection.clear();
    };
    cardActions.onInteractiveObjectHover = [this](const QUuid &objectID, bool inside) {
        if (inside)
            pointer.hoveredControls.insert(objectID);
        else
            pointer.hoveredControls.remove(objectID);
    };
    cell.card->setActions(std::move(cardActions));
    return cell;
}

LibraryNoteCardInputs LibraryCardsView::Private::cardInputs(const LibraryItem &item) const
{
    LibraryNoteCardInputs card;
    card.item = item;
    card.isSelected = selection.contains(item.id);
    card.searchQuery = inputs.searchQuery;
    card.selectMode = inputs.selectMode;
    card.showReminderCaption = inputs.showReminderCaption;
    card.badgesOnLeft = inputs.badgesOnLeft;
    card.forceActionsVisible = false;
    // The card just dropped counts as hovered until its onForcedHoverResolved callback clears the
    // id in the drag controller.
    card.forceHovered = drag.justDroppedId() == item.id;
    card.suppressInteractionEffects = liveResizing;
    card.isDark = inputs.isDark;
    card.reduceMotion = AccessibilitySettings::reduceMotion();
    return card;
}

void LibraryCardsView::Private::refreshCellInputs()
{
    for (auto it = cells.begin(); it != cells.end(); ++it)
        refreshCellInputs(it.key(), *it);
}

void LibraryCardsView::Private::refreshCellInputs(const QUuid &id, LibraryCardsViewCell &cell)
{
    // A note that has left the items keeps its card's last inputs until updateCells drops the
    // cell.
    const qsizetype index = indexByID.value(id, -1);
    if (index < 0)
        return;
    // One index serves `inputs.items` and `orderedIDs`: both must hold the same notes in the same
    // order.
    const LibraryItem &item = inputs.items[index];
    cell.card->setInputs(cardInputs(item));
    cell.checkmark->setState(inputs.selectMode, selection.contains(id), item.topHex, item.textHex);
    // Shown only as the window's floating image; the card keeps its mouse grab.
    cell.card->setConcealed(drag.draggedNoteId() == id || drag.droppingNoteId() == id ||
                            drag.isInDragPayload(id));
}

// Cells come first, so that cards made by this pass get their inputs and offsets too.
void LibraryCardsView::Private::refreshVisibility()
{
    updateCells();
    refreshCellInputs();
    if (const auto dragged = drag.draggedNoteId()) {
        // Widgets made later stack above older ones, and updateCells may just have made some.
        if (const auto cell = cells.find(*dragged); cell != cells.end())
            cell->card->raise();
    }
    refreshOffsets(true);
}

void LibraryCardsView::Private::refreshOffsets(bool animate)
{
    const QHash<QUuid, Size> &offsets = drag.accordion().cellOffsets();
    const std::optional<QUuid> dragged = drag.draggedNoteId();
    const bool slides = animate && !liveResizing && !AccessibilitySettings::reduceMotion() &&
                        !drag.droppingNoteId();
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        // The dragged card keeps to its own slot whatever the accordion holds; a card without an
        // entry goes back to zero.
        const Size target = dragged == it.key() ? Size() : offsets.value(it.key());
        LibraryCardsViewCell &cell = *it;
        // A cell already bound for the target is left alone, so repeated calls do not restart its
        // slide. If sliding is now off, a running slide is still cut short.
        if (target == cell.offset && !(cell.slide->isRunning() && !slides))
            continue;
        // Starting from where the card stands lets a slide change its aim without a jump: halfway
        // from 0 to 100, a new target of 0 leads back from 50.
        cell.slideFrom = cell.shown;
        cell.offset = target;
        if (slides) {
            cell.slide->start(0, 1, LibraryAnimations::springDurationMs / 1000.0,
                              LibraryAnimations::cardSpring());
        } else {
            // Stopped before `shown` is set, or a further step would put the card back on its way.
            cell.slide->stop();
            cell.shown = target;
            placeCard(it.key(), cell);
        }
    }
}

void LibraryCardsView::Private::placeCard(const QUuid &id, LibraryCardsViewCell &cell)
{
    const qsizetype index = indexByID.value(id, -1);
    if (index < 0)
        return;
    cell.card->setGeometry(
        slotRect(index).translated(qRound(cell.shown.width), qRound(cell.shown.height)));
    // The bottom left corner, reckoned from the height that setGeometry has just given the card.
    cell.checkmark->move(0, cell.card->height() - GridCardCheckmark::side);
}

QHash<QUuid, QPoint> LibraryCardsView::Private::cardPlaces() const
{
    QHash<QUuid, QPoint> places;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        places.insert(it.key(), it->card->pos());
    return places;
}

void LibraryCardsView::Private::slideFrom(const QHash<QUuid, QPoint> &places)
{
    for (auto it = places.cbegin(); it != places.cend(); ++it) {
        const auto cell = cells.find(it.key());
        if (cell == cells.end())
            continue;
        // Leads from the new place back to the old: a card that stood at x 100 and is now at 300
        // gives -200, so without an offset of its own it starts at -200 and slides to 0.
        const QPoint moved = it.value() - cell->card->pos();
        if (moved.isNull())
            continue;
        cell->slideFrom = {cell->shown.width + moved.x(), cell->shown.height + moved.y()};
        cell->shown = cell->slideFrom;
        // Put back on its old spot at once, so the new layout does not flash up before the first
        // step.
        placeCard(it.key(), *cell);
        cell->slide->start(0, 1, LibraryAnimations::springDurationMs / 1000.0,
                           LibraryAnimations::cardSpring());
    }
}

void LibraryCardsView::Private::showContextMenu(const QUuid &id, const QPoint &globalPosition)
{
    selectForContextMenu(id);
    if (!actions.fillActionsMenu)
        return;
    if (menu)
        menu->close();
    auto *shown = new QMenu(&q);
    shown->setAttribute(Qt::WA_DeleteOnClose);
    actions.fillActionsMenu(*shown, actionTargetIDs(id));
    if (shown->isEmpty()) {
        // A menu never shown is never closed, so WA_DeleteOnClose would not free it.
        delete shown;
        return;
    }
    menu = shown;
    RowPlaceLog::logWhenShown(*shown);
    // popup returns at once, unlike exec, so the menu has to outlive this call: it lives on the
    // heap and `menu` turns null when it goes.
    shown->popup(globalPosition);
}
