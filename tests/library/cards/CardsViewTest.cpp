/*
 * Drives the card grid with keys, mouse events, accessibility actions and new inputs, and checks
 * what it selects, opens, moves, lays out and animates. Time stands still unless a test advances
 * the manual scheduler, so slides, scrolls and delayed clicks can be checked before and after they
 * finish. Cards removed by the grid may still await deletion, so tests flush the deferred deletes
 * before checking that a QPointer has gone null.
 */
#include "CardsViewFixture.h"
#include "library/cards/GridCardCheckmark.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/InlineTitleEditor.h"

#include <QtGui/QAccessible>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>
#include <functional>

namespace {

void cardsViewRightClick(QWidget *card)
{
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_TRUE(card);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                            card->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(card, &event);
    // Closes the menu the event opened, so it does not stay up for the next step. This relies on
    // the menu not blocking, since the loop runs only after sendEvent() returns.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *menu = qobject_cast<QMenu *>(widget))
            menu->close();
}

QStringList cardsViewActionNames(QWidget *card)
{
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(card);
    // A card without an action interface gives an empty list, which fails a comparison instead of
    // crashing.
    return element && element->actionInterface() ? element->actionInterface()->actionNames()
                                                 : QStringList();
}

void cardsViewSendMouse(QWidget *widget, QEvent::Type type, QPoint at)
{
    // Qt reports the buttons still down after the event, so a release carries none while a press
    // and a move carry the left one.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void cardsViewDoAction(QWidget *card, const QString &name)
{
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(card);
    ASSERT_TRUE(element && element->actionInterface());
    element->actionInterface()->doAction(name);
}

} // namespace

class CardsViewTest : public CardsViewFixture
{};

TEST_F(CardsViewTest, ArrowsAndLettersMoveByTheLaidOutSlots)
{
    showCards(10);
    ASSERT_EQ(drag.cardFrames().size(), 10); // all ten lie in view: moves go by the slots
    // Four columns put cards 0 to 3, 4 to 7 and 8 to 9 in three rows. Down from 7 finds no card
    // below and takes the last one, 9, while 8 and 9 stay where they are. Right from 3 and A from
    // 4 cross the row edge. Shift leaves a letter working; Alt and Ctrl stop it from moving.
    const struct
    {
        int from;
        int key;
        Qt::KeyboardModifiers modifiers;
        int to;
    } cases[] = {
        {5, Qt::Key_Down, {}, 9},
        {7, Qt::Key_Down, {}, 9},
        {9, Qt::Key_Down, {}, 9},
        {6, Qt::Key_W, Qt::ShiftModifier, 2},
        {6, Qt::Key_W, Qt::AltModifier, 6},
        {6, Qt::Key_W, Qt::ControlModifier, 6},
        {6, Qt::Key_D, {}, 7},
        {3, Qt::Key_Right, {}, 4},
        {4, Qt::Key_A, {}, 3},
        {8, Qt::Key_S, {}, 8},
    };
    for (const auto &c : cases) {
        // Each case starts from its own card, so one wrong move does not spoil the next. The
        // expected state has the reached card as both the whole selection and the anchor.
        selectCards({c.from}, c.from);
        QTest::keyClick(view.get(), Qt::Key(c.key), c.modifiers);
        EXPECT_EQ(selection.state(), (LibrarySelectionState{{cardID(c.to)}, cardID(c.to)}))
            << "from " << c.from << " key " << c.key;
    }
}

TEST_F(CardsViewTest, CtrlASelectsEverythingAndSpaceOpensTheSelectionInGridOrder)
{
    QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(selection.selection().isEmpty()); // no cards: nothing to select
    showCards(5);
    // With cards but no selection, Space must not call openItems at all, not even with an empty
    // list.
    QTest::keyClick(view.get(), Qt::Key_Space);
    EXPECT_TRUE(opened.isEmpty());

    QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selection.selection().size(), 5);
    EXPECT_EQ(selection.anchor(), cardID(4));

