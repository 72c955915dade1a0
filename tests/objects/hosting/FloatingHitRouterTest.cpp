/*
 * Sends real mouse events to the text view's viewport and checks who gets them: the object under
 * the pointer, the text, or the margin that drags the window. TestObjectView counts the presses
 * and releases it hears, while the caret and the viewport's cursor shape show what the text made
 * of the same events. Positions are chosen against the clickers' own coordinates, so moving a
 * clicker means moving the clicks too.
 */
#include "TestObjectViews.h"
#include "editor/ChromeDragPhase.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/WindowDragZone.h"
#include "objects/hosting/FloatingObjectsProcessState.h"

#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

TEST(FloatingHitRouterTest, TheBodyTakesAPressAndTheMarginLetsItThroughToTheText)
{
    HostingFixture f;
    f.view->setPlainText(QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix"));
    const FloatingClicker a = testClicker(40, 20);
    f.slot->reload({a});
    TestObjectView *view = f.viewOf(a);
    ASSERT_NE(view, nullptr);
    // The caret at the end: the text wraps around the object, so a press near the top lands
    // before it whatever the wrap does.
    const qsizetype end = f.view->textLength();
    f.view->setSelectedRange({end, 0});

    // Inside the body.
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_EQ(view->presses, 1);
    EXPECT_EQ(view->releases, 1);
    EXPECT_EQ(f.view->selectedRange().location, end) << "the text saw nothing";

    // In the view's transparent margin: the text below takes it.
    const QPoint margin(40 + 40, 20 - 3);
    // Makes sure the point is really within the view, 3 above the body's top at 20. Outside it,
    // the text would take the click anyway and the test would show nothing.
    ASSERT_TRUE(view->geometry().contains(margin));
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, margin);
    EXPECT_EQ(view->presses, 1);
    EXPECT_NE(f.view->selectedRange().location, end) << "the caret moved";
}

// The two bodies overlap at (50, 40), and the later record lies in front. It has to take the click
// alone, and its cursor has to show until the pointer is over plain text.
TEST(FloatingHitRouterTest, TheFrontViewWinsAndTheCursorFollowsTheHit)
{
    HostingFixture f;
    const FloatingClicker back = testClicker(20, 20);
    const FloatingClicker front = testClicker(40, 30);
    f.slot->reload({back, front});
    f.viewOf(front)->setCursor(Qt::OpenHandCursor);

    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, QPoint(50, 40));
    EXPECT_EQ(f.viewOf(front)->presses, 1);
    EXPECT_EQ(f.viewOf(back)->presses, 0);

    QTest::mouseMove(f.view->viewport(), QPoint(52, 42));
    EXPECT_EQ(f.view->viewport()->cursor().shape(), Qt::OpenHandCursor);
    QTest::mouseMove(f.view->viewport(), QPoint(300, 250));
    EXPECT_EQ(f.view->viewport()->cursor().shape(), Qt::IBeamCursor);
}

TEST(FloatingHitRouterTest, APressIntoAnInactiveNoteIsMarkedAsTheActivatingOne)
{
    HostingFixture f;
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::setActiveWindow(&other);
    ASSERT_FALSE(f.view->isActiveWindow());
    // The number is kept for the whole process, so one left by an earlier press is cleared first.
    // The click must then be what sets it.
    FloatingObjectsProcessState::setFirstMouseEventNumber(std::nullopt);
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, QPoint(300, 250));
    EXPECT_TRUE(FloatingObjectsProcessState::firstMouseEventNumber().has_value());
}

// The record goes between press and release. The view object is still there at that point, which
// the QPointer confirms, so the missing release is due to the routing and not to a dead view. The
// click afterwards shows that the gesture no longer holds the mouse.
TEST(FloatingHitRouterTest, AViewRemovedDuringItsGestureHearsNoMoreOfIt)
{
    HostingFixture f;
    const FloatingClicker a = testClicker(40, 20);
    f.slot->reload({a});
    QPointer<TestObjectView> view = f.viewOf(a);
    QWidget *viewport = f.view->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(60, 40));
    ASSERT_EQ(view->presses, 1);
    f.slot->reload({}); // the object is deleted elsewhere mid-press
    ASSERT_TRUE(view);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_EQ(view->releases, 0);
    ASSERT_EQ(f.view->selectedRange().length, 0);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(300, 250));
    EXPECT_EQ(view->presses, 1) << "the next press goes to the text again";
}

// The object starts at x 4 and so covers part of the margin. At x 12 the margin wins for both
// cursor and press; at x 40, still on the body, the object does.
TEST(FloatingHitRouterTest, TheWindowDragZoneIsChromeEvenWhereAnObjectReachesIntoIt)
{
    HostingFixture f;
    const FloatingClicker inMargin = testClicker(4, 60);
    f.slot->reload({inMargin});
    QList<ChromeDragPhase> phases;
    f.view->windowDragZone().chromeDragHandler = [&](const ChromeDragPhase &phase) {
        phases.append(phase);
    };
    QWidget *viewport = f.view->viewport();

    // Over the object's body inside the margin: the margin's cursor, and a press drags the
    // window; further in, the object's own.
    f.viewOf(inMargin)->setCursor(Qt::PointingHandCursor);
    QTest::mouseMove(viewport, QPoint(12, 80));
    EXPECT_EQ(viewport->cursor().shape(), Qt::OpenHandCursor);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(12, 80));
    EXPECT_EQ(f.viewOf(inMargin)->presses, 0);
    EXPECT_EQ(phases.size(), 2) << "began and ended";

    QTest::mouseMove(viewport, QPoint(40, 80));
    EXPECT_EQ(viewport->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(40, 80));
    EXPECT_EQ(f.viewOf(inMargin)->presses, 1);

    // Without a cursor of its own the object shows the arrow, not the I-beam of the text it
    // covers.
    f.viewOf(inMargin)->unsetCursor();
    QTest::mouseMove(viewport, QPoint(42, 80));
    EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor) << "a press there is no text's";
}
