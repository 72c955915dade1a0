/*
 * Tells presses on cards from presses on empty grid space. The first feed the drag gesture, the
 * second the marquee, and both get points in window coordinates, which stay put while the content
 * scrolls under the pointer. `pressedCard` and `backgroundPressed` mark the press under way; a
 * move or release without its mark is passed over.
 */
#include "library/cards/LibraryCardDragGesture.h"
#include "library/cards/LibraryCardMarquee.h"
#include "library/cards/LibraryCardsView+Private.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>

Point LibraryCardsView::Private::windowPoint(const QWidget &widget, const QMouseEvent &event) const
{
    const QPointF point = widget.mapTo(q.window(), event.position());
    return {point.x(), point.y()};
}

// The card's own click handling goes on after the gesture has seen each event.
bool LibraryCardsView::Private::handleCardEvent(const QUuid &id, QEvent &event)
{
    auto *card = q.card(id);
    if (!card)
        return false;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so a drag that starts with it would be
    // missed without this case.
    case QEvent::MouseButtonDblClick: {
        const auto &press = static_cast<const QMouseEvent &>(event);
        if (press.button() != Qt::LeftButton)
            return false;
        pressedCard = id;
        gesture->press(id, windowPoint(*card, press));
        return false;
    }
    case QEvent::MouseMove: {
        const auto &move = static_cast<const QMouseEvent &>(event);
        if (pressedCard == id && move.buttons().testFlag(Qt::LeftButton))
            gesture->move(windowPoint(*card, move));
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto &release = static_cast<const QMouseEvent &>(event);
        if (release.button() != Qt::LeftButton || pressedCard != id)
            return false;
        // Cleared before updateCells, which keeps the pressed card made however far off its row
        // is.
        pressedCard.reset();
        gesture->release(windowPoint(*card, release));
        updateCells(); // the released card may lie far from the viewport by now
        return false;
    }
    // A grab lost with no release ends the press here. After a normal release `pressedCard` is
    // already empty and nothing happens.
    case QEvent::UngrabMouse:
        if (pressedCard == id)
            cancelCardPress();
        return false;
    case QEvent::ContextMenu:
        showContextMenu(id, static_cast<const QContextMenuEvent &>(event).globalPos());
        return true;
    default:
        return false;
    }
}

void LibraryCardsView::Private::cancelCardPress()
{
    // Also reached when the pressed card is destroyed. The mark goes first, so any cell update the
    // cancel sets off no longer holds on to the card.
    pressedCard.reset();
    if (gesture)
        gesture->cancel();
}

// Presses on empty grid space: a band once they move far enough, else a click that clears the
// selection.
bool LibraryCardsView::Private::handleContentEvent(QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto &press = static_cast<const QMouseEvent &>(event);
        // Presses a card let through are not on empty space.
        if (press.button() != Qt::LeftButton || content->childAt(press.position().toPoint()))
            return false;
        // handleKey refuses keys while a text editor has the focus; a press on empty space hands
        // the keyboard back to the grid.
        q.setFocus(Qt::MouseFocusReason);
        backgroundPressed = true;
        backgroundBanded = false;
        marquee->press(windowPoint(*content, press));
        return true;
    }
    case QEvent::MouseMove: {
        const auto &move = static_cast<const QMouseEvent &>(event);
        if (!backgroundPressed || !move.buttons().testFlag(Qt::LeftButton))
            return false;
        // The call stands first so that it runs on each move. The flag stays set once a band was
        // drawn: a band drawn back to its start does not end as a click that clears the selection.
        backgroundBanded =
            marquee->move(windowPoint(*content, move), move.modifiers()) || backgroundBanded;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto &release = static_cast<const QMouseEvent &>(event);
        if (release.button() != Qt::LeftButton || !backgroundPressed)
            return false;
        backgroundPressed = false;
        // The band ends before the tap is handled, and a press that never banded still has to be
        // closed in the marquee.
        marquee->release();
        if (!backgroundBanded)
            handleBackgroundTap();
        return true;
    }
    default:
        return false;
    }
}