    // Given as 3 then 1 with the anchor on 3, yet opened as 1 then 3: neither the anchor nor the
    // order of selecting counts.
    selectCards({3, 1}, 3);
    QTest::keyClick(view.get(), Qt::Key_Space);
    EXPECT_EQ(opened, (QList<QList<QUuid>>{cardIDs({1, 3})}));
}

TEST_F(CardsViewTest, CardsAreMadeNearTheViewportKeptPerNoteAndRebuiltForANewSection)
{
    showCards(80); // 20 rows
    // The QPointer turns null when the card is destroyed, which tells a kept card from one made
    // again for the same note.
    QPointer<LibraryNoteCard> first = view->card(cardID(0));
    ASSERT_TRUE(first);
    EXPECT_FALSE(view->card(cardID(79)));
    // Every item has its slot, made or not, so a band or a drag that scrolled far keeps them.
    EXPECT_EQ(drag.cardFrames().size(), 80);

    // Slots in library-window coordinates: 28 in, below the chrome plus 22, 20 apart.
    const Rect slot0 = drag.cardFrames().value(cardID(0));
    const Rect slot1 = drag.cardFrames().value(cardID(1));
    const Rect slot4 = drag.cardFrames().value(cardID(4));
    EXPECT_DOUBLE_EQ(slot0.x(), 28);
    EXPECT_DOUBLE_EQ(slot0.y(), chromeInset + 22);
    EXPECT_DOUBLE_EQ(slot0.height(), 224);
    EXPECT_DOUBLE_EQ(slot1.x(), 28 + slot0.width() + 20);
    // One row down is the card height of 224 plus the gap of 20.
    EXPECT_DOUBLE_EQ(slot4.y(), slot0.y() + 244);

    // New inputs for a note already shown must reach the existing card, not replace it.
    LibraryCardsView::Inputs same = view->inputs();
    same.items[0].title = QStringLiteral("Renamed");
    view->setInputs(same);
    EXPECT_EQ(view->card(cardID(0)), first.data());
    EXPECT_EQ(first->inputs().item.title, u"Renamed");

    QSignalSpy placed(view.get(), &LibraryCardsView::cardsPlaced);
    QScrollBar *bar = view->scrollArea().verticalScrollBar();
    bar->setValue(bar->maximum());
    EXPECT_GE(placed.count(), 1);
    EXPECT_TRUE(view->card(cardID(79)));
    EXPECT_TRUE(drag.cardFrames().contains(cardID(79)));
    // Slots follow the scrolling: card 0 now lies above the window by the scrolled distance,
    // though its widget is about to go.
    EXPECT_DOUBLE_EQ(drag.cardFrames().value(cardID(0)).y(), chromeInset + 22 - bar->value());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);

    bar->setValue(0);
    // Scrolling back makes a new card for the same note, and the pointer now watches that one.
    first = view->card(cardID(0));
    LibraryCardsView::Inputs folder = view->inputs();
    // The notes are the same and only the section differs, which must be enough to drop the old
    // cards.
    folder.section = LibrarySection::folder(QUuid::createUuid());
    view->setInputs(folder);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    EXPECT_TRUE(view->card(cardID(0)));
}

