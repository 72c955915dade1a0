/*
 * Sends simulated mouse events to the view and checks what a press on a checklist does: a circle
 * toggles its row, row text opens an inline editor, the background selects, and the grip of a
 * selected checklist resizes it. A resize lives in a tracker that starts on the press, changes the
 * stored width while the mouse moves and ends on the release or when a poll finds the button up.
 * The active editor, the active tracker and the cursor stack are reached through static calls, so
 * the tests also check that they are cleared again.
 */
#include "InlineChecklistFixture.h"
#include "editor/inline/checklists/ChecklistInlineEditor.h"
#include "editor/inline/checklists/ChecklistResizeTracker.h"
#include "editor/inline/checklists/InlineChecklistHost.h"
#include "editor/textview/MirvoTextView.h"
#include "platform/input/CursorStack.h"
#include "platform/input/PointerButtons.h"

#include <gtest/gtest.h>

namespace {

// Lets a test decide whether the primary button counts as held, apart from the mouse events it
// sends. Lowering `pressed` without a release event imitates a release that got lost.
class HeldChecklistButton final : public PointerButtons
{
public:
    bool primaryButtonPressed() const override { return pressed; }
    bool pressed = true;
};

} // namespace

TEST(InlineChecklistPointerTest, ACircleTakesClicksUpTo4PointsOutside)
{
    // dx counts from the left edge of the circle: -3 is within the 4 points of margin and -5 is
    // beyond it. The cases at 4 lie inside the circle, so there the modifier alone decides.
    const struct
    {
        double dx;
        Qt::KeyboardModifiers modifiers;
        bool toggles;
    } cases[] = {
        {-3, Qt::NoModifier, true},    {-5, Qt::NoModifier, false},
        {4, Qt::KeypadModifier, true}, // not a reason to refuse, like Caps Lock
        {4, Qt::ShiftModifier, false}, {4, Qt::ControlModifier, false},
        {4, Qt::AltModifier, false},   {4, Qt::MetaModifier, false},
    };
    for (const auto &c : cases) {
        // A new fixture for each case, so a toggle from one does not carry over to the next.
        InlineChecklistFixture f({inlineChecklistOf({"one", "two"})});
        const QRectF circle = f.controller().cachedLayout(f.record().id)->rows[1].circleRect;
        f.click(f.circlePoint(1, QPointF(c.dx, circle.height() / 2)), c.modifiers);
        EXPECT_EQ(f.record().items[1].isChecked, c.toggles) << c.dx << " " << c.modifiers;
        EXPECT_FALSE(f.record().items[0].isChecked);
    }
}

TEST(InlineChecklistPointerTest, ClicksSelectAndClickingPlainTextClearsTheSelection)
{
    InlineChecklistFixture f({inlineChecklistOf({"one"})});
    const ChecklistController::Marker marker = f.marker(f.record().id);
    // 6 across and 4 down is still within the padding, clear of the circle even with its margin.
    const QPoint between = (marker.rect.topLeft() + QPointF(6, 4)).toPoint();
    EXPECT_EQ(f.controller().hitTest(between, marker).kind,
              ChecklistController::HitKind::Background);
    // The grip of an unselected checklist is only its background.
    const QPoint grip = (marker.rect.bottomRight() - QPointF(6, 6)).toPoint();
    EXPECT_NE(f.controller().hitTest(grip, marker).kind,
              ChecklistController::HitKind::ResizeHandle);
    f.click(between);
    EXPECT_EQ(f.controller().selectedID(), f.record().id);
    // The same point answers differently now only because the click has selected the checklist.
    EXPECT_EQ(f.controller().hitTest(grip, marker).kind,
              ChecklistController::HitKind::ResizeHandle);
    EXPECT_EQ(f.view->inlineChecklistHost().inlineChecklistCursor(grip), Qt::SizeHorCursor);
    EXPECT_EQ(f.view->inlineChecklistHost().inlineChecklistCursor(f.textPoint(0)), Qt::IBeamCursor);
    EXPECT_EQ(f.view->inlineChecklistHost().inlineChecklistCursor(between), Qt::ArrowCursor);

    f.click(characterPoint(*f.view, 1));
    EXPECT_EQ(f.controller().selectedID(), std::nullopt);
    // The click may fall on either half of the character, so the caret can end up before it or
    // after it.
    EXPECT_GE(f.view->selectedRange().location, 1) << "the click went on to the text";
    EXPECT_LE(f.view->selectedRange().location, 2);
    // Outside a checklist the host names no cursor, which is different from asking for an arrow.
    EXPECT_EQ(f.view->inlineChecklistHost().inlineChecklistCursor(characterPoint(*f.view, 1)),
              std::nullopt);
}

