/*
 * Plays mouse presses, moves, releases and context menu events against a checklist panel lying in
 * a note, then reads the outcome from the panel, its stored record, the selection slot and the
 * undo stack. Tests pick points in panel coordinates, mostly from the layout the panel reports,
 * and the fixture turns them into viewport positions. A press may arm a click, which the release
 * runs unless a drag has taken over; moves and resizes reach the undo stack as one step, closed by
 * endHostingUndoStep before the stack is read. Time passes only when a test advances the fixture's
 * scheduler, so animations and auto-scroll are exact.
 */
#include "FloatingChecklistFixture.h"
#include "NoteTextViewDriver.h"
#include "objects/checklists/ChecklistTitleTextView.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"
#include "platform/input/CursorStack.h"

#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using ChecklistPanelPointerTest = ChecklistPanelFixture;
using Kind = FloatingChecklistView::HitTarget::Kind;

// A point of a row's text column and one of the panel's plain background.
QPointF textPoint(const ChecklistPanelItemLayout &row)
{
    // Four points in from the left edge of the column, at mid height, so the point stays inside
    // however short the row's text is.
    return {row.textRect.minX() + 4, row.textRect.midY()};
}

// Takes its height from the first row, so the checklist must have at least one item. The x, 4
// points inside the right edge of the body, lies beyond the row's controls.
QPointF backgroundPoint(const FloatingChecklistView &panel)
{
    return {panel.bodyWidth() - 4, ChecklistPanelFixture::row(panel, 0).rowRect.midY()};
}

// Qt reports a double click as press, release, double click, release: the third event stands in
// for the second press. The viewport position is worked out once, so all four events land on the
// same spot even if the first click changes the panel.
void doubleClick(ChecklistPanelFixture &f, const FloatingChecklistView &panel, const QPointF &point)
{
    const QPointF at = f.inViewport(panel, point);
    f.mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    f.mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    f.mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    f.mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
}

// The menu popped up and whether it is an item's or the checklist's.
QMenu *poppedMenu()
{
    // Null when no popup is open or when the open one is not a QMenu, so callers assert on the
    // result before using it.
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Compares the whole visible text of the menu's direct actions; entries inside submenus are not
// searched. One title is enough to tell the two menus apart, as "Delete Item" and "Delete
// Checklist" are each looked for in their own menu.
bool offers(const QMenu &menu, const QString &title)
{
    const QList<QAction *> actions = menu.actions();
    return std::ranges::any_of(actions, [&title](QAction *a) { return a->text() == title; });
}

// Goes from panel to widget to screen coordinates and rounds to whole pixels, because QMenu::pos()
// is a QPoint and the tests compare for equality.
QPoint globalPoint(const FloatingChecklistView &panel, const QPointF &panelPoint)
{
    return panel.mapToGlobal(ChecklistPanelFixture::toWidget(panel, panelPoint)).toPoint();
}

} // namespace

// The distance that turns a press into a drag depends on what the press armed. Over text it lies
// between the 9 points that still click and the 11 that move the panel; on the background 5 points
// are already enough.
TEST_F(ChecklistPanelPointerTest, AnArmedClickNeedsALongerDragToMoveThePanel)
{
    FloatingChecklistView &panel = load(checklistOf({u"a"_qs}));
    const ChecklistPanelItemLayout first = row(panel, 0);
    const Rect start = panel.frame();

    drag(panel, textPoint(first), {9, 0});
    EXPECT_EQ(panel.frame(), start) << "9 points keep a pending click";
    EXPECT_TRUE(panel.isEditingItemText(first.itemID)) << "the release ran the click";
    // Ends the edit the first click began, so that the next press meets text at rest again and
    // arms the same click as before.
    panel.commitAllEditing();

    drag(panel, textPoint(first), {11, 0});
    EXPECT_EQ(panel.frame().minX(), start.minX() + 11);
    EXPECT_FALSE(panel.isEditingItemText(first.itemID)) << "a drag drops the click";
    EXPECT_EQ(slot.selectedID(), panel.record().id) << "a drag selects";

    // The panel already stands 11 points to the right, so 5 more make the 16 expected below.
    drag(panel, backgroundPoint(panel), {5, 0});
    EXPECT_EQ(panel.frame().minX(), start.minX() + 16) << "nothing armed: 5 points move";
    EXPECT_EQ(stored(panel.record().id).x, start.minX() + 16);
    EXPECT_EQ(CursorStack::pushCount(), 0) << "the closed hand went with the release";
}

