/*
 * Checks two helper views that report changes through a callback: a hover strip that watches a
 * band of another widget, and an anchor that tells which window it sits in. Both are expected to
 * report changes, not repeats, so the tests count the callbacks as well as reading the final
 * state. Mouse events are sent to the watched viewport, not to the strip.
 */
#include "windows/window/MountAnchorView.h"
#include "windows/chrome/TitleHoverStripView.h"

#include <QtGui/QEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

void titleStripMove(QWidget *widget, QPointF at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

TEST(TitleHoverStripViewTest, ReportsEnteringAndLeavingTheBandOnce)
{
    QWidget viewport;
    viewport.resize(300, 200);
    TitleHoverStripView strip(&viewport);
    strip.setRect(QRectF(0, 0, 300, 28));
    // Without tracking, Qt sends move events only while a button is held, and plain hovering would
    // go unseen.
    EXPECT_TRUE(viewport.hasMouseTracking());
    QList<bool> changes;
    strip.onHoverChange = [&](bool hovered) { changes.append(hovered); };

    // Enters at y 100, below the band of height 28, so nothing is reported yet. The moves to y 20,
    // 30 and 5 then give true, false and true, the one to y 10 stays inside and adds nothing, and
    // the leave gives the last false.
    QEnterEvent enter(QPointF(10, 100), QPointF(10, 100), QPointF(10, 100));
    QApplication::sendEvent(&viewport, &enter);
    titleStripMove(&viewport, {10, 20});
    titleStripMove(&viewport, {40, 10});
    titleStripMove(&viewport, {40, 30}); // below the band
    titleStripMove(&viewport, {40, 5});
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&viewport, &leave);
    EXPECT_EQ(changes, (QList<bool>{true, false, true, false}));

    // A band that grows under a resting pointer reports it at once.
    titleStripMove(&viewport, {40, 50});
    // The pointer was last at y 50, outside a height of 28 but inside 56. No event follows, so
    // setRect itself must work out the hover again.
    strip.setRect(QRectF(0, 0, 300, 56));
    EXPECT_TRUE(strip.isHovered());
}

TEST(TitleHoverStripViewTest, ClicksReachTheTitleUnderneath)
{
    QWidget viewport;
    viewport.resize(300, 200);
    auto *title = new QPushButton(QStringLiteral("Title"), &viewport);
    title->setGeometry(0, 0, 300, 28);
    TitleHoverStripView strip(&viewport);
    strip.setRect(QRectF(0, 0, 300, 28));
    viewport.show();
    int clicked = 0;
    QObject::connect(title, &QPushButton::clicked, [&] { ++clicked; });
    QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(clicked, 1);
}

TEST(MountAnchorViewTest, ReportsEachNewWindow)
{
    int reports = 0;
    auto anchor = std::make_unique<MountAnchorView>();
    anchor->onWindowChange = [&] { ++reports; };
    EXPECT_EQ(anchor->size(), QSize(0, 0));
    EXPECT_EQ(anchor->knownWindow(), nullptr);

    QWidget first;
    QWidget second;
    auto *holder = new QWidget(&first);
    // The parent is the holder, but the window reported is the top of the parent chain.
    anchor->setParent(holder);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(anchor->knownWindow(), &first);
    anchor->setParent(&first); // the same window
    EXPECT_EQ(reports, 1);
    anchor->setParent(&second);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(anchor->knownWindow(), &second);

    // An ancestor moving to another window is seen when the anchor is shown there.
    anchor->setParent(holder);
    EXPECT_EQ(reports, 3);
    // The anchor's own parent stays the same here, so it gets no parent change of its own.
    // setParent also hides a widget, which is why both holder and anchor are shown again.
    holder->setParent(&second);
    holder->show();
    anchor->show();
    second.show();
    EXPECT_EQ(anchor->knownWindow(), &second);
    EXPECT_EQ(reports, 4);
    // The anchor is now a child of the holder, inside a window that is destroyed before the
    // unique_ptr. Without this reset the window would delete the anchor first and the pointer
    // would delete it again.
    anchor.reset();
}
