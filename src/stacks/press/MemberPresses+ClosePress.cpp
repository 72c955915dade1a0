/*
 * Follows a press on a member's close button until the left button is let go, then closes the
 * note, opens the menu of a peeked-out one, or does nothing. beginPendingStackClose marks the
 * button pressed and installs an application-wide event filter, which hands left drags and
 * releases to handlePendingStackCloseEvent to be measured against the press point.
 * clearPendingStackClose undoes both; a new press, a stray and the release each run it, so at most
 * one close press is pending.
 */
#include "stacks/press/MemberPresses.h"

#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/MemberTitleCloses.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QWidget>
#include <cmath>

namespace {

// Sees the left-button moves and releases of the whole program while a close press is
// pending. Each event is handled once, where it reaches its window.
class PendingCloseMonitor final : public QObject
{
public:
    using Handler = std::function<bool(const QEvent &)>;
    PendingCloseMonitor(Handler handler, QObject *owner)
        : QObject(owner), m_handler(std::move(handler))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWindowType() || !isLeftDragOrRelease(*event))
            return false;
        return m_handler(*event);
    }

private:
    static bool isLeftDragOrRelease(const QEvent &event)
    {
        // A move carries no button() of its own, so the held buttons are asked. On a release the
        // button let go has already left buttons(), so button() is asked there.
        if (event.type() == QEvent::MouseMove)
            return static_cast<const QMouseEvent &>(event).buttons() & Qt::LeftButton;
        return event.type() == QEvent::MouseButtonRelease &&
               static_cast<const QMouseEvent &>(event).button() == Qt::LeftButton;
    }

    Handler m_handler;
};

} // namespace

void MemberPresses::beginPendingStackClose(QWidget &button, const QUuid &noteID, bool passThrough)
{
    // A press still pending would otherwise leave its button drawn pressed and its filter
    // installed beside the new one.
    clearPendingStackClose();
    const Point pressPoint = room.windows.pointerLocation();
    room.windows.setTitleCloseButtonPressed(button, true);
    pendingStackCloseButton = &button;
    pendingStackCloseMonitor = new PendingCloseMonitor(
        [presses = QPointer(this), button = QPointer(&button), noteID, passThrough,
         pressPoint](const QEvent &event) {
            // The presses gone, the event goes on as if no press were pending.
            return presses && presses->handlePendingStackCloseEvent(event, passThrough, button,
                                                                    noteID, pressPoint);
        },
        this);
}

void MemberPresses::clearPendingStackClose()
{
    if (QObject *monitor = pendingStackCloseMonitor.data()) {
        // Taken out at once, so no further event reaches this monitor while its deletion waits for
        // the event loop.
        QCoreApplication::instance()->removeEventFilter(monitor);
        // It may be the one handling the event now.
        monitor->deleteLater();
    }
    pendingStackCloseMonitor.clear();
    if (QWidget *button = pendingStackCloseButton.data())
        room.windows.setTitleCloseButtonPressed(*button, false);
    pendingStackCloseButton.clear();
}

bool MemberPresses::handlePendingStackCloseEvent(const QEvent &event, bool passThrough,
                                                 const QPointer<QWidget> &button,
                                                 const QUuid &noteID, const Point &pressPoint)
{
    const Point pointer = room.windows.pointerLocation();
    if (event.type() == QEvent::MouseMove) {
        // Once strayed, the press stays cancelled even when the pointer comes back.
        if (std::hypot(pointer.x - pressPoint.x, pointer.y - pressPoint.y) > closePressSlop)
            clearPendingStackClose();
        // With passThrough false the moves are kept from the window, after a stray as well, for as
        // long as this monitor is the one asked.
        return !passThrough;
    }
    // This empties pendingStackCloseButton, but button, noteID and pressPoint live in the
    // monitor's handler, which lasts until the deferred delete, so they can still be read below.
    clearPendingStackClose();
    if (button && room.windows.titleCloseButtonContains(*button, pointer, closePressSlop) &&
        !room.windows.isTourTargetNote(noteID)) {
        // Looked up at the release, since the note may have been peeked out or have changed stacks
        // while the button was held.
        const NoteStack *stack = room.registry.stackHolding(noteID);
        if (stack && stack->peekedOutIDs.contains(noteID))
            room.windows.titleCloses().showPeekedCloseMenu(noteID);
        else
            room.windows.titleCloses().closeNoteFromTitle(noteID);
    }
    return !passThrough;
}
