/*
 * Opens a pile of two titled notes and plays left-button moves and releases into their native
 * windows. openPile must succeed first, because the button lookup and the senders dereference the
 * views and window handles it waits for. The simulated pointer and the event's own position are
 * separate, so the move and release helpers set both to the same point.
 */
#pragma once

#include "../windows/LaunchPromptFakes.h"
#include "StacksFixture.h"
#include "TestShell.h"
#include "editor/title/MirvoTitleCloseButton.h"
#include "editor/title/NoteTitleStrip.h"
#include "platform/desktop/ScreenSpace.h"
#include "stacks/StackController.h"
#include "stacks/members/MemberMoves.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtCore/QVariantAnimation>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>

// A pile of two open notes whose title close buttons the tests press through the real event
// loop, with the pointer where the test puts it.
class StackCloseButtonFixture : public StacksFixture
{
protected:
    NoteRecord a = note(QStringLiteral("a"), {100, 100, 305, 455});
    NoteRecord b = note(QStringLiteral("b"), {600, 100, 305, 455});
    // openPile hands the shell this object's address, so a test can set its fields before opening
    // the pile.
    FakeOnboardingTour tour;

    // Counts the left moves and releases that reach the window.
    class EventCounter final : public QObject
    {
    public:
        // Both references must outlive the counter: the filter writes the count, and the
        // destructor takes the filter off the window.
        EventCounter(QWindow &window, int &count) : m_window(window), m_count(count)
        {
            window.installEventFilter(this);
        }
        ~EventCounter() override { m_window.removeEventFilter(this); }

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease)
                ++m_count;
            // False lets the event go on to the window, so counting changes nothing. An event
            // consumed by a filter that ran earlier does not get here and is not counted.
            return false;
        }

    private:
        QWindow &m_window;
        int &m_count;
    };

    // The members keep their own frames, side by side, so each button lies in view.
    NoteStack *openPile()
    {
        // Titled, so each title shows its close button.
        a.title = QStringLiteral("Alpha");
        b.title = QStringLiteral("Beta");
        seedNotes({a, b});
        startStacks([this](TestShell &shell) { shell.launch.onboardingTour = &tour; });
        store->setTitleVisible(a.id, true);
        store->setTitleVisible(b.id, true);
        scheduler.advanceSeconds(1);
        // Each text view is tested before its title strip is asked for, as the strip lookup
        // dereferences it. A button or window that does not turn up in time gives a null pile,
        // which the tests assert on.
        if (!processEventsUntil([this] {
                return desktop->noteTextView(a.id) &&
                       NoteTitleStrip::of(*desktop->noteTextView(a.id))
                           .embeddedTitleCloseButton() &&
                       desktop->noteTextView(b.id) &&
                       NoteTitleStrip::of(*desktop->noteTextView(b.id)).embeddedTitleCloseButton();
            }) ||
            !waitUntilExposed(*desktop->windowWidget(a.id)) ||
            !waitUntilExposed(*desktop->windowWidget(b.id)))
            return nullptr;
        return stackAt({{a.id, a.frame}, {b.id, b.frame}});
    }

    QWidget &closeButton(const QUuid &noteID)
    {
        return *NoteTitleStrip::of(*desktop->noteTextView(noteID)).embeddedTitleCloseButton();
    }

    static bool isPressedLook(const QWidget &button)
    {
        // The cast is unchecked, so pass only what closeButton returned.
        return static_cast<const MirvoTitleCloseButton &>(button).isPressed();
    }

    static Point centreOf(const QWidget &widget)
    {
        return ScreenSpace::fromQt(widget.mapToGlobal(QRectF(widget.rect()).center()));
    }

    void pointerTo(const Point &point) { screens.pointer = point; }

    void sendToWindow(const QUuid &noteID, QEvent::Type type, const Point &point)
    {
        QWindow *window = desktop->windowWidget(noteID)->windowHandle();
        const QPointF global = ScreenSpace::toQt(point);
        // Qt reports a move with no changed button and the left one held, but a release with left
        // as the changed button and none held any more.
        const bool release = type == QEvent::MouseButtonRelease;
        QMouseEvent event(type, window->mapFromGlobal(global), global,
                          release ? Qt::LeftButton : Qt::NoButton,
                          release ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers before it returns, so a test can check the result on its next line.
        QCoreApplication::sendEvent(window, &event);
    }

    void moveWithButtonHeld(const QUuid &noteID, const Point &point)
    {
        pointerTo(point);
        sendToWindow(noteID, QEvent::MouseMove, point);
    }

    void releaseAt(const QUuid &noteID, const Point &point)
    {
        pointerTo(point);
        sendToWindow(noteID, QEvent::MouseButtonRelease, point);
    }

    // One turn of the event loop: work queued before it has run.
    static void runOneTurn()
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }

    void endFades()
    {
        // Moving a running animation to its end makes Qt stop it and emit finished within this
        // call, so what hangs on the fade's end has run without real time passing.
        for (auto *fade : controller().memberMoves().findChildren<QVariantAnimation *>(
                 Qt::FindDirectChildrenOnly))
            fade->setCurrentTime(fade->duration());
    }
};