// The panel starts at (40, 60) and is 280 wide with a row density of 0.6. Each gesture is closed
// as its own undo step, and undoing it must bring back these numbers both in the panel and in the
// store.
TEST_F(ChecklistPanelPointerTest, AMoveAndAResizeAreOneStepEach)
{
    FloatingChecklist checklist = checklistOf({u"a"_qs, u"b"_qs});
    checklist.rowDensity = 0.6;
    FloatingChecklistView &panel = load(checklist);
    // The resize below ends at x 40 plus width 380, that is 420, so a layout of 500 leaves room
    // and the expected numbers are not cut by the note's edge.
    ASSERT_GE(layoutWidthOf(*view), 500);

    drag(panel, backgroundPoint(panel), {30, 20});
    endHostingUndoStep();
    EXPECT_EQ(panel.record().x, 70);
    EXPECT_EQ(panel.record().y, 80);
    EXPECT_EQ(undo().stepCount(), 1);
    EXPECT_EQ(undo().undoActionName(), u"Move Checklist"_qs);
    undo().undo();
    EXPECT_EQ(panel.frame().minX(), 40);
    EXPECT_EQ(stored(checklist.id).y, 60);

    // Corner handles answer only on a selected panel, so it is selected before the corner is
    // pressed. The baseline frame is read after the undo, with the panel back at x 40.
    hosting.select(checklist.id);
    const Rect before = panel.frame();
    const Rect body = panel.bodyRectInPanel();
    // Dragging the bottom-right corner uses both axes: 100 across widens 280 to 380, and 100 down
    // raises the row density from 0.6 to 0.95. The height is not set directly but follows from the
    // denser rows.
    drag(panel, {body.maxX(), body.maxY()}, {100, 100});
    endHostingUndoStep();
    EXPECT_EQ(panel.record().width, 380);
    EXPECT_DOUBLE_EQ(panel.record().rowDensity, 0.95);
    EXPECT_EQ(panel.frame().minX(), before.minX()) << "the top-left corner stays";
    EXPECT_EQ(panel.frame().minY(), before.minY());
    EXPECT_GT(panel.frame().height(), before.height()) << "denser rows grow the panel";
    EXPECT_EQ(undo().undoActionName(), u"Resize Checklist"_qs);
    EXPECT_EQ(stored(checklist.id).width, 380);
    // One undo must restore width and density together, since both came from one gesture.
    undo().undo();
    EXPECT_EQ(panel.record().width, 280);
    EXPECT_DOUBLE_EQ(panel.record().rowDensity, 0.6);

    // Pulling the top-left corner 300 to the right would leave 280 - 300 = -20, so the width stops
    // at 220. The left edge has to stop with it, or the opposite corner would be pushed along.
    drag(panel, {0, 0}, {300, 300});
    EXPECT_EQ(panel.record().width, 220) << "nw kept from passing its minimum";
    EXPECT_EQ(panel.frame().maxX(), before.maxX()) << "the bottom-right corner stays";
}

