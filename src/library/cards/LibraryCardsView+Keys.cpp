/*
 * Turns keys into selection moves, select all and opening, and scrolls the grid to follow.
 * handleKey tries them in a fixed order and returns whether the key was used; a focused text
 * editor keeps its keys. A move gets its target index from the frames held by the drag controller,
 * makes that card the selection, then brings the anchor's row into view. Both that scroll and
 * scrollToTop go through the one scrollTween, so two scrolls do not compete for the bar.
 */
#include "library/cards/GridCardClick.h"
#include "library/cards/GridScrollMath.h"
#include "library/cards/LibraryCardDragController.h"
#include "library/cards/LibraryCardsView+Private.h"
#include "library/list/LibraryKeys.h"
#include "library/notecard/LibraryCardServices.h"
#include "library/notecard/LibraryNoteCard.h"
#include "model/library/LibrarySelection.h"
#include "model/values/Logging.h"
#include "model/values/TimingCurves.h"
#include "platform/input/ShortcutKeyCharacter.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"

#include <QtGui/QAccessible>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace {

constexpr double cardsViewRevealSeconds = 0.18;

std::optional<GridMoveDirection> cardsViewArrow(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return GridMoveDirection::up;
    case Qt::Key_Down:
        return GridMoveDirection::down;
    case Qt::Key_Left:
        return GridMoveDirection::left;
    case Qt::Key_Right:
        return GridMoveDirection::right;
    default:
        return std::nullopt;
    }
}

std::optional<GridMoveDirection> cardsViewLetter(const QString &typed)
{
    if (typed == u"w")
        return GridMoveDirection::up;
    if (typed == u"a")
        return GridMoveDirection::left;
    if (typed == u"s")
        return GridMoveDirection::down;
    if (typed == u"d")
        return GridMoveDirection::right;
    return std::nullopt;
}

} // namespace

bool LibraryCardsView::Private::isTextBeingEdited() const
{
    return LibraryKeys::isTextEditor(QApplication::focusWidget());
}

// Held keys repeat: every press and repeat moves again.
bool LibraryCardsView::Private::handleKey(const QKeyEvent &event)
{
    if (isTextBeingEdited())
        return false;
    // The keypad modifier is not in the mask, so arrows from the number pad still move the
    // selection.
    const Qt::KeyboardModifiers commandKeys =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);

    if (const auto arrow = cardsViewArrow(event.key())) {
        if (commandKeys || shift)
            return false;
        moveSelection(*arrow);
        return true;
    }
    // Ctrl alone: Ctrl+Alt+A fails this comparison and is turned away by the check for command
    // keys below.
    if (commandKeys == Qt::ControlModifier && !shift) {
        const std::optional<QChar> character = KeyCodeMap::shortcutKeyCharacter(event);
        // With Ctrl held the event's text can be a control character instead of the letter, so it
        // serves only when no shortcut character is found.
        const QString typed = character ? QString(*character) : event.text().toLower();
        if (typed != u"a" || orderedIDs.isEmpty())
            return false;
        selection.setState(
            {QSet<QUuid>(orderedIDs.cbegin(), orderedIDs.cend()), orderedIDs.last()});
        return true;
    }
    if (commandKeys)
        return false;
    if (event.key() == Qt::Key_Space)
        return openSelection();
    // Shift does not matter here, unlike with the arrows: the text is lowered first, so "W" and
    // "w" both move up.
    if (const auto letter = cardsViewLetter(event.text().toLower())) {
        moveSelection(*letter);
        return true;
    }
    return false;
}

void LibraryCardsView::Private::moveSelection(GridMoveDirection direction)
{
    ++navGeneration;
    // The frames cover the items whose cards are not made as well, so a move may land on a row far
    // from the viewport.
    const auto target = GridKeyboardMove::target(selection.state(), orderedIDs, drag.cardFrames(),
                                                 direction, metrics.columns);
    if (target)
        selectAndAnnounce(*target);
    // Runs without a target too: a key that cannot move any further still brings back an anchor
    // that was scrolled away.
    revealAnchor();
}

void LibraryCardsView::Private::selectAndAnnounce(qsizetype index)
{
    const LibraryItem &item = inputs.items[index];
    selection.setState(GridCardClick::collapsed(item.id));
    // Qt has no announcements: the log keeps it, and the card takes the accessible focus with
    // the summary as its name.
    const QString summary = item.accessibilitySummary();
    qCInfo(lcWindows).noquote() << "library card announced:" << privateHash(summary)
                                << item.id.toString(QUuid::WithoutBraces);
    // A card outside the rows near the viewport is not made; its note is selected all the same.
    const auto cell = cells.constFind(item.id);
    if (cell == cells.cend())
        return;
    // Named before the focus event goes out, so that a screen reader answering the event finds the
    // summary.
    cell->card->setAccessibleName(summary);
    if (QAccessible::isActive()) {
        QAccessibleEvent focus(cell->card, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

bool LibraryCardsView::Private::openSelection()
{
    QList<QUuid> ids;
    // Walking the grid's order opens the notes as they stand on screen, and leaves out selected
    // ids that are not in the grid.
    for (const QUuid &id : std::as_const(orderedIDs))
        if (selection.contains(id))
            ids.append(id);
    if (ids.isEmpty())
        return false;
    if (actions.openItems)
        actions.openItems(ids);
    return true;
}

void LibraryCardsView::Private::revealAnchor()
{
    const std::optional<QUuid> &anchor = selection.anchor();
    if (!anchor)
        return;
    const qsizetype index = indexByID.value(*anchor, -1);
    if (index < 0)
        return;
    QScrollBar *bar = scrollArea->verticalScrollBar();
    const auto target = GridScrollMath::rowRevealOffset(
        int(index), metrics.columns, drag.topChromeInset(), bar->value(),
        scrollArea->viewport()->height(), content->height());
    if (!target)
        return;
    // Starts from the bar's present value, so a key repeated during a scroll carries on from
    // there.
    scrollTween->startOrJump(bar->value(), *target, cardsViewRevealSeconds, easeOutCurve());
}

void LibraryCardsView::Private::scrollToTop()
{
    // Stopped first, or its next step would overwrite the zero.
    scrollTween->stop();
    scrollArea->verticalScrollBar()->setValue(0);
    scrollArea->horizontalScrollBar()->setValue(0);
}

void LibraryCardsView::Private::focusGridUnlessEditing()
{
    services.scheduler.post(&q, [this] {
        // The focus is read when the posted call runs, not when it is posted, so a text editor
        // that took the keyboard in between keeps it.
        const QWidget *window = QApplication::activeWindow();
        if (window && LibraryKeys::isTextEditor(window->focusWidget()))
            return;
        q.setFocus(Qt::OtherFocusReason);
    });
}
