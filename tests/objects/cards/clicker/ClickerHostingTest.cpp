/*
 * Tests the clicker kind as a note hosts it: the frame made from a record, inserting, dragging,
 * deleting and resizing. Records go in through `reload`, which leaves no undo step, or through the
 * inserter and the hosting; mouse events go to the viewport, and the results are read back from
 * the view, the records and the undo history. While a drag runs only the view changes, and the
 * release stores the record. `endUndoStep` closes the step before its name is read, which also
 * keeps it apart from the next one.
 */
#include "NoteTextViewDriver.h"
#include "PlainCardFixture.h"
#include "editor/floating/FloatingObjectInserter.h"
#include "editor/textview/reach/TextViewObjectInserter.h"
#include "objects/cards/clicker/ClickerHosting.h"
#include "objects/cards/clicker/FloatingClickerView.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/host/FloatingHostReach.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>
#include <cmath>
#include <limits>

namespace {

// The clicker kind as installed, with its slot under the name the tests read.
struct ClickerFixture : PlainCardFixture<ClickerHosting>
{
    FloatingClickerView *viewOf(const QUuid &id) const { return slot.view(id); }

    // Refers to the base fixture's slot, which exists before this member is set.
    TestKindSlot<FloatingClicker, FloatingClickerView> &clickers = slot;
};

FloatingClicker clickerAt(double x, double y, double scale = 1)
{
    FloatingClicker clicker;
    // Each call makes a new id, so a clicker made here is unknown to a slot until it is loaded.
    clicker.id = QUuid::createUuid();
    clicker.x = x;
    clicker.y = y;
    clicker.scale = scale;
    return clicker;
}

} // namespace

TEST(ClickerHostingTest, TheFrameHoldsTheScaleAndNarrowsWithTheNote)
{
    ClickerFixture f;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Scales are held between 0.75 and 3, and NaN counts as 1: 0.5 is drawn at 0.75, a frame of
    // 150 × 94.5.
    const struct
    {
        double scale;
        double drawn;
    } cases[] = {{0.5, 0.75}, {10, 3}, {nan, 1}, {2, 2}};
    // Wide enough for the largest body, 184 × 3 = 552, so the note's width does not narrow these
    // cases.
    f.setLayoutWidth(1000);
    for (const auto &c : cases) {
        const Rect frame = f.hosting.frameFor(clickerAt(40, 40, c.scale));
        EXPECT_DOUBLE_EQ(frame.width(), 184 * c.drawn + 12) << c.scale;
        EXPECT_DOUBLE_EQ(frame.height(), 110 * c.drawn + 12) << c.scale;
    }

    f.setLayoutWidth(100);
    ASSERT_EQ(layoutWidthOf(*f.view), 100);
    const Rect narrow = f.hosting.frameFor(clickerAt(40, 40));
    EXPECT_EQ(narrow.width(), 130) << "body 118: the layout width + 18";
    EXPECT_NEAR(narrow.height(), 82.54, 0.005) << "body 70.54: 110/184 of the width";
    f.setLayoutWidth(20);
    // 20 + 18 would give a body of 38, so the lower bound of 80 decides.
    EXPECT_EQ(f.hosting.frameFor(clickerAt(40, 40)).width(), 80 + 12) << "never below 80";
}

TEST(ClickerHostingTest, InsertPlacesSelectsAndUndoes)
{
    ClickerFixture f;
    const QUuid id = *objectInserter(*f.view).insertFloatingClicker();
    ASSERT_EQ(f.clickers.records().size(), 1);
    // Refers into the slot's list, so it is read only before the next insert changes that list.
    const FloatingClicker &made = f.clickers.records().first();
    EXPECT_EQ(made.id, id);
    EXPECT_EQ(made.count, 0);
    EXPECT_EQ(made.step, 1);
    EXPECT_EQ(made.scale, 1);
    EXPECT_EQ(made.goal, std::nullopt);
    EXPECT_TRUE(made.tapIncreases);
    EXPECT_EQ(made.addedAt, f.scheduler.clock().now());
    ASSERT_NE(f.viewOf(id), nullptr);
    EXPECT_EQ(f.viewOf(id)->frame().origin, (Point{made.x - 6, made.y - 6}));
    EXPECT_TRUE(f.viewOf(id)->isSelected());
    EXPECT_EQ(f.clickers.selectedID(), id);
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Insert Clicker"));

    const QUuid second = *objectInserter(*f.view).insertFloatingClicker();
    EXPECT_FALSE(f.viewOf(id)->frame().intersects(f.viewOf(second)->frame())) << "a free spot";
    f.undo().undo();
    f.undo().undo();
    EXPECT_TRUE(f.clickers.records().isEmpty());
}