TEST(InlineChecklistPointerTest, AMarkerNeverLaidOutAnswersBackground)
{
    InlineChecklistFixture f({inlineChecklistOf({"one"})});
    ChecklistController::Marker marker = f.marker(f.record().id);
    // Swapping the records leaves `marker` with a rectangle from the old checklist.
    f.controller().setChecklists({});
    f.controller().setChecklists({inlineChecklistOf({"other"})});
    // f.record() is now the other checklist, so the marker names a record the controller knows but
    // has not laid out. The hit test has no rows to search and must cope with a null layout.
    marker.checklistID = f.record().id;
    EXPECT_EQ(f.controller().cachedLayout(marker.checklistID), nullptr);
    EXPECT_EQ(f.controller().hitTest(marker.rect.center(), marker).kind,
              ChecklistController::HitKind::Background);
}

TEST(InlineChecklistPointerTest, AClickOnTextOpensTheEditorAndADoubleClickDoesNot)
{
    InlineChecklistFixture f({inlineChecklistOf({"one", "two"})});
    // The second click of a double click: the first one's press has come and gone.
    QTest::mouseDClick(f.view->viewport(), Qt::LeftButton, {}, f.textPoint(1));
    EXPECT_EQ(ChecklistInlineEditor::active(), nullptr);
    // A single click on the same point does open the editor, so the double click above was not
    // refused because of its position.
    f.click(f.textPoint(1));
    ChecklistInlineEditor *editor = ChecklistInlineEditor::active();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->itemID(), f.record().items[1].id);
    EXPECT_EQ(editor->toPlainText(), "two");
    EXPECT_EQ(f.controller().editingItemID(), f.record().items[1].id);
    // Committing ends the active editor, so the pointer is not used after this.
    editor->commit();
    EXPECT_EQ(ChecklistInlineEditor::active(), nullptr);
    EXPECT_EQ(f.controller().editingItemID(), std::nullopt);
}

TEST(InlineChecklistPointerTest, AGripDragWidensWithinLimitsAsOneStep)
{
    InlineChecklist wide = inlineChecklistOf({"one"});
    // A fixed starting width makes the results below plain sums: 300 + 200 = 500, and 300 + 500 =
    // 800, which is cut to 720.
    wide.manualWidth = 300;
    InlineChecklistFixture f({wide});
    // The grip answers only on a selected checklist; without this the press would not start a
    // resize.
    f.controller().setSelectedID(f.record().id);
    const ChecklistController::Marker marker = f.marker(f.record().id);
    ASSERT_EQ(marker.rect.width(), 300);
    const QPoint grip = (marker.rect.bottomRight() - QPointF(6, 6)).toPoint();

    QTest::mousePress(f.view->viewport(), Qt::LeftButton, {}, grip);
    ASSERT_NE(ChecklistResizeTracker::active(), nullptr);
    f.dragTo(grip + QPoint(200, 0));
    EXPECT_EQ(f.record().manualWidth, 500);
    // The drag holds one pushed cursor. The count must be back at 0 after the release, or the
    // resize cursor would outlive the drag.
    EXPECT_EQ(CursorStack::pushCount(), 1);
    f.dragTo(grip + QPoint(500, 0));
    EXPECT_EQ(f.record().manualWidth, 720);
    QTest::mouseRelease(f.view->viewport(), Qt::LeftButton, {}, grip + QPoint(500, 0));
    endUndoStep();
    EXPECT_EQ(ChecklistResizeTracker::active(), nullptr);
    EXPECT_EQ(CursorStack::pushCount(), 0);
    // Both moves fall into one step, so undo returns to 300 and not to the 500 in between.
    EXPECT_EQ(f.history().stepCount(), 1);
    EXPECT_EQ(f.history().undoActionName(), "Resize Checklist");
    f.history().undo();
    EXPECT_EQ(f.record().manualWidth, 300);
    f.history().redo();
    EXPECT_EQ(f.record().manualWidth, 720);

    // Far to the left stops at 220.
    const ChecklistController::Marker widened = f.marker(f.record().id);
    // The checklist is wider now and its grip has moved, so the marker has to be fetched again.
    const QPoint wideGrip = (widened.rect.bottomRight() - QPointF(6, 6)).toPoint();
    QTest::mousePress(f.view->viewport(), Qt::LeftButton, {}, wideGrip);
    // 720 - 800 is negative, and the width stops at the minimum.
    f.dragTo(wideGrip - QPoint(800, 0));
    QTest::mouseRelease(f.view->viewport(), Qt::LeftButton, {}, wideGrip - QPoint(800, 0));
    EXPECT_EQ(f.record().manualWidth, 220);
}

