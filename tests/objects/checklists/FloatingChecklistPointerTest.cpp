#include "FloatingChecklistFixture.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "platform/input/CursorStack.h"

#include <gtest/gtest.h>

namespace {

using ChecklistPanelPointerTest = ChecklistPanelFixture;
using Kind = FloatingChecklistView::HitTarget::Kind;

// A point of a row's text column and one of the panel's plain background.
QPointF textPoint(const ChecklistPanelItemLayout &row)
{
    return {row.textRect.minX() + 4, row.textRect.midY()};
}

QPointF backgroundPoint(const FloatingChecklistView &panel)
{
    return {panel.bodyWidth() - 4, ChecklistPanelFixture::row(panel, 0).rowRect.midY()};
}

} // namespace

TEST_F(ChecklistPanelPointerTest, AnArmedClickNeedsALongerDragToMoveThePanel)
{
    FloatingChecklistView &panel = load(checklistOf({u"a"_qs}));
    const ChecklistPanelItemLayout first = row(panel, 0);
    const Rect start = panel.frame();

    drag(panel, textPoint(first), {9, 0});
    EXPECT_EQ(panel.frame(), start) << "9 points keep a pending click";
    EXPECT_TRUE(panel.isEditingItemText(first.itemID)) << "the release ran the click";
    panel.commitAllEditing();

    drag(panel, textPoint(first), {11, 0});
    EXPECT_EQ(panel.frame().minX(), start.minX() + 11);
    EXPECT_FALSE(panel.isEditingItemText(first.itemID)) << "a drag drops the click";
    EXPECT_EQ(hosting.slot().selectedID(), panel.record().id) << "a drag selects";

    drag(panel, backgroundPoint(panel), {5, 0});
    EXPECT_EQ(panel.frame().minX(), start.minX() + 16) << "nothing armed: 5 points move";
    EXPECT_EQ(stored(panel.record().id).x, start.minX() + 16);
    EXPECT_EQ(CursorStack::pushCount(), 0) << "the closed hand went with the release";
}

TEST_F(ChecklistPanelPointerTest, AMoveAndAResizeAreOneStepEach)
{
    FloatingChecklist checklist = checklistOf({u"a"_qs, u"b"_qs});
    checklist.rowDensity = 0.6;
    FloatingChecklistView &panel = load(checklist);
    ASSERT_GE(view->floatingLayoutWidth(), 500);

    drag(panel, backgroundPoint(panel), {30, 20});
    endHostingUndoStep();
    EXPECT_EQ(panel.record().x, 70);
    EXPECT_EQ(panel.record().y, 80);
    EXPECT_EQ(undo().stepCount(), 1);
    EXPECT_EQ(undo().undoActionName(), u"Move Checklist"_qs);
    undo().undo();
    EXPECT_EQ(panel.frame().minX(), 40);
    EXPECT_EQ(stored(checklist.id).y, 60);

    hosting.select(checklist.id);
    const Rect before = panel.frame();
    const Rect body = panel.bodyRectInPanel();
    drag(panel, {body.maxX(), body.maxY()}, {100, 100});
    endHostingUndoStep();
    EXPECT_EQ(panel.record().width, 380);
    EXPECT_DOUBLE_EQ(panel.record().rowDensity, 0.95);
    EXPECT_EQ(panel.frame().minX(), before.minX()) << "the top-left corner stays";
    EXPECT_EQ(panel.frame().minY(), before.minY());
    EXPECT_GT(panel.frame().height(), before.height()) << "denser rows grow the panel";
    EXPECT_EQ(undo().undoActionName(), u"Resize Checklist"_qs);
    EXPECT_EQ(stored(checklist.id).width, 380);
    undo().undo();
    EXPECT_EQ(panel.record().width, 280);
    EXPECT_DOUBLE_EQ(panel.record().rowDensity, 0.6);

    drag(panel, {0, 0}, {300, 300});
    EXPECT_EQ(panel.record().width, 220) << "nw kept from passing its minimum";
    EXPECT_EQ(panel.frame().maxX(), before.maxX()) << "the bottom-right corner stays";
}

