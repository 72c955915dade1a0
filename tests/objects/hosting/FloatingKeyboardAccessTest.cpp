/*
 * Checks how floating objects are reached and moved from the keyboard: cycling with Tab, using up
 * Return and Space, moving with the arrows and scrolling a focused object into sight. Some tests
 * send whole key events to the text view, so that the text's own handling takes part. Others call
 * the floating key handlers directly, where a false result means the key is left to the text.
 * Selection is the state that links the keys: each one works from what the one before left
 * selected.
 */
#include "TestObjectViews.h"
#include "editor/floating/FloatingKeyNavigation.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextScrollGuard.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/input/FloatingKeyboard.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

namespace {

// Builds the event itself so that the auto-repeat flag can be set, and sends it directly, so it
// has been handled when this returns.
void sendKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers = {}, bool repeat = false)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), repeat);
    QApplication::sendEvent(target, &press);
}

std::optional<QUuid> selectedClicker(const HostingFixture &f)
{
    return f.slot->selectedID();
}

} // namespace

TEST(FloatingKeyboardAccessTest, AltTabCyclesInReadingOrderAndWraps)
{
    HostingFixture f;
    // Listed out of order: the reading order is top row left to right, then below.
    const FloatingClicker low = testClicker(20, 200);
    const FloatingClicker right = testClicker(200, 20);
    // Half a point lower than the one on the right. Sorting strictly by y would put that one
    // first, so objects at nearly the same height have to count as one row.
    const FloatingClicker left = testClicker(20, 20.5);
    f.slot->reload({low, right, left});

    // Each row starts from the selection the row before it left, so their order matters. The
    // fourth wraps from the last object to the first, the fifth wraps back.
    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        QUuid focused;
    } steps[] = {
        {Qt::Key_Tab, Qt::AltModifier, left.id},
        {Qt::Key_Tab, Qt::AltModifier, right.id},
        {Qt::Key_Tab, Qt::ControlModifier, low.id},
        {Qt::Key_Tab, Qt::AltModifier, left.id},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, low.id},
        {Qt::Key_Backtab, Qt::AltModifier | Qt::ShiftModifier, right.id},
    };
    for (const auto &step : steps) {
        sendKey(f.view, step.key, step.modifiers);
        EXPECT_EQ(selectedClicker(f), step.focused);
    }
    // The last step of the table ended on this one.
    TestObjectView *focused = f.viewOf(right);
    EXPECT_EQ(focused->accessibleName(), QStringLiteral("Clicker, count 0"));
    EXPECT_TRUE(focused->accessibleHelp().startsWith(QStringLiteral("Selected embedded object.")));

    // With nothing selected, backwards starts at the last object.
    deselectAllFloatingObjects(*f.view);
    sendKey(f.view, Qt::Key_Backtab, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(selectedClicker(f), low.id);
}

// A false result hands the key on: with no object to go to and none selected, neither key may be
// taken from the text.
TEST(FloatingKeyboardAccessTest, WithoutObjectsTheFocusKeysAreLeftToTheText)
{
    HostingFixture f;
    QKeyEvent altTab(QEvent::KeyPress, Qt::Key_Tab, Qt::AltModifier);
    EXPECT_FALSE(f.view->floatingKeys().handleFloatingObjectKey(altTab));
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    EXPECT_FALSE(f.view->floatingKeys().handleFloatingObjectKey(ret))
        << "nothing selected: a new line";
}