TEST(InlineChecklistPointerTest, APressWithoutDragLeavesNoStep)
{
    InlineChecklist wide = inlineChecklistOf({"one"});
    wide.manualWidth = 300;
    InlineChecklistFixture f({wide});
    f.controller().setSelectedID(f.record().id);
    const ChecklistController::Marker marker = f.marker(f.record().id);
    const QPoint grip = (marker.rect.bottomRight() - QPointF(6, 6)).toPoint();
    // Press and release at one point: the tracker starts and ends without a change of width, so
    // there is nothing to undo.
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, grip);
    endUndoStep();
    EXPECT_EQ(ChecklistResizeTracker::active(), nullptr);
    EXPECT_EQ(f.history().stepCount(), 0);
    EXPECT_EQ(f.record().manualWidth, 300);
}

TEST(InlineChecklistPointerTest, ALostReleaseEndsTheDragAtTheNextPollOnce)
{
    InlineChecklistFixture f({inlineChecklistOf({"one"})});
    HeldChecklistButton button;
    // The view keeps this pointer to a local object and asks it whether the button is still held.
    f.view->pointerButtons = &button;
    f.controller().setSelectedID(f.record().id);
    const ChecklistController::Marker marker = f.marker(f.record().id);
    const QPoint grip = (marker.rect.bottomRight() - QPointF(6, 6)).toPoint();
    QTest::mousePress(f.view->viewport(), Qt::LeftButton, {}, grip);
    // The first step gives a checklist without a manual width the marker's width.
    f.dragTo(grip);
    EXPECT_EQ(f.record().manualWidth, marker.rect.width());
    // Long enough for a poll to run. While the button counts as held, the drag must survive it.
    f.scheduler.advanceSeconds(0.05);
    ASSERT_NE(ChecklistResizeTracker::active(), nullptr) << "the button is still down";
    button.pressed = false;
    // This poll finds the button up and ends the drag without any release event.
    f.scheduler.advanceSeconds(0.05);
    EXPECT_EQ(ChecklistResizeTracker::active(), nullptr);
    // The release that arrives late finds nothing left to do.
    QTest::mouseRelease(f.view->viewport(), Qt::LeftButton, {}, grip);
    endUndoStep();
    EXPECT_EQ(f.history().stepCount(), 1);
    // One poll and one late release must not pop the cursor twice or add a second step.
    EXPECT_EQ(CursorStack::pushCount(), 0);
    f.history().undo();
    // Undo restores the absence of a manual width, not the number the checklist happened to be
    // drawn at.
    EXPECT_EQ(f.record().manualWidth, std::nullopt);
    // `button` is destroyed before the fixture, being declared after it, so the view must let go
    // of it first.
    f.view->pointerButtons = nullptr;
}
