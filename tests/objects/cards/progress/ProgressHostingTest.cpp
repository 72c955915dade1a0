/*
 * Checks how progress cards are sized, inserted, edited and deleted through their hosting, from
 * the call or mouse event to the record, the view's frame and the undo step. Records carry the
 * bare card width, while frames add a margin of 6 on each side, so the expected numbers differ by
 * 12. Changes made in one turn are collected into a step, which is why endUndoStep comes before an
 * undo name is read.
 */
#include "PlainCardFixture.h"
#include "editor/floating/FloatingObjectInserter.h"
#include "editor/textview/reach/TextViewObjectInserter.h"
#include "objects/cards/progress/FloatingProgressView.h"
#include "objects/cards/progress/ProgressHosting.h"
#include "objects/hosting/host/FloatingHostReach.h"

#include <QtWidgets/QMenu>
#include <limits>

namespace {

using ProgressFixture = PlainCardFixture<ProgressHosting>;

// Each call makes a fresh id, so two results are never the same card, even at the same position.
FloatingProgress progressAt(double x, double y, double width = 280)
{
    FloatingProgress progress;
    progress.id = QUuid::createUuid();
    progress.x = x;
    progress.y = y;
    progress.width = width;
    return progress;
}

} // namespace

TEST(ProgressHostingTest, TheCardHasAFreeWidthAndAFixedHeight)
{
    ProgressFixture f;
    f.setLayoutWidth(1400);
    const struct
    {
        double width;
        double drawn;
    } cases[] = {
        {100, 176}, {5000, 1200}, {std::numeric_limits<double>::quiet_NaN(), 280}, {300, 300}};
    // The layout of 1400 leaves room for the widest card, so only the card's own limits act: 100
    // is raised to 176, 5000 is cut to 1200, and a width that is not a number falls back to 280.
    // The height of 134 is 122 plus the margins.
    for (const auto &c : cases) {
        const Rect frame = f.hosting.frameFor(progressAt(40, 40, c.width));
        EXPECT_EQ(frame.width(), c.drawn + 12) << c.width;
        EXPECT_EQ(frame.height(), 134) << c.width;
    }
    // In a narrow layout the card may go below its usual minimum of 176: the default 280 becomes
    // 168 here and 80 in a layout of 40.
    f.setLayoutWidth(150);
    EXPECT_EQ(f.hosting.frameFor(progressAt(40, 40)).width(), 168 + 12);
    f.setLayoutWidth(40);
    EXPECT_EQ(f.hosting.frameFor(progressAt(40, 40)).width(), 80 + 12);
}

TEST(ProgressHostingTest, InsertCopiesTheTemplateToAFreeSpot)
{
    ProgressFixture f;
    // The far-off position shows that the template's place is not taken over as it is, while its
    // title, target, unit and width are.
    FloatingProgress shape = progressAt(-5e9, 9e9, 320);
    shape.title = QStringLiteral("Pages");
    shape.target = 300;
    shape.unit = QStringLiteral("pp");
    const QUuid id = *objectInserter(*f.view).insertFloatingProgress(shape);
    ASSERT_EQ(f.slot.records().size(), 1);
    const FloatingProgress &made = f.slot.records().first();
    EXPECT_EQ(made.id, id);
    EXPECT_NE(id, shape.id);
    EXPECT_EQ(made.title, shape.title);
    EXPECT_EQ(made.target, 300);
    EXPECT_EQ(made.unit, shape.unit);
    EXPECT_EQ(made.width, 320);
    EXPECT_EQ(made.addedAt, f.scheduler.clock().now());
    EXPECT_EQ(f.slot.view(id)->frame().origin, (Point{made.x - 6, made.y - 6}));
    EXPECT_LE(std::abs(made.x), 1'000'000);
    EXPECT_EQ(f.slot.selectedID(), id);
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Insert Progress"));
}

TEST(ProgressHostingTest, EveryEditIsAStep)
{
    ProgressFixture f;
    const FloatingProgress card = progressAt(40, 40);
    f.slot.reload({card});
    FloatingProgress counted = card;
    counted.current = 7;
    f.hosting.update(counted, QStringLiteral("Set Amount"));
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Set Amount"));
    f.undo().undo();
    EXPECT_EQ(f.slot.records().first().current, 0);
    f.undo().redo();
    EXPECT_EQ(f.slot.records().first().current, 7);
    // This record has a new id that the slot does not hold, so the update must not add it as a
    // second card.
    f.hosting.update(progressAt(1, 1), QStringLiteral("Set Amount"));
    EXPECT_EQ(f.slot.records().size(), 1) << "an unknown card changes nothing";

    // The side handle of the selected card: only the width follows, within its limits.
    f.endUndoStep();
    f.hosting.select(card.id);
    FloatingProgressView *view = f.slot.view(card.id);
    // The right edge of the card at half its height: x is 40 + 280 and y is 40 + 122 / 2.
    const QPoint handle(40 + 280, 40 + 61);
    QTest::mousePress(f.viewport(), Qt::LeftButton, {}, handle);
    // Moving 200 to the left asks for a width of 80, which stops at 176; the 60 downwards must
    // leave the height alone.
    QTest::mouseMove(f.viewport(), handle + QPoint(-200, 60));
    EXPECT_TRUE(view->isResizing());
    EXPECT_EQ(view->frame().width(), 176 + 12);
    EXPECT_EQ(view->frame().height(), 134);
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, handle + QPoint(-200, 60));
    EXPECT_EQ(f.slot.records().first().width, 176);
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Resize Progress"));
}

TEST(ProgressHostingTest, BothDeletes)
{
    ProgressFixture f;
    const FloatingProgress a = progressAt(40, 40);
    const FloatingProgress b = progressAt(40, 300);
    f.slot.reload({a, b});
    EXPECT_FALSE(deleteSelectedFloatingObject(f.host()));
    f.hosting.select(b.id);
    // The menu belongs to card a while b is selected, so its action must delete a and not the
    // selection. The selection is cleared all the same, and b has to be selected again below.
    std::unique_ptr<QMenu> menu = f.slot.view(a.id)->makeSettingsMenu();
    QAction *remove = menu->actions().last();
    EXPECT_EQ(remove->text(), QStringLiteral("Delete Progress"));
    remove->trigger();
    EXPECT_EQ(f.slot.records(), QList<FloatingProgress>{b});
    EXPECT_EQ(f.slot.selectedID(), std::nullopt);
    f.hosting.select(b.id);
    EXPECT_TRUE(deleteSelectedFloatingObject(f.host()));
    EXPECT_TRUE(f.slot.records().isEmpty());
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Delete Progress"));
}