// Had the text seen either key, a line break or a space would show in the string. The object has
// to stay selected and must not be deleted either.
TEST(FloatingKeyboardAccessTest, ReturnAndSpaceOnASelectedObjectAreUsedUp)
{
    HostingFixture f;
    f.view->setPlainText(QStringLiteral("text"));
    const FloatingClicker a = testClicker(20, 20);
    f.slot->reload({a});
    f.host().select(FloatingKind::clicker, a.id);
    sendKey(f.view, Qt::Key_Return);
    sendKey(f.view, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(f.view->string(), QStringLiteral("text"));
    EXPECT_EQ(selectedClicker(f), a.id);
    EXPECT_EQ(f.slot->records().size(), 1);
}

// One press and 20 repeats move the clicker 21, from 30 to 51, and have to end up as a single step
// although every event closes its own turn. One undo therefore goes all the way back to 30, for
// the record and the view alike.
TEST(FloatingKeyboardAccessTest, DownHeldThroughTwentyRepeatsIsOneStep)
{
    HostingFixture f;
    const FloatingClicker a = testClicker(40, 30);
    f.slot->reload({a});
    f.host().select(FloatingKind::clicker, a.id);
    endHostingUndoStep();
    const int steps = f.undo().stepCount();

    // Each repeat comes as an event of its own, with the event loop waiting in between.
    sendKey(f.view, Qt::Key_Down);
    endHostingUndoStep();
    for (int i = 0; i < 20; ++i) {
        sendKey(f.view, Qt::Key_Down, {}, true);
        endHostingUndoStep();
    }
    EXPECT_EQ(f.slot->record(a.id)->y, 30 + 21);
    // The view reaches beyond the body by its margin, so its frame starts that much above the
    // record's y.
    EXPECT_EQ(f.viewOf(a)->frame().origin.y, 30 + 21 - TestObjectView::margin);
    EXPECT_EQ(f.undo().stepCount(), steps + 1);
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Clicker"));
    // Joining the repeats must not leave the undo stack refusing later registrations.
    EXPECT_TRUE(f.undo().isRegistrationEnabled());

    f.undo().undo();
    EXPECT_EQ(f.slot->record(a.id)->y, 30);
    EXPECT_EQ(f.viewOf(a)->frame().origin.y, 30 - TestObjectView::margin);
    f.undo().redo();
    EXPECT_EQ(f.slot->record(a.id)->y, 51);

    // Separate presses are separate steps; Shift moves 10.
    sendKey(f.view, Qt::Key_Right, Qt::ShiftModifier);
    endHostingUndoStep();
    sendKey(f.view, Qt::Key_Up);
    endHostingUndoStep();
    EXPECT_EQ(f.slot->record(a.id)->x, 50);
    EXPECT_EQ(f.slot->record(a.id)->y, 50);
    // The redone move counts as one, and the two presses add one each.
    EXPECT_EQ(f.undo().stepCount(), steps + 3);
}

// The clicker sits in the corner of the band, so Left and Up have nowhere to go. They are used up
// all the same, and a move of nothing must not leave a step.
TEST(FloatingKeyboardAccessTest, ArrowsStopAtTheBandAndCommandArrowsMoveTheCaret)
{
    HostingFixture f;
    f.view->setPlainText(QStringLiteral("abc"));
    const auto band = FloatingObjectsShared::contentBand(*f.view);
    const FloatingClicker a = testClicker(band.minX, band.minY);
    f.slot->reload({a});
    f.host().select(FloatingKind::clicker, a.id);
    endHostingUndoStep();
    const int steps = f.undo().stepCount();

    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    EXPECT_TRUE(f.view->floatingKeys().handleFloatingObjectArrowKey(left))
        << "used, though nothing moves";
    EXPECT_TRUE(f.view->floatingKeys().handleFloatingObjectArrowKey(up));
    endHostingUndoStep();
    EXPECT_EQ(f.slot->record(a.id)->x, band.minX);
    EXPECT_EQ(f.slot->record(a.id)->y, band.minY);
    EXPECT_EQ(f.undo().stepCount(), steps);

    f.view->setSelectedRange({1, 0});
    // Right is the way the object could still move, so an unchanged x shows that the key passed it
    // by.
    sendKey(f.view, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(f.slot->record(a.id)->x, band.minX);
    EXPECT_NE(f.view->selectedRange().location, 1) << "the caret moved instead";
}

// With two selected there is no single object to move, so the arrow is left alone. Alt+Tab does
// not carry on from either: it drops the multi-selection and selects the first in reading order.
TEST(FloatingKeyboardAccessTest, AMultiSelectionHasNoCurrentObject)
{
    HostingFixture f;
    const FloatingClicker a = testClicker(20, 20);
    const FloatingClicker b = testClicker(150, 20);
    f.slot->reload({a, b});
    extendFloatingMultiSelection(*f.view, a.id);
    extendFloatingMultiSelection(*f.view, b.id);
    EXPECT_FALSE(f.view->floatingKeys().currentFloatingKeyboardObject());
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    EXPECT_FALSE(f.view->floatingKeys().handleFloatingObjectArrowKey(down));
    sendKey(f.view, Qt::Key_Tab, Qt::AltModifier);
    EXPECT_EQ(selectedClicker(f), a.id) << "the cycle starts at the first object";
    EXPECT_TRUE(floatingMultiSelectedIDs(*f.view).isEmpty());
}

// Runs once free and once with scrolling held back, each with a fixture of its own so that both
// start at the top. Selecting has to work in both; only the scrolling differs.
TEST(FloatingKeyboardAccessTest, FocusingRevealsTheObjectUnlessScrollingIsHeldBack)
{
    for (const bool heldBack : {false, true}) {
        SCOPED_TRACE(heldBack ? "held back" : "free");
        HostingFixture f;
        const FloatingClicker far = testClicker(20, 700);
        f.slot->reload({far});
        endHostingUndoStep();
        if (heldBack)
            f.view->scrollGuard().setSuppressScrollToVisibleUntil(f.view->systemUptime() + 10);

        sendKey(f.view, Qt::Key_Tab, Qt::AltModifier);
        EXPECT_EQ(selectedClicker(f), far.id) << "selected either way";
        const int top = f.area.verticalScrollBar()->value();
        if (heldBack) {
            EXPECT_EQ(top, 0);
        } else {
            // The object's lower edge and 16 more have to be above the bottom of the visible area,
            // which is the scroll position plus the viewport's height.
            const double revealedBottom = HostingFixture::frameOf(far).maxY() + 16;
            EXPECT_GE(top + f.area.viewport()->height(), revealedBottom);
        }
    }
}