TEST_F(ChecklistPanelPointerTest, EveryPointHasOneTargetAndACursor)
{
    FloatingChecklist checklist = checklistOf({u"a"_qs});
    checklist.items.append(trackingItem(u"p"_qs, ChecklistProgressType::goalCount, 0, 4));
    FloatingChecklistView &panel = load(checklist);
    const ChecklistPanelItemLayout plain = row(panel, 0);
    const ChecklistPanelItemLayout progress = row(panel, 1);

    EXPECT_EQ(panel.hitTargetAt(centre(plain.boxRect)).kind, Kind::box);
    EXPECT_EQ(panel.hitTargetAt(textPoint(plain)).kind, Kind::text);
    EXPECT_EQ(panel.hitTargetAt(centre(*progress.minusButtonRect)).kind, Kind::minusButton);
    EXPECT_EQ(panel.hitTargetAt(centre(*progress.plusButtonRect)).kind, Kind::plusButton);
    EXPECT_EQ(panel.hitTargetAt(centre(progress.itemMenuButtonRect)).kind, Kind::itemMenuButton);
    EXPECT_EQ(
        panel.hitTargetAt({progress.minusButtonRect->minX() - 1, progress.rowRect.midY()}).kind,
        Kind::minusButton)
        << "a grown button";
    EXPECT_NE(
        panel.hitTargetAt({progress.minusButtonRect->minX() - 2, progress.rowRect.midY()}).kind,
        Kind::text)
        << "the text keeps 2 points from the steppers";
    EXPECT_EQ(panel.hitTargetAt({plain.itemMenuButtonRect.minX() - 4.5, plain.rowRect.midY()}).kind,
              Kind::text)
        << "without steppers the text reaches to the menu button's gap";
    EXPECT_EQ(panel.hitTargetAt(centre(panel.layout().footerRect)).kind, Kind::footer);
    EXPECT_EQ(panel.hitTargetAt(centre(*panel.layout().menuButtonRect)).kind, Kind::menuButton);

    const QPointF outside{-5, -5};
    EXPECT_EQ(panel.hitTest(toWidget(panel, outside)), nullptr) << "unselected, the handle waits";
    hosting.select(checklist.id);
    EXPECT_EQ(panel.hitTargetAt(outside).kind, Kind::corner);
    EXPECT_EQ(panel.hitTargetAt(outside).corner, Corner::nw);
    EXPECT_EQ(panel.hitTest(toWidget(panel, outside)), &panel);
    EXPECT_EQ(panel.cursorAt(outside), Qt::SizeFDiagCursor);

    EXPECT_EQ(panel.cursorAt(centre(plain.boxRect)), Qt::PointingHandCursor);
    EXPECT_EQ(panel.cursorAt(textPoint(plain)), Qt::ArrowCursor) << "text at rest";
    EXPECT_EQ(panel.cursorAt({panel.frame().width() + 6, 30}), Qt::ArrowCursor);
    EXPECT_EQ(panel.cursorAt({panel.frame().width() + 9, 30}), std::nullopt);
    panel.beginEditingItem(plain.itemID, std::nullopt);
    EXPECT_EQ(panel.cursorAt(textPoint(plain)), Qt::IBeamCursor);
}

TEST_F(ChecklistPanelPointerTest, ClicksCompleteTheirArmedActions)
{
    FloatingChecklist checklist = checklistOf({u"a"_qs});
    checklist.caption = u"note"_qs;
    FloatingChecklistView &panel = load(checklist);
    const ChecklistPanelItemLayout first = row(panel, 0);

    click(panel, centre(first.boxRect));
    EXPECT_TRUE(panel.record().items[0].isChecked);
    EXPECT_FALSE(hosting.slot().selectedID()) << "a click on a box selects nothing";

    click(panel, centre(panel.layout().footerRect));
    ASSERT_EQ(panel.record().items.size(), 2);
    EXPECT_TRUE(panel.isEditingItemText(panel.record().items[1].id)) << "the new row takes typing";
    panel.commitAllEditing();

    const QPointF caption = centre(panel.captionRect());
    click(panel, caption);
    EXPECT_FALSE(panel.isEditingCaption()) << "a single click on the caption arms nothing";
    mouse(QEvent::MouseButtonPress, inViewport(panel, caption), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, inViewport(panel, caption), Qt::NoButton);
    mouse(QEvent::MouseButtonDblClick, inViewport(panel, caption), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, inViewport(panel, caption), Qt::NoButton);
    EXPECT_TRUE(panel.isEditingCaption());
}

TEST_F(ChecklistPanelPointerTest, TheClickThatActivatesTheNotePressesNothing)
{
    FloatingChecklistView &panel = load(checklistOf({u"a"_qs}));
    const QPointF box = inViewport(panel, centre(row(panel, 0).boxRect));
    QApplication::setActiveWindow(nullptr);
    mouse(QEvent::MouseButtonPress, box, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, box, Qt::NoButton);
    EXPECT_FALSE(panel.record().items[0].isChecked);
    EXPECT_FALSE(hosting.slot().selectedID());
    QApplication::setActiveWindow(&area);
    mouse(QEvent::MouseButtonPress, box, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, box, Qt::NoButton);
    EXPECT_TRUE(panel.record().items[0].isChecked) << "the next click toggles";
}

TEST_F(ChecklistPanelPointerTest, HoveringRevealsTheRowControlsAndSpinsTheGear)
{
    FloatingChecklistView &panel = load(checklistOf({u"a"_qs, u"b"_qs}));
    const ChecklistPanelItemLayout first = row(panel, 0);
    hover(panel, textPoint(first));
    EXPECT_EQ(panel.hoveredItemID(), first.itemID);
    EXPECT_TRUE(panel.isTicking());
    scheduler.advanceSeconds(0.07);
    const double halfway = panel.controlsReveal(first.itemID);
    EXPECT_GT(halfway, 0.3);
    EXPECT_LT(halfway, 0.7);
    hover(panel, textPoint(row(panel, 1)));
    scheduler.advanceSeconds(1.0 / 60);
    EXPECT_LT(panel.controlsReveal(first.itemID), halfway) << "it falls back from where it was";
    scheduler.advanceSeconds(1);
    EXPECT_EQ(panel.controlsReveal(first.itemID), 0);
    EXPECT_EQ(panel.controlsReveal(row(panel, 1).itemID), 1);
    EXPECT_FALSE(panel.isTicking()) << "the frames stop once all settled";

    hover(panel, centre(*panel.layout().menuButtonRect));
    scheduler.advanceSeconds(1);
    EXPECT_DOUBLE_EQ(panel.gearAngle(), 26);
    hover(panel, centre(row(panel, 1).itemMenuButtonRect));
    scheduler.advanceSeconds(1);
    EXPECT_DOUBLE_EQ(panel.gearAngle(), 0);

    AccessibilitySettings::setReduceMotion(true);
    hover(panel, textPoint(first));
    EXPECT_EQ(panel.controlsReveal(first.itemID), 1) << "at once under Reduce Motion";
    EXPECT_FALSE(panel.isTicking());
}
