/*
 * Watches the application's mouse and key events and turns a press in the sidebar list into a row
 * drag. A press is only remembered and passed on, so a short one remains a click. Once the pointer
 * has travelled far enough, the tracker grabs the mouse and consumes the moves and the release.
 * Ending is split in two: the flags and the grab go at once, while the leftover drag state is
 * cleared on a later turn. Cancelling takes the same way without a drop.
 */
#include "library/sidebar/drag/SidebarDragTracker.h"

#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/SidebarState.h"
#include "library/sidebar/drag/SidebarDragActions.h"
#include "library/sidebar/drag/SidebarDragGhost.h"
#include "platform/input/CursorStack.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <cmath>

namespace {

// How far a press travels before it drags a row instead of clicking it.
constexpr double sidebarDragTrackerStartDistance = 8;

} // namespace

// Holds the gesture's progress: no press point when idle, a press point while it may still be a
// click, then either inert or dragging until the button is released.
class SidebarDragTracker::Private
{
public:
    Private(SidebarDragTracker &tracker, SidebarHost &host)
        : q(tracker), host(host), ghost(new SidebarDragGhost(host))
    {}

    SidebarState &state() { return host.sidebarState(); }
    QWidget *viewport() { return host.listScrollArea().viewport(); }
    bool inList(QObject *watched)
    {
        // An application filter also sees objects that are not widgets, such as native windows,
        // and the cast leaves those out.
        QWidget *widget = qobject_cast<QWidget *>(watched);
        QWidget *list = viewport();
        return widget && list && (widget == list || list->isAncestorOf(widget));
    }
    bool inWindow(QObject *watched)
    {
        QWidget *widget = qobject_cast<QWidget *>(watched);
        return widget && widget->window() == host.sidebarWidget().window();
    }
    Point windowPoint(const QMouseEvent &event)
    {
        // Goes through global coordinates because the watched widget, and with it the event's
        // local position, differs between events.
        const QPointF point = host.sidebarWidget().window()->mapFromGlobal(event.globalPosition());
        return {point.x(), point.y()};
    }

    bool press(QObject *watched, QMouseEvent &event);
    bool move(QMouseEvent &event);
    bool release(QMouseEvent &event);
    // Ends the gesture; what is left of the drag goes on the next turn.
    void endGesture();
    void cancel();
    void releaseGrab();
    void syncGhost(bool fade)
    {
        // Read on each sync, so the tracker's own copy follows the pushes and pops made by the
        // drag actions.
        holdsCursor = state().didPushFolderDragCursor;
        if (ghost)
            ghost->sync(fade);
    }

    SidebarDragTracker &q;
    SidebarHost &host;
    // The ghost is a child of the sidebar widget and may be destroyed before the tracker.
    QPointer<SidebarDragGhost> ghost;
    std::optional<Point> pressPoint;
    // The press hit no movable row: the rest of the gesture is the rows'.
    bool inert = false;
    bool dragging = false;
    // Whether the drag's closed hand is still pushed, kept here as well so that a tracker
    // outliving its host's state can still give the cursor back.
    bool holdsCursor = false;
    QPointer<QWidget> grabber;
};

bool SidebarDragTracker::Private::press(QObject *watched, QMouseEvent &event)
{
    // During a drag, presses of other buttons are swallowed so that nothing in the window reacts
    // to them.
    if (dragging)
        return inWindow(watched);
    if (event.button() != Qt::LeftButton || !inList(watched))
        return false;
    pressPoint.reset();
    inert = false;
    // While a folder is being renamed no press point is kept, so the gesture cannot become a drag.
    if (!state().renamingFolder)
        pressPoint = windowPoint(event);
    return false;
}

bool SidebarDragTracker::Private::move(QMouseEvent &event)
{
    if (!pressPoint)
        return false;
    if (!event.buttons().testFlag(Qt::LeftButton)) {
        // The release went elsewhere.
        if (dragging)
            cancel();
        pressPoint.reset();
        return false;
    }
    const Point location = windowPoint(event);
    if (!dragging) {
        // Renaming is checked again because it may have begun after the press. For the distance, 5
        // across and 5 down is about 7.1 and stays a click, while 6 and 6 is about 8.5 and starts
        // a drag.
        if (inert || state().renamingFolder ||
            std::hypot(location.x - pressPoint->x, location.y - pressPoint->y) <
                sidebarDragTrackerStartDistance)
            return false;
        // The press point, not the present one, decides the row, since the pointer may already be
        // over a neighbour.
        if (!SidebarDrag::follow(host, *pressPoint, location)) {
            inert = true;
            return false;
        }
        dragging = true;
        // Set as soon as the drag runs, so a clean-up still posted by the previous gesture leaves
        // it alone.
        state().sidebarDragActive = true;
        // The row under the press must not take the release as its click.
        grabber = viewport();
        grabber->grabMouse();
        syncGhost(false);
        event.accept();
        return true;
    }
    // Another widget has taken the mouse, so the release may never arrive here; the drag ends
    // without a drop.
    if (QWidget::mouseGrabber() != grabber) {
        cancel();
        return false;
    }
    SidebarDrag::follow(host, *pressPoint, location);
    holdsCursor = state().didPushFolderDragCursor;
    event.accept();
    return true;
}

