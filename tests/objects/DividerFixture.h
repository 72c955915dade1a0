#pragma once

#include "HostStandIns.h"
#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "model/note/record/NoteRecord.h"
#include "objects/dividers/DividerHosting.h"
#include "objects/dividers/FloatingDividerView.h"
#include "objects/hosting/FloatingRecordSlot.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

// A note text view in its scroll view, shown offscreen, with its dividers.
class DividerFixture : public ::testing::Test
{
protected:
    DividerFixture()
    {
        area.setWidgetResizable(true);
        area.resize(320, 400);
        textView = &newTextView(scheduler);
        area.setWidget(&textEditOf(*textView));
        area.show();
        QApplication::setActiveWindow(&area);
        textEditOf(*textView).setFocus();
        hosting = DividerHosting::of(*textView);
        // Every change reaches the note as one record update, as the editor bridge hands it on.
        sendRecordChangesTo(objectHostOf(*textView), note,
                            [this] { stored = note.floatingDividers; });
    }

    static FloatingDivider divider(double y, std::optional<double> x = std::nullopt,
                                   std::optional<double> width = std::nullopt)
    {
        FloatingDivider record;
        record.id = QUuid::createUuid();
        record.y = y;
        record.x = x;
        record.widthPoints = width;
        return record;
    }

    // Inserts one divider as the insert command does, and ends that undo step.
    FloatingDividerView *insert(const FloatingDivider &record)
    {
        QList<FloatingDivider> list = hosting->records();
        list.append(record);
        hosting->apply(list, QStringLiteral("Insert Divider"));
        endStep();
        return hosting->view(record.id);
    }

    NoteHistoryDriver history() { return noteHistory(*textView); }
    // Lets the event loop wait once, which ends the undo step being collected.
    static void endStep()
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // A point on the viewport `offset` points below the middle of the divider's line.
    static QPoint offLine(const FloatingDividerView &view, int x, int offset)
    {
        return QPoint(int(view.frame().minX()) + x, int(view.frame().midY()) + offset);
    }
    // Mouse input at a point of the viewport, through the window as the display delivers it.
    QPoint inWindow(QPoint viewportPoint) const
    {
        return textEditOf(*textView).viewport()->mapTo(&area, viewportPoint);
    }
    void press(QPoint point, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(area.windowHandle(), Qt::LeftButton, modifiers, inWindow(point));
    }
    void moveTo(QPoint point) { QTest::mouseMove(area.windowHandle(), inWindow(point)); }
    void release(QPoint point)
    {
        QTest::mouseRelease(area.windowHandle(), Qt::LeftButton, {}, inWindow(point));
    }
    void click(QPoint point, Qt::KeyboardModifiers modifiers = {})
    {
        press(point, modifiers);
        release(point);
    }
    void drag(QPoint from, QPoint to, int steps = 4)
    {
        press(from);
        for (int i = 1; i <= steps; ++i)
            moveTo(from + (to - from) * i / steps);
        release(to);
    }

    ManualScheduler scheduler;
    QScrollArea area;
    MirvoTextView *textView;
    DividerHosting *hosting;
    NoteRecord note;
    QList<FloatingDivider> stored;
};
