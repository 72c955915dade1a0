/*
 * Drives a close button with synthetic mouse events and checks what its closures receive. The
 * fixture counts clicks and records drag phases, while `send` delivers each event before it
 * returns, so expectations can follow at once. A press arms the button, a later move decides
 * between a click and a window drag, and the release ends whichever is under way. The closures for
 * stack membership, hover suppression, pointer position and the style menu are set by the tests
 * that need them.
 */
#include "editor/ChromeDragPhase.h"
#include "editor/title/MirvoTitleCloseButton.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

// A close button in a shown window; presses and moves are sent with exact global points.
class MirvoTitleCloseButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(100, 100);
        // The window owns the button and deletes it with the fixture. Creating it before
        // `window.show()` lets it become visible together with its parent.
        button = new MirvoTitleCloseButton(&window);
        button->move(40, 40);
        button->onClick = [this] { ++clicks; };
        button->onWindowDrag = [this](const ChromeDragPhase &phase) { drags.append(phase); };
        window.show();
    }

    // The parameter `button` hides the member of the same name, hence `this->button` in the body.
    void send(QEvent::Type type, QPointF local, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A move carries the held button, as a drag's moves do.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                      : type == QEvent::MouseMove       ? Qt::LeftButton
                                                                        : button;
        QMouseEvent event(type, local, this->button->mapToGlobal(local), button, held, modifiers);
        QApplication::sendEvent(this->button, &event);
    }
    // Press in the middle, move by `moved` to the right, release at `release`.
    void pressMoveRelease(double moved, QPointF release)
    {
        const QPointF middle(8.5, 8.5);
        send(QEvent::MouseButtonPress, middle);
        // No button changes state during a move, so the event's own button is NoButton; the left
        // button is reported as held.
        send(QEvent::MouseMove, middle + QPointF(moved, 0), Qt::NoButton);
        send(QEvent::MouseButtonRelease, release);
    }

    QWidget window;
    MirvoTitleCloseButton *button = nullptr;
    int clicks = 0;
    QList<ChromeDragPhase> drags;
};

} // namespace

TEST_F(MirvoTitleCloseButtonTest, AMoveOfAtMostFourPointsStaysAClick)
{
    pressMoveRelease(3, QPointF(11.5, 8.5));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(drags.isEmpty());
}

TEST_F(MirvoTitleCloseButtonTest, AMoveOfMoreThanFourPointsDragsTheWindowInstead)
{
    // The move goes from x 8.5 to 13.5, 5 points and so past the limit of 4. This one move begins
    // the drag and the release ends it, which gives two phases and no click.
    pressMoveRelease(5, QPointF(13.5, 8.5));
    EXPECT_EQ(clicks, 0);
    ASSERT_EQ(drags.size(), 2);
    EXPECT_EQ(drags.first(), ChromeDragPhase::began());
    EXPECT_EQ(drags.last(), ChromeDragPhase::ended());
    EXPECT_FALSE(button->isPressed());
}

TEST_F(MirvoTitleCloseButtonTest, AStackMembersButtonNeitherDragsNorClicksOnceMoved)
{
    button->isStackMember = [] { return true; };
    // The release is back in the middle of the button, so it is the earlier move that rules out
    // the click, not the place of the release.
    pressMoveRelease(5, QPointF(8.5, 8.5));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(drags.isEmpty());
}

TEST_F(MirvoTitleCloseButtonTest, AReleaseJustOutsideTheEdgeStillClicks)
{
    const double side = MirvoTitleCloseButton::side;
    // Pressed near the right edge, released 3 and then 5 points outside it.
    send(QEvent::MouseButtonPress, QPointF(side - 1, 8));
    send(QEvent::MouseButtonRelease, QPointF(side + 3, 8));
    EXPECT_EQ(clicks, 1);
    // `clicks` keeps its 1 from the first release, so an unchanged count means that this second
    // release did not click.
    send(QEvent::MouseButtonPress, QPointF(side - 2, 8));
    send(QEvent::MouseButtonRelease, QPointF(side + 5, 8));
    EXPECT_EQ(clicks, 1);
}