TEST_F(CardsViewTest, AnOpenRenameScrolledFarAwayIsStoredOnceWhileItsCommitRendersTheGrid)
{
    showCards(80);
    // Each shown item needs a record, because the render below reads the title through noteByID().
    // The records go in before the connection is made, so renders does not count the inserts.
    for (const LibraryItem &item : view->inputs().items) {
        NoteRecord record;
        record.id = item.id;
        record.title = item.title;
        record.frame = Rect(100, 100, 300, 300);
        store->insertNote(record);
    }
    // Like the library window: a stored change renders the grid again at once.
    int renders = 0;
    QObject::connect(store.get(), &NoteStore::notesChanged, view.get(), [&] {
        ++renders;
        LibraryCardsView::Inputs rendered = view->inputs();
        for (LibraryItem &item : rendered.items)
            item.title = store->noteByID(item.id)->title;
        // Calls setInputs() from inside the store's signal, so the grid is rendered again while it
        // is still handling the scroll that caused the commit.
        view->setInputs(std::move(rendered));
    });
    // A field can only hold the keyboard focus in the active window, and the commit tested here
    // comes from losing that focus.
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));

    QPointer<LibraryNoteCard> renamed = view->card(cardID(0));
    ASSERT_TRUE(renamed);
    renamed->beginTitleRename();
    QPointer<InlineTitleEditor> field = renamed->findChild<InlineTitleEditor *>();
    ASSERT_TRUE(field);
    // Work on the manual scheduler runs only when asked, so it is run before waiting for the field
    // to get the focus.
    scheduler.runDue();
    ASSERT_TRUE(processEventsUntil([&] { return field && field->hasFocus(); }));
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Renamed"));

    QScrollBar *bar = view->scrollArea().verticalScrollBar();
    bar->setValue(bar->maximum()); // hides the card, and the field's focus loss commits
    // The render in the middle of the scroll must not pull the bar back, and the focus must land
    // on the grid when the field goes.
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(view->hasFocus());
    EXPECT_GE(renders, 1);
    // Hiding the card, losing the focus and rendering again could each commit the title; exactly
    // one rename may reach the library.
    EXPECT_EQ(library->calls.filter(QStringLiteral("rename ")).size(), 1);
    EXPECT_EQ(store->noteByID(cardID(0))->title, u"Renamed");
    EXPECT_EQ(view->inputs().items[0].title, u"Renamed");

    // One shown card per note within a screen of the viewport, each the one the grid hands out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(renamed);
    const int screen = view->scrollArea().viewport()->height();
    // The viewport with one more screen above and one below, in content coordinates.
    const QRect near(0, bar->value() - screen, view->scrollArea().widget()->width(), 3 * screen);
    // Searches the widget tree rather than asking the grid, so a leftover card the grid no longer
    // knows about is found too.
    const QList<LibraryNoteCard *> cards = view->findChildren<LibraryNoteCard *>();
    QSet<QUuid> shown;
    for (LibraryNoteCard *card : cards) {
        SCOPED_TRACE(card->inputs().item.title.toStdString());
        EXPECT_EQ(view->card(card->noteID()), card);
        EXPECT_TRUE(card->isVisibleTo(view.get()));
        EXPECT_TRUE(near.intersects(card->geometry()));
        shown.insert(card->noteID());
    }
    // The set drops duplicates, so equal sizes mean that no note has two cards.
    EXPECT_EQ(shown.size(), cards.size());
    EXPECT_TRUE(shown.contains(cardID(79)));
}

TEST_F(CardsViewTest, ABandHeldPastTheBottomKeepsTheRowsItScrolledPast)
{
    showCards(80);
    QWidget *content = view->scrollArea().widget();
    QScrollBar *bar = view->scrollArea().verticalScrollBar();
    const int screen = view->scrollArea().viewport()->height();
    // From the gutter right of the first card into the second column, then below the grid.
    const QRect first = view->card(cardID(0))->geometry();
    // The gap between columns is 20 wide, so 10 past the card's edge is empty space, where a press
    // starts a band instead of acting on a card.
    const QPoint start(first.right() + 10, first.top() + 40);
    cardsViewSendMouse(content, QEvent::MouseButtonPress, start);
    cardsViewSendMouse(content, QEvent::MouseMove, start + QPoint(60, 20));
    ASSERT_TRUE(selection.contains(cardID(1)));
    // The grid is not scrolled yet, so content and viewport coordinates agree and this point lies
    // 150 below the visible part. Holding it there makes the grid scroll.
    cardsViewSendMouse(content, QEvent::MouseMove, QPoint(start.x() + 60, screen + 150));
    // Each scroll frame moves by the time its clock says has passed: the test's clock moves a
    // frame's worth each wait, so a busy machine's fewer frames still get there.
    ASSERT_TRUE(processEventsUntil([&] {
        scheduler.advanceSeconds(1.0 / 60);
        // After two screens the first row is more than a screen above the viewport, beyond the
        // range in which cards are kept, so the band has to go by the slots.
        return bar->value() >= 2 * screen;
    }));

    EXPECT_TRUE(selection.contains(cardID(1)));
    EXPECT_TRUE(selection.contains(cardID(5)));
    // The band starts to the right of the first column, so card 0 stays out however far it
    // reaches.
    EXPECT_FALSE(selection.contains(cardID(0)));
    // Released at the starting point, where a band measured afresh would be empty; the selection
    // must stay as the last move and scroll left it.
    cardsViewSendMouse(content, QEvent::MouseButtonRelease, start);
    EXPECT_TRUE(selection.contains(cardID(1)));
}

