#pragma once

#include "../../editor/TestFloatingFootnotes.h"
#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "TestKindSlot.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingRecordSlot.h"
#include "objects/text/FloatingTextBoxEditor.h"
#include "objects/text/TextBoxHosting.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>

// A note text view in its scroll view, shown offscreen, whose text boxes reach a note record
// as the editor bridge hands them on, with footnotes in memory and reminders the test sets.
struct TextBoxFixture
{
    TextBoxFixture()
    {
        area.setWidgetResizable(true);
        area.resize(700, 600);
        view = &newTextView(scheduler);
        QTextEdit *edit = &textEditOf(*view);
        area.setWidget(edit);
        hosting = TextBoxHosting::of(objectHostOf(*view));
        hosting->hasAnchoredReminder = [this](const QUuid &id) {
            return reminders.contains(id);
        };
        host().setFootnotes(&footnotes);
        host().setRecordMutationHandler(
            [this](const FloatingKindSlotBase::RecordMutation &change) { change(note); });
        area.show();
        QApplication::setActiveWindow(&area);
        edit->setFocus();
    }
    ~TextBoxFixture() { host().setFootnotes(nullptr); }

    void setLayoutWidth(double width)
    {
        const int inset = int(textContainerInset(*view).width());
        area.resize(int(width) + 2 * inset + 2 * area.frameWidth(), area.height());
        QCoreApplication::processEvents();
    }
    static FloatingTextBox boxAt(double x, double y, double width = 200, double height = 100)
    {
        FloatingTextBox box;
        box.id = QUuid::createUuid();
        box.x = x;
        box.y = y;
        box.width = width;
        box.height = height;
        return box;
    }
    // Applies records as one named step, and ends it.
    void add(const QList<FloatingTextBox> &boxes)
    {
        QList<FloatingTextBox> records = slot().records();
        records.append(boxes);
        hosting->apply(records, QStringLiteral("Insert Text Box"));
        endUndoStep();
    }

    TestKindSlot<FloatingTextBox, FloatingTextBoxView> slot() const
    {
        return TestKindSlot<FloatingTextBox, FloatingTextBoxView>(objectHostOf(*view));
    }
    FloatingTextBoxView *viewOf(const QUuid &id) const { return slot().view(id); }
    const FloatingTextBox &record(int index = 0) const { return slot().records().at(index); }
    NoteHistoryDriver undo() const { return NoteHistoryDriver(*noteUndo(*view)); }
    FloatingObjectHost &host() const { return objectHostOf(*view); }
    QWidget *viewport() const { return textEditOf(*view).viewport(); }

    // Mouse input at a point of the viewport, through the window as the display delivers it.
    QPoint inWindow(QPointF viewportPoint) const
    {
        return viewport()->mapTo(&area, viewportPoint.toPoint());
    }
    // Presses, moves and releases go to the viewport whole, as its hit router sees them: QTest
    // keeps whole pixels, drops a move's modifiers and makes quick presses double clicks.
    void press(QPointF point, Qt::KeyboardModifiers modifiers = {})
    {
        send(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton, modifiers);
    }
    void moveTo(QPointF point, Qt::KeyboardModifiers modifiers = {})
    {
        send(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton, modifiers);
    }
    void release(QPointF point, Qt::KeyboardModifiers modifiers = {})
    {
        send(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    void send(QEvent::Type type, QPointF point, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers)
    {
        QMouseEvent event(type, point, QPointF(inWindow(point)),
                          QPointF(area.mapToGlobal(inWindow(point))), button, buttons, modifiers);
        QApplication::sendEvent(viewport(), &event);
    }
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = {}, int steps = 4)
    {
        press(from);
        for (int i = 1; i <= steps; ++i)
            moveTo(from + (to - from) * i / steps, modifiers);
        release(to, modifiers);
        endUndoStep();
    }

    // Lets the event loop wait once, which ends the undo step being collected.
    static void endUndoStep()
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }

    ManualScheduler scheduler;
    QScrollArea area;
    MirvoTextView *view;
    TextBoxHosting *hosting;
    TestFloatingFootnotes footnotes;
    QSet<QUuid> reminders;
    NoteRecord note;
};
