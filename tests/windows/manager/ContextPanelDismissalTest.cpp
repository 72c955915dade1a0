/*
 * Closes a note's context panel and drags a shape shortly afterwards, twice. The first drag comes
 * so soon that it counts as part of the click that closed the panel and must move nothing; the
 * second comes just late enough to move the shape. The scheduler's clock sets the time between
 * them.
 */
#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "model/objects/FloatingShape.h"
#include "model/values/Geometry.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/views/FloatingViewReach.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/panels/ContextMenuPanel.h"

#include <QtCore/QScopeGuard>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>

namespace {

class ContextPanelDismissalTest : public WindowsFixture
{
protected:
    // Presses on the shape's centre, moves 40 points right and lets go.
    void dragShape(QWidget &window, const MirvoTextView &text, const FloatingObjectView &shape)
    {
        const Rect frame = floatingViewFrame(shape);
        // The shape's frame is in the text viewport's coordinates, while the events go to the
        // window, so the centre is mapped across.
        const QPoint from = textEditOf(text).viewport()->mapTo(
            &window, QPointF(frame.midX(), frame.midY()).toPoint());
        const QPoint to = from + QPoint(40, 0);
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step) {
            // Four moves, at 10, 20, 30 and 40 points from the press, with the left button given
            // as held.
            const QPoint at = from + (to - from) * step / 4;
            QMouseEvent move(QEvent::MouseMove, at, window.mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, {});
            QApplication::sendEvent(window.windowHandle(), &move);
        }
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, to);
    }
};

} // namespace

TEST_F(ContextPanelDismissalTest, TheClickThatClosedTheContextPanelLeavesTheObjectsAlone)
{
    NoteRecord record = note(QStringLiteral("shapes"), {100, 200, 330, 480});
    FloatingShape shape;
    shape.id = QUuid::createUuid();
    shape.x = 60;
    shape.y = 120;
    shape.width = 120;
    shape.height = 90;
    record.floatingShapes = {shape};
    seedNotes({record});
    startDesktop();
    QWidget &window = *desktop->windowWidget(record.id);
    auto *text = textViewOf(desktop->window(record.id));
    ASSERT_TRUE(text);
    FloatingObjectView *view = liveFloatingView(*objectsOf(desktop->window(record.id)), shape.id);
    ASSERT_TRUE(view);
    ASSERT_TRUE(floatingViewWidget(view)->inherits("FloatingShapeView"));
    const double startX = floatingViewFrame(*view).minX();

    desktop->room<NoteContextPopovers>().presentContextPopoverCentered(record.id, false);
    ContextMenuPanel *panel = desktop->contextPopovers().value(record.id);
    ASSERT_TRUE(panel);
    panel->close();
    // Runs the deletions that wait for the event loop, so the panel is really gone before the
    // drags.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(desktop->contextPopovers().value(record.id));

    scheduler.advanceSeconds(0.17);
    dragShape(window, *text, *view);
    EXPECT_EQ(floatingViewFrame(*view).minX(), startX) << "the closing click moves nothing";

    // 0.19 seconds after the closing in all, so the limit lies between 0.17 and 0.19.
    scheduler.advanceSeconds(0.02);
    dragShape(window, *text, *view);
    EXPECT_NEAR(floatingViewFrame(*view).minX(), startX + 40, 1);
}