TEST_F(CardsViewTest, ArrowRevealsTheAnchorsRowAndANewSearchScrollsToTheTop)
{
    showCards(80);
    QScrollBar *bar = view->scrollArea().verticalScrollBar();
    const int visibleHeight = view->scrollArea().viewport()->height();
    // Card 52 is the first of its row (52 / 4 = 13), so Right stays in that row and only the
    // scrolling is tested.
    selectCards({52}, 52); // row 13
    QTest::keyClick(view.get(), Qt::Key_Right);
    ASSERT_EQ(selection.anchor(), cardID(53));
    scheduler.advanceSeconds(0.25);
    // Scrolls just far enough to show the row's bottom edge: 13 rows of 244, the margin of 22, the
    // chrome of 52 and the card's 224 make 3470, less the viewport height.
    EXPECT_EQ(bar->value(), 13 * 244 + 22 + int(chromeInset) + 224 - visibleHeight);

    // Back to the first row: its top right below the chrome.
    selectCards({4}, 4);
    QTest::keyClick(view.get(), Qt::Key_Up);
    scheduler.advanceSeconds(0.25);
    // The first row starts at 52 + 22 = 74 in the content, so a scroll of 22 leaves it at 52, the
    // chrome's lower edge.
    EXPECT_EQ(bar->value(), 22);

    bar->setValue(900);
    LibraryCardsView::Inputs searching = view->inputs();
    searching.searchQuery = QStringLiteral("milk");
    view->setInputs(searching);
    // No time is advanced here: a new search jumps to the top without an animation.
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(CardsViewTest, RightClickSelectsAnUnselectedCardAloneAndTheMenuActsOnTheSelection)
{
    showCards(8);
    selectCards({1, 3, 5}, 1);
    cardsViewRightClick(view->card(cardID(3)));
    // Card 3 is already selected, so the right click keeps all three, and the menu gets them in
    // grid order.
    EXPECT_EQ(selection.selection().size(), 3);
    cardsViewRightClick(view->card(cardID(6)));
    // Card 6 was not selected, so it replaces the selection and becomes the anchor before the menu
    // is filled.
    EXPECT_EQ(selection.state(), (LibrarySelectionState{{cardID(6)}, cardID(6)}));
    EXPECT_EQ(menuTargets, (QList<QList<QUuid>>{cardIDs({1, 3, 5}), cardIDs({6})}));
}

TEST_F(CardsViewTest, AccessibilityOffersOpenMovesAndRowActions)
{
    LibraryCardsView::Inputs reorderable;
    reorderable.canReorder = true;
    showCards(3, reorderable);
    // Open and the two moves come from the grid, while Show Info comes from the fixture's
    // noteActions closure.
    EXPECT_EQ(cardsViewActionNames(view->card(cardID(0))),
              (QStringList{QStringLiteral("Open"), QStringLiteral("Move Up"),
                           QStringLiteral("Move Down"), QStringLiteral("Show Info")}));

    // A move carries just the card itself and names its neighbour as the target: Move Up on card 2
    // targets card 1, and so does Move Down on card 0. The fixture does not apply moves, so the
    // indices stay valid for all four calls.
    cardsViewDoAction(view->card(cardID(2)), QStringLiteral("Move Up"));
    cardsViewDoAction(view->card(cardID(0)), QStringLiteral("Move Down"));
    cardsViewDoAction(view->card(cardID(0)), QStringLiteral("Move Up"));   // first: nothing
    cardsViewDoAction(view->card(cardID(2)), QStringLiteral("Move Down")); // last: nothing
    EXPECT_EQ(moves, (QList<Move>{{cardIDs({2}), cardID(2), cardID(1)},
                                  {cardIDs({0}), cardID(0), cardID(1)}}));

    selectCards({2, 0}, 2);
    // Open on a selected card opens the whole selection, 0 and 2; on card 1, outside the
    // selection, it opens that card alone and leaves the rest.
    cardsViewDoAction(view->card(cardID(2)), QStringLiteral("Open"));
    cardsViewDoAction(view->card(cardID(1)), QStringLiteral("Open"));
    EXPECT_EQ(opened, (QList<QList<QUuid>>{cardIDs({0, 2}), cardIDs({1})}));

    LibraryCardsView::Inputs searching = view->inputs();
    searching.canReorder = false;
    view->setInputs(searching);
    // With reordering off the action is still listed but does nothing, so the count of moves stays
    // at 2.
    EXPECT_TRUE(cardsViewActionNames(view->card(cardID(2))).contains(QStringLiteral("Move Up")));
    cardsViewDoAction(view->card(cardID(2)), QStringLiteral("Move Up"));
    EXPECT_EQ(moves.size(), 2);
}

TEST_F(CardsViewTest, AClickOnEmptySpaceClearsTheSelectionAndAnchor)
{
    showCards(2);
    selectCards({0, 1}, 1);
    QWidget *content = view->scrollArea().widget();
    QTest::mouseClick(content, Qt::LeftButton, {}, QPoint(600, 500)); // below the only row
    EXPECT_EQ(selection.state(), LibrarySelectionState());

    selectCards({0}, 0);
    const QPoint onCard = view->card(cardID(0))->geometry().center();
    // Sent to the content widget although the point lies on a card, so the grid has to check the
    // position itself before it clears anything.
    QTest::mouseClick(content, Qt::LeftButton, {}, onCard);
    EXPECT_EQ(selection.selection().size(), 1);
}

TEST_F(CardsViewTest, AScrollingSectionKeepsTheColumnsOfTheWholeWidth)
{
    // 580 holds two columns; a scroll bar beside the cards would leave room for one.
    view->resize(580, 400);
    showCards(20);
    QScrollBar *scroller = view->findChild<QScrollArea *>()->verticalScrollBar();
    // Without something to scroll, the column check below would prove nothing.
    ASSERT_GT(scroller->maximum(), 0);
    const QRect first = view->card(cardID(0))->geometry();
    const QRect second = view->card(cardID(1))->geometry();
    EXPECT_EQ(first.top(), second.top());
    EXPECT_GT(second.left(), first.right());
}

TEST_F(CardsViewTest, APlainClickCollapseWaitingOutALiveResizeOrNewCardsKeepsTheSelection)
{
    // Pressing a card of a larger selection could start a drag of all of it, so narrowing to that
    // card waits. Either of these events during the wait must cancel it. Showing 4 cards keeps 0,
    // 1 and 2, so the selection does not survive merely because of which cards went.
    const std::function<void()> interruptions[] = {
        [this] { view->setLiveResizing(true); },
        [this] { showCards(4); },
    };
    for (const auto &interrupt : interruptions) {
        // Ends the live resize the previous round may have left on.
        view->setLiveResizing(false);
        showCards(6);
        selectCards({0, 1, 2}, 0);
        QTest::mouseClick(view->card(cardID(1)), Qt::LeftButton, {}, QPoint(120, 120));
        interrupt();
        // Two seconds outlast the wait, as the uninterrupted click at the end shows, so a
        // narrowing still pending would have happened by now.
        scheduler.advanceSeconds(2);
        EXPECT_EQ(selection.selection().size(), 3);
    }
    // Left alone, the same click narrows the selection to the card.
    view->setLiveResizing(false);
    showCards(6);
    selectCards({0, 1, 2}, 0);
    QTest::mouseClick(view->card(cardID(1)), Qt::LeftButton, {}, QPoint(120, 120));
    scheduler.advanceSeconds(2);
    EXPECT_EQ(selection.selection(), QSet<QUuid>{cardID(1)});
}

TEST_F(CardsViewTest, LiveResizeDropsTheSlotsAndSuppressesEffectsUntilItEnds)
{
    showCards(6);
    ASSERT_FALSE(drag.cardFrames().isEmpty());
    view->setLiveResizing(true);
    // Slots measured before the resize would soon be wrong, so they are dropped at its start, and
    // the new width must not bring them back while it lasts.
    EXPECT_TRUE(drag.cardFrames().isEmpty());
    view->resize(700, 600);
    EXPECT_TRUE(drag.cardFrames().isEmpty());
    EXPECT_TRUE(view->card(cardID(0))->inputs().suppressInteractionEffects);

    view->setLiveResizing(false);
    // All six slots return as soon as the resize ends, with no time advanced.
    EXPECT_EQ(drag.cardFrames().size(), 6);
    EXPECT_FALSE(view->card(cardID(0))->inputs().suppressInteractionEffects);
}

TEST_F(CardsViewTest, CarriedCardsShowNothingAndTheOthersSlideOpenTheGap)
{
    LibraryCardsView::Inputs reorderable;
    reorderable.canReorder = true;
    showCards(6, reorderable);
    const auto concealed = [this](int index) { return view->card(cardID(index))->isConcealed(); };
    selectCards({1, 2}, 1);
    // Card 1 is the one under the pointer, but both carried cards have to vanish from the grid.
    drag.beginDrag(cardID(1), cardIDs({1, 2}));
    EXPECT_TRUE(concealed(1));
    EXPECT_TRUE(concealed(2));
    EXPECT_FALSE(concealed(3));

    drag.hoverCard(cardID(4));
    // Taken as a copy before time moves on. The offsets tell how far each card slides from its
    // slot; the slots themselves do not move.
    const QHash<QUuid, Size> offsets = drag.accordion().cellOffsets();
    // An empty hash would let the loop below pass without checking a card.
    ASSERT_FALSE(offsets.isEmpty());
    scheduler.advanceSeconds(1);
    for (auto it = offsets.cbegin(); it != offsets.cend(); ++it) {
        const Rect slot = drag.cardFrames().value(it.key());
        // The grid is its own window here, so this position is in the same coordinates as the
        // slots. Widgets sit on whole pixels, hence the tolerance of 1.
        const QPoint at = view->card(it.key())->mapTo(view->window(), QPoint(0, 0));
        EXPECT_NEAR(at.x(), slot.x() + it->width, 1);
        EXPECT_NEAR(at.y(), slot.y() + it->height, 1);
    }

    // A selected card wears its lift while concealed and keeps it afterwards.
    selectCards({1}, 1);
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(concealed(1));
    drag.endDrag();
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(concealed(1));
    EXPECT_GT(view->card(cardID(1))->liftAmount(), 0);
    // Painting the lifted card once checks that it still renders after having been concealed.
    EXPECT_FALSE(view->card(cardID(1))->grab().isNull());
    const Rect slot3 = drag.cardFrames().value(cardID(3));
    // Card 3 is back on its slot, rounded to whole pixels, with nothing left of the slide.
    EXPECT_EQ(view->card(cardID(3))->mapTo(view->window(), QPoint(0, 0)),
              QPoint(qRound(slot3.x()), qRound(slot3.y())));
}

TEST_F(CardsViewTest, CardsGetTheGridsInputsAndTheJustDroppedCardStaysHovered)
{
    LibraryCardsView::Inputs inputs;
    inputs.searchQuery = QStringLiteral("plan");
    inputs.selectMode = true;
    inputs.badgesOnLeft = true;
    inputs.showReminderCaption = true;
    showCards(3, inputs);
    selectCards({1}, 1);
    // Set after the cards were made, so the grid has to pass the change on to a card already
    // showing.
    drag.setJustDroppedId(cardID(2));

    const LibraryNoteCardInputs &card1 = view->card(cardID(1))->inputs();
    EXPECT_TRUE(card1.isSelected);
    EXPECT_EQ(card1.searchQuery, u"plan");
    EXPECT_TRUE(card1.selectMode && card1.badgesOnLeft && card1.showReminderCaption);
    EXPECT_FALSE(card1.forceHovered);
    EXPECT_TRUE(view->card(cardID(2))->inputs().forceHovered);
    EXPECT_FALSE(view->card(cardID(0))->inputs().isSelected);

    const auto mark = [this](int index) {
        return view->card(cardID(index))->findChild<GridCardCheckmark *>();
    };
    // Both cards own a checkmark, selected or not; the null check keeps the next lines from
    // reading through a missing one.
    ASSERT_TRUE(mark(1) && mark(0));
    EXPECT_TRUE(mark(1)->isVisibleTo(view.get()) && mark(1)->isSelected());
    EXPECT_TRUE(mark(0)->isVisibleTo(view.get()) && !mark(0)->isSelected());
    // showCards() filled its own copy with items, so the local inputs still have none. Reading
    // them back changes the mode without emptying the grid.
    inputs = view->inputs();
    inputs.selectMode = false;
    view->setInputs(inputs);
    EXPECT_FALSE(mark(1)->isVisibleTo(view.get()));
}

TEST_F(CardsViewTest, ANewOrderSlidesTheCardsToTheirSlotsOrJumpsWithReduceMotion)
{
    showCards(3);
    const auto place = [this](int index) {
        return view->card(cardID(index))->pos();
    };
    const QPoint firstSlot = place(0);
    const QPoint lastSlot = place(2);

    // Reversing three cards swaps the first and last slots. The first round sends card 0 to the
    // last slot, the second brings it back, this time without motion.
    for (const bool reduceMotion : {false, true}) {
        AccessibilitySettings::setReduceMotion(reduceMotion);
        LibraryCardsView::Inputs reversed = view->inputs();
        std::ranges::reverse(reversed.items);
        const QPoint before = place(0);
        view->setInputs(reversed);
        // Worked out from where the card stood, so the same check serves both directions.
        const QPoint target = before == firstSlot ? lastSlot : firstSlot;
        if (!reduceMotion) {
            EXPECT_EQ(place(0), before); // the slide starts where the card stood
            scheduler.advanceSeconds(1);
        }
        // With reduced motion no time has passed since setInputs(), so the card must already be on
        // its slot.
        EXPECT_EQ(place(0), target) << "reduce motion " << reduceMotion;
    }
    // The setting is static and would otherwise carry over into later tests.
    AccessibilitySettings::setReduceMotion(false);
}

TEST_F(CardsViewTest, AppearingLeavesFocusInATextFieldBeingEditedAndTakesItOtherwise)
{
    struct Case
    {
        const char *name;
        // Makes the widget as a child of the given window, which then owns it and destroys it at
        // the end of each round.
        std::function<QWidget *(QWidget &window)> focused;
        bool gridTakesFocus;
    };
    const Case cases[] = {
        {"a line edit", [](QWidget &window) { return new QLineEdit(&window); }, false},
        {"a text edit", [](QWidget &window) { return new QTextEdit(&window); }, false},
        {"a plain text edit", [](QWidget &window) { return new QPlainTextEdit(&window); }, false},
        {"a button", [](QWidget &window) { return new QPushButton(&window); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Hiding and showing again makes the grid appear anew, which is what queues its focus work
        // each round.
        view->hide();
        QWidget other;
        QWidget *focused = c.focused(other);
        other.show();
        view->show();

        // When the grid's appearance work runs, another window is the active one, with the
        // focus in `focused`.
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        focused->setFocus();
        ASSERT_TRUE(focused->hasFocus());
        // Takes away any focus the grid kept from an earlier round, so the check below sees only
        // what the queued work does.
        view->clearFocus();
        scheduler.runDue();
        // The first check asks which widget holds the focus within the grid's own window, the
        // second which one has the keyboard. Even when the grid takes the former, the active
        // window's widget keeps the latter.
        EXPECT_EQ(view->focusWidget() == view.get(), c.gridTakesFocus);
        EXPECT_EQ(QApplication::focusWidget(), focused);
    }
}