TEST(ClickerHostingTest, ADragMovesTheCardLiveAndCommitsOnce)
{
    ClickerFixture f;
    const FloatingClicker card = clickerAt(40, 40);
    f.clickers.reload({card});
    f.endUndoStep();
    QWidget *viewport = textEditOf(*f.view).viewport();
    FloatingClickerView *view = f.viewOf(card.id);

    // A press and release in place: selected, nothing stored, no step.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(80, 80));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(80, 80));
    EXPECT_EQ(f.clickers.selectedID(), card.id);
    f.endUndoStep();
    EXPECT_FALSE(f.undo().canUndo());

    // A drag that comes back to where it started commits an equal list: no step either.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(80, 80));
    QTest::mouseMove(viewport, QPoint(120, 80));
    QTest::mouseMove(viewport, QPoint(80, 80));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(80, 80));
    f.endUndoStep();
    EXPECT_FALSE(f.undo().canUndo());

    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(80, 80));
    QTest::mouseMove(viewport, QPoint(110, 100));
    EXPECT_TRUE(view->isDragging());
    // The pointer went 30 right and 20 down, so the frame went from 34, 34 to 64, 54.
    EXPECT_EQ(view->frame().origin, (Point{64, 54}));
    // The list still has the card at 40, 40; applied in mid-drag it would pull the view back if
    // the slot did not leave a dragged view's frame alone.
    f.clickers.apply({card}, QStringLiteral("Change Count"));
    EXPECT_EQ(view->frame().origin, (Point{64, 54})) << "a dragged card is left alone";
    EXPECT_EQ(f.clickers.records().first().x, 40) << "nothing stored while dragging";
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(110, 100));
    EXPECT_EQ(f.clickers.records().first().x, 70);
    EXPECT_EQ(f.clickers.records().first().y, 60);
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Clicker"));

    // Far to the right the body stops 9 pt past the text column; upwards at the top limit.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(110, 100));
    QTest::mouseMove(viewport, QPoint(2000, -500));
    const auto band = FloatingObjectsShared::contentBand(*f.view);
    // The limits bound the body, hence the 6 pt taken off the frame's right edge and, below, added
    // to its top.
    EXPECT_EQ(view->frame().maxX() - 6, band.maxX);
    EXPECT_EQ(view->frame().minY() + 6, band.minY);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(2000, -500));
}

TEST(ClickerHostingTest, BothDeletesRemoveTheCardAsOneStep)
{
    ClickerFixture f;
    const FloatingClicker a = clickerAt(40, 40);
    const FloatingClicker b = clickerAt(40, 240);
    f.clickers.reload({a, b});

    EXPECT_FALSE(f.hosting.deleteSelected()) << "nothing selected";
    f.hosting.select(b.id);
    // The selected record leaves the list before the delete, which then has nothing to remove and
    // returns false.
    f.clickers.reload({a});
    EXPECT_FALSE(deleteSelectedFloatingObject(f.host())) << "its clicker is gone";

    f.clickers.reload({a, b});
    f.hosting.select(b.id);
    // The card's menu on the other card: the selection goes all the same.
    std::unique_ptr<QMenu> menu = f.viewOf(a.id)->buildSettingsMenu();
    EXPECT_EQ(menu->actions().last()->text(), QStringLiteral("Delete Clicker"));
    // Deletes the menu's own card, a, although b is the selected one.
    menu->actions().last()->trigger();
    f.endUndoStep();
    EXPECT_EQ(f.clickers.records(), QList<FloatingClicker>{b});
    EXPECT_EQ(f.clickers.selectedID(), std::nullopt);
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Remove Clicker"));

    f.hosting.select(b.id);
    EXPECT_TRUE(deleteSelectedFloatingObject(f.host()));
    EXPECT_TRUE(f.clickers.records().isEmpty());
    f.endUndoStep();
    f.undo().undo();
    EXPECT_EQ(f.clickers.records(), QList<FloatingClicker>{b});
    EXPECT_NE(f.viewOf(b.id), nullptr);
}

TEST(ClickerHostingTest, TheCornerScalesTheCardAndItsChangesAreNamedSteps)
{
    ClickerFixture f;
    const FloatingClicker card = clickerAt(40, 40);
    f.clickers.reload({card});
    f.endUndoStep();
    QWidget *viewport = textEditOf(*f.view).viewport();
    FloatingClickerView *view = f.viewOf(card.id);

    // A selected card's bottom-right handle sits on the body's corner: 40 + 184, 40 + 110.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(224, 150));
    QTest::mouseMove(viewport, QPoint(270, 150));
    EXPECT_TRUE(view->isResizing());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(270, 150));
    // Width gained along the diagonal for 46 across and 0 down: 46 / 1.357, about 33.9, so the
    // scale becomes about 1.18.
    const double grown = 46 / (1 + std::pow(110.0 / 184, 2));
    EXPECT_DOUBLE_EQ(f.clickers.records().first().scale, (184 + grown) / 184);
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Resize Clicker"));

    FloatingClicker counted = f.clickers.records().first();
    counted.count = 5;
    // The record to change is found by its id, so the copy keeps the id and alters only the count.
    f.hosting.update(counted, QStringLiteral("Change Count"));
    EXPECT_EQ(view->clicker().count, 5) << "the card shows the stored record";
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Change Count"));

    f.hosting.update(clickerAt(1, 1), QStringLiteral("Change Count"));
    EXPECT_EQ(f.clickers.records().size(), 1) << "an unknown clicker changes nothing";
}