// Checks hitTargetAt, which names the part under a panel point, beside hitTest, which takes widget
// coordinates and decides whether the panel receives the event there at all. The two differ
// outside the frame, where a corner handle counts only while the panel is selected.
TEST_F(ChecklistPanelPointerTest, EveryPointHasOneTargetAndACursor)
{
    FloatingChecklist checklist = checklistOf({u"a"_qs});
    // A goal count item brings the minus and plus buttons, so the second row has steppers and the
    // first has none.
    checklist.items.append(trackingItem(u"p"_qs, ChecklistProgressType::goalCount, 0, 4));
    FloatingChecklistView &panel = load(checklist);
    const ChecklistPanelItemLayout plain = row(panel, 0);
    const ChecklistPanelItemLayout progress = row(panel, 1);

    EXPECT_EQ(panel.hitTargetAt(centre(plain.boxRect)).kind, Kind::box);
    EXPECT_EQ(panel.hitTargetAt(textPoint(plain)).kind, Kind::text);
    EXPECT_EQ(panel.hitTargetAt(centre(*progress.minusButtonRect)).kind, Kind::minusButton);
    EXPECT_EQ(panel.hitTargetAt(centre(*progress.plusButtonRect)).kind, Kind::plusButton);
    EXPECT_EQ(panel.hitTargetAt(centre(progress.itemMenuButtonRect)).kind, Kind::itemMenuButton);
    // The button answers 1 point outside its drawn rectangle. One point further left need not be
    // the button any more, but it must not be text either, or a near miss would start an edit.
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

    // Five points above and to the left of the frame: outside the panel itself, yet within reach
    // of its top-left handle.
    const QPointF outside{-5, -5};
    EXPECT_EQ(panel.hitTest(toWidget(panel, outside)), nullptr) << "unselected, the handle waits";
    hosting.select(checklist.id);
    EXPECT_EQ(panel.hitTargetAt(outside).kind, Kind::corner);
    EXPECT_EQ(panel.hitTargetAt(outside).corner, Corner::nw);
    EXPECT_EQ(panel.hitTest(toWidget(panel, outside)), &panel);
    EXPECT_EQ(panel.cursorAt(outside), Qt::SizeFDiagCursor);

    EXPECT_EQ(panel.cursorAt(centre(plain.boxRect)), Qt::PointingHandCursor);
    EXPECT_EQ(panel.cursorAt(textPoint(plain)), Qt::ArrowCursor) << "text at rest";
    // With the panel selected its cursor still applies 6 points past the right edge; at 9 points
    // it names none, which is nullopt and not an arrow.
    EXPECT_EQ(panel.cursorAt({panel.frame().width() + 6, 30}), Qt::ArrowCursor);
    EXPECT_EQ(panel.cursorAt({panel.frame().width() + 9, 30}), std::nullopt);
    // The same point changes from arrow to I-beam once the item is being edited, so the cursor
    // depends on the editing state as well as on the place.
    panel.beginEditingItem(plain.itemID, std::nullopt);
    EXPECT_EQ(panel.cursorAt(textPoint(plain)), Qt::IBeamCursor);
}

// Covers three kinds of click: the box toggles without selecting, the footer appends a row and
// starts editing it, and the caption needs a double click.
TEST_F(ChecklistPanelPointerTest, ClicksCompleteTheirArmedActions)
{
    FloatingChecklist checklist = checklistOf({u"a"_qs});
    checklist.caption = u"note"_qs;
    FloatingChecklistView &panel = load(checklist);
    const ChecklistPanelItemLayout first = row(panel, 0);

    click(panel, centre(first.boxRect));
    EXPECT_TRUE(panel.record().items[0].isChecked);
    EXPECT_FALSE(slot.selectedID()) << "a click on a box selects nothing";

    click(panel, centre(panel.layout().footerRect));
    // An assertion that stops the test, because the next line indexes the second item.
    ASSERT_EQ(panel.record().items.size(), 2);
    EXPECT_TRUE(panel.isEditingItemText(panel.record().items[1].id)) << "the new row takes typing";
    panel.commitAllEditing();

    // Read only after the new row exists and editing has ended, as either may have changed the
    // layout.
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
    // The position is taken once and used for both clicks, so the active window is the only thing
    // that differs between them.
    const QPointF box = inViewport(panel, centre(row(panel, 0).boxRect));
    // Another window is the active one, as when the click comes from another program.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    mouse(QEvent::MouseButtonPress, box, Qt::LeftButton);
    // The release is sent too, because the release is what runs an armed click; without it an
    // unchanged box would prove nothing.
    mouse(QEvent::MouseButtonRelease, box, Qt::NoButton);
    EXPECT_FALSE(panel.record().items[0].isChecked);
    EXPECT_FALSE(slot.selectedID());
    QApplication::setActiveWindow(&area);
    mouse(QEvent::MouseButtonPress, box, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, box, Qt::NoButton);
    EXPECT_TRUE(panel.record().items[0].isChecked) << "the next click toggles";
}