bool SidebarDragTracker::Private::release(QMouseEvent &event)
{
    // Without a drag the release is passed on and the row gets its click.
    if (!dragging) {
        if (event.button() == Qt::LeftButton) {
            pressPoint.reset();
            inert = false;
        }
        return false;
    }
    // The release of another button is consumed, and the drag goes on.
    if (event.button() != Qt::LeftButton)
        return true;
    // Read before the drop, which clears it. A category's ghost disappears at once, while a
    // folder's fades out.
    const bool category = state().draggingCategory.has_value();
    SidebarDrag::drop(host, windowPoint(event));
    endGesture();
    syncGhost(!category);
    event.accept();
    return true;
}

void SidebarDragTracker::Private::endGesture()
{
    dragging = false;
    inert = false;
    pressPoint.reset();
    // Must be false before the posted clean-up runs, which otherwise takes the drag for a new one
    // and leaves it.
    state().sidebarDragActive = false;
    releaseGrab();
    host.scheduler().post(&q, [this] {
        // Taken before the clean-up resets it, for the same choice between hiding and fading when
        // a drag was cancelled.
        const bool category = state().draggingCategory.has_value();
        SidebarDrag::cleanUpAfterGesture(host);
        syncGhost(!category);
    });
}

void SidebarDragTracker::Private::cancel()
{
    if (dragging)
        endGesture();
}

void SidebarDragTracker::Private::releaseGrab()
{
    // Releases the mouse only while this widget still holds it, so a grab taken over by another
    // widget is kept.
    if (grabber && QWidget::mouseGrabber() == grabber)
        grabber->releaseMouse();
    grabber.clear();
}

SidebarDragTracker::SidebarDragTracker(SidebarHost &host, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(*this, host))
{
    // Installed on the application because the events go to the list's row widgets and not to the
    // tracker.
    qApp->installEventFilter(this);
    connect(&host.store(), &NoteStore::foldersChanged, this, [this] {
        const std::optional<QUuid> &folderID = d->state().draggingFolderID;
        // The dragged folder was deleted in the meantime, so there is nothing left to drop.
        if (d->dragging && folderID && !d->host.store().folderByID(*folderID))
            d->cancel();
    });
}

// The host may be gone already (the tracker a child of the sidebar view): nothing here reads it.
SidebarDragTracker::~SidebarDragTracker()
{
    qApp->removeEventFilter(this);
    d->releaseGrab();
    // Uses the tracker's own flag, as the state that holds the other may no longer exist.
    if (d->holdsCursor)
        CursorStack::pop();
    delete d->ghost.data();
}

// Ends the gesture within this call, with no posted step and no fade. The active flag has to be
// cleared before the clean-up, which does nothing while it is set.
void SidebarDragTracker::cleanUp()
{
    d->dragging = false;
    d->inert = false;
    d->pressPoint.reset();
    d->releaseGrab();
    d->state().sidebarDragActive = false;
    SidebarDrag::cleanUpAfterGesture(d->host);
    d->syncGhost(false);
}

void SidebarDragTracker::categoryFramesChanged()
{
    SidebarDrag::refreshCategoryDropTarget(d->host);
}

bool SidebarDragTracker::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // The second press of a double click arrives as this type and may begin a drag like any other
    // press.
    case QEvent::MouseButtonDblClick:
        return d->press(watched, static_cast<QMouseEvent &>(*event));
    case QEvent::MouseMove:
        return d->inWindow(watched) && d->move(static_cast<QMouseEvent &>(*event));
    case QEvent::MouseButtonRelease:
        return d->inWindow(watched) && d->release(static_cast<QMouseEvent &>(*event));
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        if (d->dragging && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape &&
            d->inWindow(watched)) {
            // Accepting the override keeps Escape from triggering a shortcut, and Qt then sends it
            // as a key press. Only that second event cancels, so the drag is still running when it
            // arrives.
            if (event->type() == QEvent::KeyPress)
                d->cancel();
            event->accept();
            return true;
        }
        return false;
    case QEvent::WindowDeactivate:
        if (d->dragging && watched == d->host.sidebarWidget().window())
            d->cancel();
        return false;
    // A hidden sidebar gets no further moves for its rows, so the drag is cleared immediately.
    case QEvent::Hide:
        if (watched == &d->host.sidebarWidget())
            cleanUp();
        return false;
    default:
        return false;
    }
}
