#include "library/cards/LibraryCardDragController.h"
#include "library/cards/LibraryCardsView+Private.h"
#include "library/notecard/LibraryNoteCard.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <cmath>

namespace {

// Cards are made for the rows within one viewport height above and below the visible part.
constexpr int cardsViewLookaheadScreens = 1;

} // namespace

double LibraryCardsView::Private::topInset() const
{
    return drag.topChromeInset() + drag.bannerInset() + LibraryCardGrid::topPadding;
}

void LibraryCardsView::Private::layOut()
{
    const QWidget *viewport = scrollArea->viewport();
    metrics = gridMetrics(viewport->width());
    const qsizetype rows = (orderedIDs.size() + metrics.columns - 1) / metrics.columns;
    const double height = topInset() + double(rows) * LibraryCardGrid::rowPitch;
    const double width = 2 * LibraryCardGrid::sideInset + metrics.gridWidth;
    // At least the visible area, so empty space below the last row takes clicks and bands.
    content->resize(std::max(viewport->width(), int(std::ceil(width))),
                    std::max(viewport->height(), int(std::ceil(height))));
    updateCells();
    reportFrames();
}

QRect LibraryCardsView::Private::slotRect(qsizetype index) const
{
    const qsizetype column = index % metrics.columns;
    const qsizetype row = index / metrics.columns;
    const double left = LibraryCardGrid::sideInset +
                        double(column) * (metrics.cardWidth + LibraryCardGrid::columnGutter);
    const double top = topInset() + double(row) * LibraryCardGrid::rowPitch;
    const int x = qRound(left);
    return QRect(x, qRound(top), qRound(left + metrics.cardWidth) - x,
                 int(LibraryCardGrid::slotHeight));
}

void LibraryCardsView::Private::updateCells()
{
    const QWidget *viewport = scrollArea->viewport();
    const double visibleTop = scrollArea->verticalScrollBar()->value();
    const double reach = double(viewport->height()) * cardsViewLookaheadScreens;
    const qsizetype count = orderedIDs.size();
    const auto rowAt = [&](double y) {
        return qsizetype(std::floor((y - topInset()) / LibraryCardGrid::rowPitch));
    };
    const qsizetype first = std::max<qsizetype>(0, rowAt(visibleTop - reach) * metrics.columns);
    const qsizetype last = std::min<qsizetype>(
        count - 1, (rowAt(visibleTop + viewport->height() + reach) + 1) * metrics.columns - 1);

    const std::optional<QUuid> dragged = drag.draggedNoteId();
    QList<QPointer<LibraryNoteCard>> doomed;
    for (auto it = cells.begin(); it != cells.end();) {
        const qsizetype index = indexByID.value(it.key(), -1);
        const bool held = pressedCard == it.key() || dragged == it.key();
        if (index >= 0 && (held || (index >= first && index <= last))) {
            ++it;
            continue;
        }
        doomed.append(it->card);
        it = cells.erase(it);
    }
    for (qsizetype index = first; index <= last; ++index) {
        const QUuid &id = orderedIDs[index];
        auto cell = cells.find(id);
        if (cell == cells.end()) {
            cell = cells.insert(id, makeCell(id));
            refreshCellInputs(id, *cell);
            cell->card->show();
        }
    }
    for (auto it = cells.begin(); it != cells.end(); ++it)
        placeCard(it.key(), *it);
    retireCards(doomed);
}

void LibraryCardsView::Private::dropAllCells()
{
    QList<QPointer<LibraryNoteCard>> doomed;
    for (const LibraryCardsViewCell &cell : std::as_const(cells))
        doomed.append(cell.card);
    cells.clear();
    retireCards(doomed);
}

void LibraryCardsView::Private::retireCards(const QList<QPointer<LibraryNoteCard>> &cards)
{
    // Hiding a card whose title field holds the focus commits the title, and storing it may
    // lay the grid out again right here: the cards are out of `cells` by then, and nothing of
    // the pass that dropped them runs afterwards.
    for (const QPointer<LibraryNoteCard> &card : cards) {
        if (!card)
            continue;
        // The grid takes the keyboard from a title field going with its card: left to the
        // focus chain, the scroll area would scroll back to the field.
        if (card->isAncestorOf(QApplication::focusWidget()))
            q.setFocus(Qt::OtherFocusReason);
        // It may be inside its own event handler (a click that changed the items).
        card->hide();
        card->deleteLater();
    }
}

void LibraryCardsView::Private::reportFrames()
{
    if (liveResizing)
        return;
    // Every item's slot, its card made or not: a band or a drag that scrolled far keeps
    // the cards it went past.
    const QPointF origin = content->mapTo(q.window(), QPointF(0, 0));
    QHash<QUuid, Rect> frames;
    frames.reserve(orderedIDs.size());
    for (qsizetype index = 0; index < orderedIDs.size(); ++index) {
        const qsizetype column = index % metrics.columns;
        const qsizetype row = index / metrics.columns;
        frames.insert(orderedIDs[index],
                      Rect(origin.x() + LibraryCardGrid::sideInset +
                               double(column) * (metrics.cardWidth + LibraryCardGrid::columnGutter),
                           origin.y() + topInset() + double(row) * LibraryCardGrid::rowPitch,
                           metrics.cardWidth, LibraryCardGrid::slotHeight));
    }
    drag.setCardFrames(frames);
    Q_EMIT q.cardsPlaced();
}

void LibraryCardsView::Private::syncDragController()
{
    drag.setOrderedIds(orderedIDs);
    drag.setReorderEnabled(inputs.canReorder);
}