// The scheduler steps the animations by hand, so values can be read in the middle of a fade. Each
// row has its own reveal between 0 and 1, and the panel keeps ticking only while something is
// still changing.
TEST_F(ChecklistPanelPointerTest, HoveringRevealsTheRowControlsAndSpinsTheGear)
{
    FloatingChecklistView &panel = load(checklistOf({u"a"_qs, u"b"_qs}));
    const ChecklistPanelItemLayout first = row(panel, 0);
    hover(panel, textPoint(first));
    EXPECT_EQ(panel.hoveredItemID(), first.itemID);
    EXPECT_TRUE(panel.isTicking());
    // Early enough to catch the fade in about the middle; the wide bounds leave the exact curve
    // free.
    scheduler.advanceSeconds(0.07);
    const double halfway = panel.controlsReveal(first.itemID);
    EXPECT_GT(halfway, 0.3);
    EXPECT_LT(halfway, 0.7);
    hover(panel, textPoint(row(panel, 1)));
    // A single frame at 60 per second. Had the reveal jumped to 1 before fading, the value would
    // now lie above the halfway reading.
    scheduler.advanceSeconds(1.0 / 60);
    EXPECT_LT(panel.controlsReveal(first.itemID), halfway) << "it falls back from where it was";
    // A full second outlasts both fades, which must end on exactly 0 and 1 and not merely close to
    // them.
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

    // No time is advanced after this hover, so a reveal of 1 can only have been set directly,
    // without any frames.
    AccessibilitySettings::setReduceMotion(true);
    hover(panel, textPoint(first));
    EXPECT_EQ(panel.controlsReveal(first.itemID), 1) << "at once under Reduce Motion";
    EXPECT_FALSE(panel.isTicking());
}

TEST_F(ChecklistPanelPointerTest, ARowsMenuButtonPopsItsMenuUnderItAndLooksPressedMeanwhile)
{
    FloatingChecklistView &panel = load(checklistOf({u"a"_qs, u"b"_qs}));
    const ChecklistPanelItemLayout second = row(panel, 1);
    const Rect button = second.itemMenuButtonRect;
    // The click returns while the menu is still open, which is what lets the test look at the menu
    // and at the pressed state before closing it.
    click(panel, centre(button));
    QMenu *menu = poppedMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(offers(*menu, u"Delete Item"_qs));
    // The menu's top-left corner lines up with the button's left edge and sits 2 points below it.
    EXPECT_EQ(menu->pos(), globalPoint(panel, {button.minX(), button.maxY() + 2}));
    EXPECT_EQ(panel.pressedItemMenuID(), second.itemID);
    menu->close();
    EXPECT_EQ(panel.pressedItemMenuID(), std::nullopt);
    EXPECT_FALSE(slot.selectedID());
}

