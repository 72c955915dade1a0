/*
 * Drives shortcut cards through their hosting in a note text view: insertion, the limits on a
 * resize, mouse drags, quiet updates and removal. The tests read the outcome from the slot's
 * stored records, the card's frame and the name of the undo step. endUndoStep() closes the open
 * step, so it comes before a step name is read, and after cards are seeded with reload() so that
 * the next gesture is undone by itself.
 */
#include "PlainCardFixture.h"
#include "editor/floating/FloatingObjectInserter.h"
#include "editor/textview/reach/TextViewObjectInserter.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/references/shortcuts/FloatingShortcutView.h"
#include "objects/references/shortcuts/ShortcutHosting.h"

#include <QtWidgets/QMenu>

namespace {

using ShortcutFixture = PlainCardFixture<ShortcutHosting>;

// Leaves the width and height unset, so the card takes the default body of 208 × 52. The fresh id
// keeps two cards in one slot apart.
FloatingShortcut shortcutAt(double x, double y)
{
    FloatingShortcut shortcut;
    shortcut.id = QUuid::createUuid();
    shortcut.x = x;
    shortcut.y = y;
    return shortcut;
}

} // namespace

TEST(ShortcutHostingTest, ANewCardIsUnboundAndOfTheDefaultSize)
{
    ShortcutFixture f;
    const QUuid id = *objectInserter(*f.view).insertFloatingShortcut();
    const FloatingShortcut &made = f.slot.records().first();
    EXPECT_EQ(made.id, id);
    EXPECT_TRUE(made.shortcutID.isEmpty());
    EXPECT_TRUE(made.name.isEmpty());
    EXPECT_EQ(made.widthPoints, std::nullopt);
    EXPECT_EQ(made.addedAt, f.scheduler.clock().now());
    const Rect frame = f.slot.view(id)->frame();
    EXPECT_EQ(frame.size, (Size{220, 64})) << "a body of 208 × 52";
    // The record's x and y name the body's corner. The frame adds 6 points on each side, which
    // makes 208 × 52 into 220 × 64 and puts its origin 6 up and left.
    EXPECT_EQ(frame.origin, (Point{made.x - 6, made.y - 6}));
    EXPECT_EQ(f.slot.selectedID(), id);
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Insert Shortcut"));

    f.setLayoutWidth(60);
    // The 12 is the two margins of 6. The body of 78 is below the 120 that a resize keeps to.
    EXPECT_EQ(f.hosting.frameFor(made).width(), 78 + 12) << "no floor in a narrow note";
}

TEST(ShortcutHostingTest, TheResizeKeepsTheBodyInTheBandAndAtLeast120By44)
{
    ShortcutFixture f;
    f.setLayoutWidth(400);
    const auto band = FloatingObjectsShared::contentBand(*f.view);
    const Rect current{100, 100, 220, 64};

    // The proposal ends at 1000, so the width is cut while the left edge stays at 100.
    const Rect right = f.hosting.constrainedResizeFrame({100, 100, 900, 64}, current);
    EXPECT_EQ(right.maxX() - 6, band.maxX) << "the right edge stops at the band";
    EXPECT_EQ(right.minX(), 100);

    // The proposal runs from 250 to 320, the current right edge, so this is a drag of the left
    // edge. Its 70 is under 132, and the left edge goes back to 320 - 132 = 188.
    const Rect left = f.hosting.constrainedResizeFrame({250, 100, 70, 64}, current);
    EXPECT_EQ(left.width(), 120 + 12);
    EXPECT_EQ(left.maxX(), current.maxX()) << "the right edge stays";

    const Rect up = f.hosting.constrainedResizeFrame({100, -500, 220, 20}, current);
    EXPECT_EQ(up.minY(), band.minY - 6);
    EXPECT_GE(up.height(), 56);
}

TEST(ShortcutHostingTest, ResizeAndMoveCommitAsNamedSteps)
{
    ShortcutFixture f;
    const FloatingShortcut card = shortcutAt(40, 40);
    f.slot.reload({card});
    f.endUndoStep();
    FloatingShortcutView *view = f.slot.view(card.id);
    // Handles take presses only on a selected card.
    f.hosting.select(card.id);
    // Two points inside the body's lower right corner, where the press takes hold of the resize
    // handle.
    const QPoint corner(40 + 208 - 2, 40 + 52 - 2);
    QTest::mousePress(f.viewport(), Qt::LeftButton, {}, corner);
    QTest::mouseMove(f.viewport(), corner + QPoint(40, 30));
    EXPECT_TRUE(view->isResizing());
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, corner + QPoint(40, 30));
    // The drag of (40, 30) is added to the default body: 208 + 40 and 52 + 30.
    EXPECT_EQ(f.slot.records().first().widthPoints, 248);
    EXPECT_EQ(f.slot.records().first().heightPoints, 82);
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Resize Shortcut"));
    f.undo().undo();
    EXPECT_EQ(f.slot.records().first(), card) << "size and place come back together";
    EXPECT_EQ(view->frame().size, (Size{220, 64}));

    // A press well inside the body moves the card instead: 30 to the right takes x from 40 to 70.
    QTest::mousePress(f.viewport(), Qt::LeftButton, {}, QPoint(60, 60));
    QTest::mouseMove(f.viewport(), QPoint(90, 80));
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, QPoint(90, 80));
    EXPECT_EQ(f.slot.records().first().x, 70);
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Shortcut"));
}

TEST(ShortcutHostingTest, RemovalAndQuietNameUpdates)
{
    ShortcutFixture f;
    const FloatingShortcut a = shortcutAt(40, 40);
    const FloatingShortcut b = shortcutAt(40, 200);
    f.slot.reload({a, b});
    f.endUndoStep();
    FloatingShortcut renamed = a;
    renamed.name = QStringLiteral("Backup v2");
    // With false as the last argument the change leaves nothing to undo, although it is given a
    // step name.
    f.hosting.apply({renamed, b}, QStringLiteral("Update Name"), false);
    f.endUndoStep();
    EXPECT_FALSE(f.undo().canUndo());

    // Nothing is selected yet, so there is nothing to delete and the call returns false.
    EXPECT_FALSE(deleteSelectedFloatingObject(f.host()));
    f.hosting.select(b.id);
    // The menu removes the card it was made for, although the other card was the selected one.
    f.slot.view(a.id)->makeContextMenu()->actions().last()->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.slot.records(), QList<FloatingShortcut>{b});
    EXPECT_EQ(f.slot.selectedID(), std::nullopt);
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Remove Shortcut"));
    f.hosting.select(b.id);
    EXPECT_TRUE(deleteSelectedFloatingObject(f.host()));
    EXPECT_TRUE(f.slot.records().isEmpty());
}
