/*
 * Gives shape tests a live text view, a way to insert shapes as separate undo steps, and mouse
 * input that enters through the window. Positions start as points in a shape's frame, become
 * viewport points through inViewport, and are mapped to the window by the mouse helpers
 * themselves.
 */
#pragma once

#include "HostStandIns.h"
#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingRecordSlot.h"
#include "objects/text/FloatingShapeView.h"
#include "objects/text/ShapeHosting.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

// A note text view in its scroll view, shown offscreen, with its shapes; every change reaches
// `note` as the editor bridge would hand it on.
class ShapeFixture : public ::testing::Test
{
protected:
    ShapeFixture()
    {
        area.setWidgetResizable(true);
        area.resize(420, 500);
        textView = &newTextView(scheduler);
        area.setWidget(&textEditOf(*textView));
        // Showing the area creates its native window; until then windowHandle() is null and the
        // mouse helpers have no target.
        area.show();
        // Keyboard focus takes effect in the active window, so the window is activated before the
        // text edit asks for it.
        QApplication::setActiveWindow(&area);
        textEditOf(*textView).setFocus();
        hosting = ShapeHosting::of(*textView);
        sendRecordChangesTo(objectHostOf(*textView), note);
    }

    static FloatingShape shape(double x, double y, double width = 120, double height = 90,
                               FloatingShapeKind kind = FloatingShapeKind::rectangle)
    {
        FloatingShape record;
        record.id = QUuid::createUuid();
        record.x = x;
        record.y = y;
        record.width = width;
        record.height = height;
        record.kind = kind;
        if (kind == FloatingShapeKind::emoji)
            record.text = FloatingShape::stickerEmoji(QString());
        return record;
    }

    // Inserts one record as the insert commands do, and ends that undo step.
    FloatingShapeView *insert(const FloatingShape &record)
    {
        // apply takes the full list of shapes, so the new record is added to a copy of the present
        // ones.
        QList<FloatingShape> list = hosting->records();
        list.append(record);
        hosting->apply(list, QStringLiteral("Insert Shape"));
        endStep();
        return hosting->view(record.id);
    }

    // The shape must exist, since the lookup result is dereferenced directly.
    const FloatingShape &stored(const QUuid &id) const { return *hosting->record(id); }
    NoteHistoryDriver history() { return noteHistory(*textView); }
    // Runs the event loop until a zero timer quits it. The undo step being collected ends there,
    // so the next change starts its own.
    static void endStep()
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // A point of the viewport from a point in the view's frame.
    static QPoint inViewport(const FloatingShapeView &view, Point framePoint)
    {
        // Adds the frame's origin, then rounds to the nearest whole pixel.
        return QPointF(view.frame().minX() + framePoint.x, view.frame().minY() + framePoint.y)
            .toPoint();
    }
    QPoint inWindow(QPoint viewportPoint) const
    {
        return textEditOf(*textView).viewport()->mapTo(&area, viewportPoint);
    }
    void press(QPoint point, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(area.windowHandle(), Qt::LeftButton, modifiers, inWindow(point));
    }
    void moveTo(QPoint point, Qt::KeyboardModifiers modifiers = {})
    {
        // A move with a held button: QTest's own move sends no buttons.
        QMouseEvent event(QEvent::MouseMove, inWindow(point), area.mapToGlobal(inWindow(point)),
                          Qt::NoButton, Qt::LeftButton, modifiers);
        // sendEvent returns after the event has been handled, so a test can check the result right
        // after a move.
        QApplication::sendEvent(area.windowHandle(), &event);
    }
    void release(QPoint point)
    {
        QTest::mouseRelease(area.windowHandle(), Qt::LeftButton, {}, inWindow(point));
    }
    // The modifiers go with the moves alone; the press and the release are sent without them.
    void drag(QPoint from, QPoint to, int steps = 6, Qt::KeyboardModifiers modifiers = {})
    {
        press(from);
        // Multiplying before dividing rounds each point just once, and the last move lands exactly
        // on `to`: 60 pixels in 6 steps gives 10, 20 and so on up to 60.
        for (int i = 1; i <= steps; ++i)
            moveTo(from + (to - from) * i / steps, modifiers);
        release(to);
    }

    // Declared before `area` and so destroyed after it: the scroll area owns the text edit, whose
    // text view was made with this scheduler.
    ManualScheduler scheduler;
    QScrollArea area;
    MirvoTextView *textView;
    ShapeHosting *hosting;
    NoteRecord note;
};