TEST_F(ChecklistPanelPointerTest, PressesOnTheGearTheTitleAndTheDisclosureActAsTheyShould)
{
    FloatingChecklist checklist = checklistOf({u"a"_qs});
    checklist.items.append(InlineChecklistItem::make(u"a1"_qs));
    // The indent makes the second item a subtask of the first, which gives the first row the
    // disclosure control clicked at the end.
    checklist.items[1].indent = 1;
    checklist.title = u"T"_qs;
    FloatingChecklistView &panel = load(checklist);
    const Rect start = panel.frame();

    // The gear's menu opens on the press; the release finds nothing armed and nothing dragged.
    const Rect gear = *panel.layout().menuButtonRect;
    press(panel, centre(gear));
    QMenu *menu = poppedMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(offers(*menu, u"Delete Checklist"_qs));
    EXPECT_EQ(menu->pos(), globalPoint(panel, {gear.minX(), gear.maxY() + 2}));
    EXPECT_TRUE(panel.isMenuPressed());
    EXPECT_FALSE(panel.pendingClickAction());
    // The move goes far beyond the distance that starts a drag elsewhere, so an unchanged frame
    // shows that a press on the gear never begins one.
    mouse(QEvent::MouseMove, inViewport(panel, centre(gear)) + QPointF(30, 30), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, inViewport(panel, centre(gear)), Qt::NoButton);
    EXPECT_EQ(panel.frame(), start);
    menu->close();
    EXPECT_FALSE(panel.isMenuPressed());

    // Beside the title's text a click selects and a double click edits; on the background a
    // double click edits only within 6 points of the title band.
    const Rect title = *panel.layout().titleRect;
    // The title is a single letter, so the middle of its band falls beside the text and not on it.
    const QPointF band{title.midX(), title.midY()};
    ASSERT_EQ(panel.hitTargetAt(band).kind, Kind::title);
    click(panel, band);
    EXPECT_EQ(slot.selectedID(), checklist.id);
    ASSERT_FALSE(panel.titleTextView()->isCurrentlyEditing());
    doubleClick(*this, panel, band);
    EXPECT_TRUE(panel.titleTextView()->isCurrentlyEditing());
    EXPECT_FALSE(slot.selectedID()) << "editing the title ends the selection";
    panel.commitAllEditing();

    // Both points lie on the background and differ by one point in height, which leaves the
    // distance to the title as the only cause of the different results.
    const QPointF far{panel.bodyWidth() - 4, title.maxY() + 7};
    const QPointF near{panel.bodyWidth() - 4, title.maxY() + 6};
    ASSERT_EQ(panel.hitTargetAt(far).kind, Kind::background);
    ASSERT_EQ(panel.hitTargetAt(near).kind, Kind::background);
    doubleClick(*this, panel, far);
    EXPECT_FALSE(panel.titleTextView()->isCurrentlyEditing());
    EXPECT_EQ(slot.selectedID(), checklist.id);
    doubleClick(*this, panel, near);
    EXPECT_TRUE(panel.titleTextView()->isCurrentlyEditing());
    panel.commitAllEditing();

    click(panel, centre(*row(panel, 0).disclosureRect));
    EXPECT_TRUE(panel.record().items[0].subtasksCollapsed);
    // Only the layout loses the subtask's row; collapsing is a flag on the parent item.
    EXPECT_EQ(panel.layout().rows.size(), 1);
    endHostingUndoStep();
    EXPECT_EQ(undo().undoActionName(), u"Collapse Subtasks"_qs);
}

TEST_F(ChecklistPanelPointerTest, ARightClickOffersTheItemsMenuOnARowAndTheChecklistsElsewhere)
{
    FloatingChecklistView &panel = load(checklistOf({u"a"_qs}));
    // Sends the context menu event straight to the text edit's viewport, with the matching screen
    // position, and returns the menu that is open afterwards.
    const auto rightClick = [&](const QPointF &point) {
        const QPoint at = inViewport(panel, point).toPoint();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at,
                                textEditOf(*view).viewport()->mapToGlobal(at));
        QApplication::sendEvent(textEditOf(*view).viewport(), &event);
        return poppedMenu();
    };
    QMenu *menu = rightClick(centre(row(panel, 0).boxRect));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(offers(*menu, u"Delete Item"_qs));
    EXPECT_FALSE(slot.selectedID()) << "a row's menu leaves the selection";
    // Closed before the next right click, so that the menu found then is the new one.
    menu->close();

    menu = rightClick(backgroundPoint(panel));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(offers(*menu, u"Delete Checklist"_qs));
    EXPECT_EQ(slot.selectedID(), panel.record().id) << "selected first";
    menu->close();
}

// The badge acts on release and only if the pointer is still over it. Dragging 40 points away
// therefore neither opens the balloon nor moves the panel.
TEST_F(ChecklistPanelPointerTest, AFootnoteBadgeOpensItsBalloonOnlyWhenReleasedOnIt)
{
    FloatingChecklist checklist = checklistOf({u"a"_qs});
    checklist.footnoteID = QUuid::createUuid();
    FloatingChecklistView &panel = load(checklist);
    const Rect start = panel.frame();
    const QPointF badge = centre(*panel.footnoteBadgeRect());

    drag(panel, badge, {-40, 0});
    EXPECT_EQ(panel.frame(), start) << "a badge press never drags";
    EXPECT_TRUE(footnotes.shown.isEmpty()) << "released away from the badge";
    click(panel, badge);
    EXPECT_EQ(footnotes.shown, QList<QUuid>{*checklist.footnoteID});
}