TEST_F(MirvoTitleCloseButtonTest, ACtrlClickShowsTheStyleMenuAndArmsNoPress)
{
    // An empty optional equals no point, so the comparison below also fails if the closure never
    // ran.
    std::optional<QPointF> anchor;
    button->showStyleMenu = [&anchor](const QPointF &at) {
        anchor = at;
        return true;
    };
    send(QEvent::MouseButtonPress, QPointF(8, 8), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FALSE(button->isPressed());
    // 10 points below the lower left corner.
    EXPECT_EQ(anchor, QPointF(0, MirvoTitleCloseButton::side + 10));
    send(QEvent::MouseButtonRelease, QPointF(8, 8));
    EXPECT_EQ(clicks, 0);
    // Without a menu to show, the Ctrl-click is an ordinary press.
    button->showStyleMenu = [](const QPointF &) { return false; };
    send(QEvent::MouseButtonPress, QPointF(8, 8), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(button->isPressed());
}

TEST_F(MirvoTitleCloseButtonTest, TheGlyphsAlphaFollowsPressAndHover)
{
    EXPECT_DOUBLE_EQ(button->stateAlpha(), 0.35);
    button->setForceHovering(true);
    EXPECT_DOUBLE_EQ(button->stateAlpha(), 0.84);
    // Hovering is still forced here, so 0.3 shows that the pressed state outranks the hovered one.
    send(QEvent::MouseButtonPress, QPointF(8, 8));
    EXPECT_DOUBLE_EQ(button->stateAlpha(), 0.3);
}

TEST_F(MirvoTitleCloseButtonTest, HoverFollowsThePointerUnlessTheStackSuppressesIt)
{
    QPoint pointer = button->mapToGlobal(QPoint(8, 8));
    // The closure holds a reference, so assigning `pointer` later moves the pointer the button
    // sees.
    button->pointerLocation = [&pointer] { return pointer; };
    button->syncHoverState();
    EXPECT_TRUE(button->isHovering());
    button->isHoverSuppressedInStack = [] { return true; };
    button->syncHoverState();
    EXPECT_FALSE(button->isHovering());
    // Lifting the suppression makes sure the final `isHovering()` is false because of the
    // pointer's position alone.
    button->isHoverSuppressedInStack = nullptr;
    send(QEvent::MouseButtonPress, QPointF(8, 8));
    pointer = button->mapToGlobal(QPoint(40, 40));
    // The sync also drops the press armed above once the pointer has left the button.
    button->syncHoverState();
    EXPECT_FALSE(button->isHovering());
    EXPECT_FALSE(button->isPressed());
}

TEST_F(MirvoTitleCloseButtonTest, GlyphRectanglesFollowTheStyle)
{
    const QRectF bounds(0, 0, 30, 20);
    const QRectF compact = MirvoTitleCloseButton::glyphRect(bounds, CloseButtonXStyle::Classic, true);
    EXPECT_NEAR(compact.width(), 10.12, 1e-9);
    EXPECT_EQ(compact.center(), bounds.center());
    // Against the classic 10.12, the criss-cross width is 0.9 times as large (9.108) and the pixel
    // width 0.725 times (7.337).
    EXPECT_NEAR(MirvoTitleCloseButton::glyphRect(bounds, CloseButtonXStyle::CrissCross, true).width(),
                9.108, 1e-9);
    EXPECT_NEAR(MirvoTitleCloseButton::glyphRect(bounds, CloseButtonXStyle::Pixel, true).width(),
                7.337, 1e-9);
    // With false, the bounds are grown or shrunk instead: 30 by 20 becomes 34 by 24 for the heart
    // and 28 by 18 for the pixel style.
    EXPECT_EQ(MirvoTitleCloseButton::glyphRect(bounds, CloseButtonXStyle::Heart, false),
              bounds.adjusted(-2, -2, 2, 2));
    EXPECT_EQ(MirvoTitleCloseButton::glyphRect(bounds, CloseButtonXStyle::Pixel, false),
              bounds.adjusted(1, 1, -1, -1));
}

TEST_F(MirvoTitleCloseButtonTest, AnAccessibilityPressReportsWhetherAClickRan)
{
    EXPECT_TRUE(button->accessibilityPerformPress());
    EXPECT_EQ(clicks, 1);
    button->onClick = nullptr;
    EXPECT_FALSE(button->accessibilityPerformPress());
    // No `showStyleMenu` closure is set in this test, so there is no menu to report as shown.
    EXPECT_FALSE(button->accessibilityPerformShowMenu());
}
