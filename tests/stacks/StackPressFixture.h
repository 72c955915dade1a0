#pragma once

#include "FakeWindowStackProbe.h"
#include "LogCapture.h"
#include "StacksFixture.h"
#include "SwallowedPress.h"
#include "TestShell.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/input/PointerButtons.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/press/StackTitleTaps.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>

// A pile of two notes (front first) and a loose note; presses reach the windows as the window
// system delivers them, the pointer and its button are the test's.
class StackPressFixture : public StacksFixture
{
protected:
    class HeldButton final : public PointerButtons
    {
    public:
        bool held = true;
        bool primaryButtonPressed() const override { return held; }
    };

    NoteRecord front = note(QStringLiteral("front"), {100, 100, 300, 400});
    NoteRecord back = note(QStringLiteral("back"), {100, 130, 300, 400});
    NoteRecord loose = note(QStringLiteral("loose"), {600, 100, 300, 400});

    NoteStack *startWithPile(QList<NoteRecord> members = {})
    {
        if (members.isEmpty())
            members = {front, back};
        seedNotes(members + QList<NoteRecord>{loose});
        startStacks([this](TestShell &shell) { shell.windowOrder.windowStackProbe = &probe; });
        controller().stackTitleTaps().doubleClickInterval = [] {
            return 0.5;
        };
        QList<std::pair<QUuid, Rect>> pile;
        for (const NoteRecord &record : members + QList<NoteRecord>{loose}) {
            EXPECT_TRUE(noteWindowExposed(record.id));
            desktop->window(record.id)->pointerButtons = &button;
        }
        for (const NoteRecord &record : members)
            pile.append({record.id, record.frame});
        return stackAt(pile);
    }

    NoteWindow &windowOf(const QUuid &noteID) { return *desktop->window(noteID); }

    // The lines of the buried-member report.
    QStringList buriedPressReports() const
    {
        return log.lines().filter(QStringLiteral("Stack press reached buried member"));
    }

    // A left press at a point of the window (its own coordinates, top left); true when it was
    // swallowed before reaching the window.
    // A press the window system stamped (milliseconds) unless the timestamp is 0.
    bool press(const QUuid &noteID, QPointF at,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier, quint64 timestamp = 0)
    {
        QWindow *window = windowOf(noteID).windowHandle();
        screens.pointer = pointOf(noteID, at);
        QMouseEvent event(QEvent::MouseButtonPress, at, at, ScreenSpace::toQt(screens.pointer),
                          Qt::LeftButton, Qt::LeftButton, modifiers);
        event.setTimestamp(timestamp);
        event.setAccepted(false);
        return sendAndReportSwallowed(*window, event);
    }

    // The pointer moves (button held) or the button comes up, at the design point.
    void moveTo(const QUuid &noteID, Point to)
    {
        screens.pointer = to;
        mouseEvent(noteID, to, QEvent::MouseMove, Qt::LeftButton);
    }
    // `pointerReadToo` false: the event tells a place the pointer's read has not caught up with.
    void releaseAt(const QUuid &noteID, Point at, bool pointerReadToo = true)
    {
        if (pointerReadToo)
            screens.pointer = at;
        button.held = false;
        mouseEvent(noteID, at, QEvent::MouseButtonRelease, Qt::NoButton);
    }

    // A window point in design screen space.
    Point pointOf(const QUuid &noteID, QPointF at) const
    {
        const Rect frame = *desktop->noteWindowFrame(noteID);
        return Point(frame.minX() + at.x(), frame.maxY() - at.y());
    }

    FakeWindowStackProbe probe;
    HeldButton button;
    LogCapture log{"com.mirvo.app.Windows"};

private:
    void mouseEvent(const QUuid &noteID, Point at, QEvent::Type type, Qt::MouseButtons buttons)
    {
        QWindow *window = windowOf(noteID).windowHandle();
        const QPointF global = ScreenSpace::toQt(at);
        const QPointF local = window->mapFromGlobal(global);
        QMouseEvent event(type, local, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    }
};