TEST_F(ChecklistPanelPointerTest, ADragIntoTheNotesBottomEdgeScrollsThePanelAlong)
{
    QString text;
    for (int i = 0; i < 200; ++i)
        text += u"line\n"_qs;
    // Two hundred lines make the note taller than its viewport, which gives the scroll bar a range
    // to move in.
    textEditOf(*view).setPlainText(text);
    FloatingChecklistView &panel = load(checklistOf({u"a"_qs}));
    // The shared auto-scroll on the fixture's clock, the button held, until the test ends.
    struct HeldAutoScroll
    {
        // The auto-scroll object is shared and outlives this test, so whatever is replaced here
        // has to be put back. This reference must stay declared before the saved function, which
        // is initialised through it.
        FloatingDragAutoScroll &scroll = FloatingDragAutoScroll::shared();
        std::function<bool()> button = scroll.isLeftButtonDown;
        explicit HeldAutoScroll(Scheduler &scheduler)
        {
            scroll.setScheduler(&scheduler);
            scroll.isLeftButtonDown = [] {
                return true;
            };
        }
        ~HeldAutoScroll()
        {
            // Stopped while it still has the scheduler, before the scheduler is taken away and the
            // original button check returns.
            scroll.stop();
            scroll.setScheduler(nullptr);
            scroll.isLeftButtonDown = button;
        }
    } held(scheduler);
    const QScrollBar &bar = *area.verticalScrollBar();
    ASSERT_EQ(bar.value(), 0);

    const QPointF start = inViewport(panel, backgroundPoint(panel));
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    // A first move of 30 points gets the drag under way before the pointer goes to the edge.
    mouse(QEvent::MouseMove, start + QPointF(0, 30), Qt::LeftButton);
    const double edge = area.viewport()->height() - 3;
    mouse(QEvent::MouseMove, {start.x(), edge}, Qt::LeftButton);
    const double atEdge = panel.frame().minY();
    // Nothing has scrolled yet, so the panel has moved exactly as far as the pointer. With a
    // viewport 400 high and a press at y 100, the edge is 397 and the panel's top is 60 + 397 -
    // 100 = 357.
    EXPECT_EQ(atEdge, 60 + edge - start.y());
    for (int i = 0; i < 10; ++i)
        scheduler.advanceSeconds(FloatingDragAutoScroll::tickSeconds);
    EXPECT_GT(bar.value(), 0);
    // The frame is measured in the note, not in the viewport, so staying under a resting pointer
    // means gaining exactly what the bar has scrolled.
    EXPECT_NEAR(panel.frame().minY(), atEdge + bar.value(), 0.5)
        << "the panel stays under the pointer";
    EXPECT_EQ(panel.record().y, panel.frame().minY());

    mouse(QEvent::MouseButtonRelease, {start.x(), edge + bar.value()}, Qt::NoButton);
    // The replaced button check still answers true, so it is the release event itself that has to
    // stop the scrolling.
    EXPECT_FALSE(held.scroll.isRunning());
    EXPECT_EQ(stored(panel.record().id).y, panel.frame().minY());
    endHostingUndoStep();
    EXPECT_EQ(undo().undoActionName(), u"Move Checklist"_qs);
}

// The counterpart to the test with another window active: there the click is swallowed, here no
// window is active at all and the first click must already toggle the box.
TEST_F(ChecklistPanelPointerTest, AWindowHoldingTheKeyboardWithNoActiveWindowNamedTakesTheClick)
{
    // After a popup closes, X11 can hand the window its focus back with no active window named.
    FloatingChecklistView &panel = load(checklistOf({u"a"_qs}));
    ASSERT_EQ(QGuiApplication::focusWindow(), area.windowHandle());
    const QPointF box = inViewport(panel, centre(row(panel, 0).boxRect));
    QApplication::setActiveWindow(nullptr);
    mouse(QEvent::MouseButtonPress, box, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, box, Qt::NoButton);
    EXPECT_TRUE(panel.record().items[0].isChecked);
}
