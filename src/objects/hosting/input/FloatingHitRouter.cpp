/*
 * Filters the viewport's events and hands those over a floating object to that object, in its own
 * coordinates. Mouse, context menu and tip events go to the widget that widgetAt finds, while
 * wheel events go to the object view around it. A press also fixes the receiver of the moves and
 * releases that follow, whatever lies under the pointer by then. Returning true keeps the event
 * from the text; false lets the viewport handle it as usual.
 */
#include "objects/hosting/input/FloatingHitRouter.h"

#include "objects/hosting/input/FloatingCursorQuery.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/hosting/FloatingObjectsProcessState.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

FloatingHitRouter::FloatingHitRouter(QWidget &viewport) : QObject(&viewport), m_viewport(viewport)
{
    viewport.installEventFilter(this);
}

// A view whose hitTest gives nothing lets the point through, and the search goes on with the views
// beneath it. Children of other types, this router among them, fail the cast and are skipped.
QWidget *FloatingHitRouter::widgetAt(const QPoint &viewportPoint) const
{
    const QObjectList &children = m_viewport.children();
    // Later children lie above earlier ones.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto *view = qobject_cast<FloatingObjectView *>(*it);
        if (!view || !view->isVisible() || !view->geometry().contains(viewportPoint))
            continue;
        if (QWidget *hit = view->hitTest(QPointF(view->mapFromParent(viewportPoint))))
            return hit;
    }
    return nullptr;
}

// The query is sent synchronously, so its answer can be read right after. The topmost view that
// answers wins. No hit test is made here, so a view may answer for points it lets presses through
// at.
std::optional<Qt::CursorShape> FloatingHitRouter::cursorNear(const QPoint &viewportPoint) const
{
    const QObjectList &children = m_viewport.children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto *view = qobject_cast<FloatingObjectView *>(*it);
        if (!view || !view->isVisible() || !view->geometry().contains(viewportPoint))
            continue;
        FloatingCursorQuery query(QPointF(view->mapFromParent(viewportPoint)));
        QCoreApplication::sendEvent(view, &query);
        if (query.shape())
            return query.shape();
    }
    return std::nullopt;
}

bool FloatingHitRouter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_viewport)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return routeMouse(static_cast<QMouseEvent &>(*event));
    case QEvent::Wheel:
        return routeWheel(static_cast<QWheelEvent &>(*event));
    case QEvent::ContextMenu: {
        auto &menu = static_cast<QContextMenuEvent &>(*event);
        QWidget *target = widgetAt(menu.pos());
        if (!target)
            return false;
        // The event is rebuilt because its position is relative to the viewport; the global
        // position stays, so a menu opens at the same place on the screen.
        QContextMenuEvent mapped(menu.reason(), target->mapFrom(&m_viewport, menu.pos()),
                                 menu.globalPos(), menu.modifiers());
        QCoreApplication::sendEvent(target, &mapped);
        // True whatever the target did with its copy, so the text's own menu does not open over an
        // object.
        return true;
    }
    // An object's tip, not the text's, shows over it.
    case QEvent::ToolTip: {
        auto &help = static_cast<QHelpEvent &>(*event);
        QWidget *target = widgetAt(help.pos());
        if (!target)
            return false;
        QHelpEvent mapped(QEvent::ToolTip, target->mapFrom(&m_viewport, help.pos()),
                          help.globalPos());
        QCoreApplication::sendEvent(target, &mapped);
        return true;
    }
    default:
        return false;
    }
}

bool FloatingHitRouter::routeWheel(QWheelEvent &event)
{
    // The object under the pointer scrolls first where it can; otherwise the text does.
    const QPoint point = event.position().toPoint();
    // The hit may be a widget inside the object, such as an editor, so the walk goes up through
    // the parents to the object view and stops at the viewport.
    QWidget *hit = widgetAt(point);
    auto *view = hit ? qobject_cast<FloatingObjectView *>(hit) : nullptr;
    for (QWidget *up = hit; !view && up && up != &m_viewport; up = up->parentWidget())
        view = qobject_cast<FloatingObjectView *>(up);
    if (!view)
        return false;
    QWheelEvent mapped(view->mapFrom(&m_viewport, event.position()), event.globalPosition(),
                       event.pixelDelta(), event.angleDelta(), event.buttons(), event.modifiers(),
                       event.phase(), event.inverted(), event.source(), event.pointingDevice());
    // Cleared first, so that an accepted copy means the view used the wheel. Otherwise false is
    // returned and the original event scrolls the text.
    mapped.setAccepted(false);
    QCoreApplication::sendEvent(view, &mapped);
    return mapped.isAccepted();
}

bool FloatingHitRouter::windowHasFocus() const
{
    if (m_viewport.isActiveWindow())
        return true;
    // After a popup closes, X11 can give the window its focus back while the application still
    // names no active window: then the focus window is the one that holds the keyboard.
    const QWidget *top = m_viewport.window();
    return !QApplication::activeWindow() && top->windowHandle() &&
           top->windowHandle() == QGuiApplication::focusWindow();
}

bool FloatingHitRouter::routeMouse(QMouseEvent &event)
{
    const QPoint point = event.position().toPoint();
    if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick) {
        // A press that brings its note forward is marked, so objects can tell it from a click.
        if (event.button() == Qt::LeftButton && !windowHasFocus())
            FloatingObjectsProcessState::setFirstMouseEventNumber(event.timestamp());
        QWidget *target = widgetAt(point);
        if (!target)
            return false;
        // Held as a guarded pointer, since handling the press or a later move may delete the
        // widget.
        m_grabber = target;
        deliver(*target, event);
        return true;
    }
    // An object removed during its gesture hears no more of it; the rest of the gesture is
    // swallowed rather than handed to the text halfway.
    if (m_grabber && !m_viewport.isAncestorOf(m_grabber)) {
        // Swallowing ends only when the last button is up, so the next gesture starts afresh.
        if (event.buttons() == Qt::NoButton)
            m_grabber.clear();
        return true;
    }
    if (m_grabber) {
        // A copy, because the member may be cleared just below before the event is delivered.
        const QPointer<QWidget> target = m_grabber;
        // At a release, buttons() no longer includes the button let go. With left and right both
        // down, releasing the right one leaves the left, so the target keeps the gesture until
        // that is up too.
        if (event.type() == QEvent::MouseButtonRelease && event.buttons() == Qt::NoButton)
            m_grabber.clear();
        deliver(*target, event);
        return true;
    }
    return false;
}

void FloatingHitRouter::deliver(QWidget &target, QMouseEvent &event)
{
    // Only the local position is mapped; scene and global positions pass unchanged, so a target
    // that moves during a drag can still measure against the screen.
    QMouseEvent mapped(event.type(), target.mapFrom(&m_viewport, event.position()),
                       event.scenePosition(), event.globalPosition(), event.button(),
                       event.buttons(), event.modifiers(), event.pointingDevice());
    // The constructor does not take the timestamp over. Without it the copy would not match the
    // number stored for a press that brought the window forward.
    mapped.setTimestamp(event.timestamp());
    QCoreApplication::sendEvent(&target, &mapped);
}
