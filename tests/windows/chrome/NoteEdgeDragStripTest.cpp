/*
 * Checks the strip around a note's edge that drags the window and opens its context menu. The
 * rules tests cover the geometry and which widget lies under the pointer. The fixture tests send
 * mouse and context menu events to the strip of a real note window, then look at the frame, the
 * cursor stack and the popover.
 */
#include "WindowsFixture.h"
#include "platform/input/CursorStack.h"
#include "windows/chrome/NoteEdgeDragStrip.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/window/NoteChromeEvents.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/reach/NoteWindowFrame.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

TEST(NoteEdgeDragStripRules, TheRimIsEightPointsWithItsBoundaries)
{
    const QSizeF note(300, 400);
    struct Case
    {
        QPointF point;
        bool inStrip;
    };
    // Both limits are inclusive. On a 300 x 400 note the rim is x up to 8 or from 292, and y up to
    // 8 or from 392.
    for (const Case &c : {Case{{8, 200}, true}, Case{{8.5, 200}, false}, Case{{0, 200}, true},
                          Case{{292, 200}, true}, Case{{291.5, 200}, false},
                          Case{{150, 8}, true}, Case{{150, 392}, true},
                          Case{{150, 391.9}, false}, Case{{150, 200}, false}})
        EXPECT_EQ(NoteEdgeDragStrip::isInStrip(c.point, note), c.inStrip)
            << c.point.x() << ", " << c.point.y();
    // A note 12 points tall is all rim.
    EXPECT_TRUE(NoteEdgeDragStrip::isInStrip({150, 6}, {300, 12}));
    EXPECT_TRUE(NoteEdgeDragStrip::isInStrip({150, 4}, {300, 12}));
    // On a note 5 points wide the rectangle keeps its full 8 points and starts at 0, not at a
    // negative x.
    EXPECT_EQ(NoteEdgeDragStrip::cursorRects({5, 12}).at(1), QRectF(0, 0, 8, 12));
    EXPECT_EQ(NoteEdgeDragStrip::cursorRects({300, 400}).at(3), QRectF(0, 392, 300, 8));
}

TEST(NoteEdgeDragStripRules, OnlyTheRimTakesThePointer)
{
    QWidget host;
    host.resize(300, 400);
    auto *content = new QWidget(&host);
    content->setGeometry(host.rect());
    // The strip is created after the content and so lies above it. Where childAt finds the
    // content, the strip has let the pointer through.
    auto *strip = new NoteEdgeDragStrip(
        [](const ChromeDragPhase &) { return NoteEdgeDragStrip::Follow::Window; }, &host);
    strip->setGeometry(host.rect());
    host.show();
    EXPECT_EQ(host.childAt(QPoint(8, 200)), strip);
    EXPECT_EQ(host.childAt(QPoint(9, 200)), content);
    EXPECT_EQ(host.childAt(QPoint(291, 200)), content);
    EXPECT_EQ(host.childAt(QPoint(292, 200)), strip);
    EXPECT_EQ(host.childAt(QPoint(150, 392)), strip);
    EXPECT_EQ(strip->cursor().shape(), Qt::OpenHandCursor);
}

using NoteEdgeDragStripTest = WindowsFixture;

TEST_F(NoteEdgeDragStripTest, DraggingTheRimMovesTheNoteAndGivesTheCursorBack)
{
    const NoteRecord record = note(QStringLiteral("Rim"), {100, 200, 300, 400});
    seedNotes({record});
    startDesktop();
    const NoteWindow &noteWindow = *desktop->window(record.id);
    NoteEdgeDragStrip *strip =
        desktop->windowWidget(record.id)->findChild<NoteRootView *>()->edgeStrip();
    const Rect before = noteWindowFrame(noteWindow);
    // The count is compared with this starting value, as the cursor stack is shared and need not
    // be empty.
    const int pushes = CursorStack::pushCount();

    // A press and release without movement does nothing.
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(4, 200));
    EXPECT_EQ(noteWindowFrame(noteWindow), before);
    EXPECT_EQ(CursorStack::pushCount(), pushes);

    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(4, 200));
    for (const QPoint at : {QPoint(30, 200), QPoint(104, 230)}) {
        // Built by hand so that the event reports the left button as held during the move.
        QMouseEvent move(QEvent::MouseMove, at, strip->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(strip, &move);
        // Still one push after the second move: the cursor is pushed once per drag, not once per
        // step.
        EXPECT_EQ(CursorStack::pushCount(), pushes + 1) << "the closed hand while dragging";
    }
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(104, 230));
    EXPECT_EQ(CursorStack::pushCount(), pushes);
    // The pointer went from (4, 200) to (104, 230), 100 right and 30 down. Frames count y upwards,
    // so x becomes 100 + 100 = 200 and y 200 - 30 = 170.
    EXPECT_EQ(noteWindowFrame(noteWindow), Rect(200, 170, 300, 400));
}

TEST_F(NoteEdgeDragStripTest, ARightClickOnTheRimOpensTheTitleBandMenu)
{
    const NoteRecord record = note(QStringLiteral("Rim"), {100, 200, 300, 400});
    seedNotes({record});
    startDesktop();
    NoteEdgeDragStrip *strip =
        desktop->windowWidget(record.id)->findChild<NoteRootView *>()->edgeStrip();
    // The spy has to be connected before the event, which is delivered synchronously.
    QSignalSpy willOpen(&desktop->chromeEvents(), &NoteChromeEvents::contextMenuWillOpen);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(4, 200),
                           strip->mapToGlobal(QPoint(4, 200)));
    QCoreApplication::sendEvent(strip, &menu);
    EXPECT_EQ(willOpen.size(), 1);
    EXPECT_TRUE(desktop->contextPopovers().value(record.id));
    // Closes the popover so that it does not stay on screen after the test.
    desktop->contextPopovers().value(record.id)->close();
}

} // namespace
