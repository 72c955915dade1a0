/*
 * A transparent strip over the title that turns left presses into window drags, stack gestures or
 * title editing. Each press is offered to m_stackStrip first, and only when that answers Window
 * does a window drag begin. The drag is reported through onWindowDrag as began, moved and ended,
 * or handed to the system when no callback is set. While no button is down, the strip copies the
 * cursor of the widget below it.
 */
#include "windows/sealed/LockedTitleDragSurface.h"

#include "windows/services/StackTitleStripPress.h"

#include <QtGui/QCursor>
#include <QtGui/QEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>

LockedTitleDragSurface::LockedTitleDragSurface(QWidget *parent) : QWidget(parent)
{
    WidgetAccessibility::install();
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    // Hover moves keep the cursor in step with the title below.
    setMouseTracking(true);
}

// Destroying the surface in mid-drag still reports the end of the drag, so what onWindowDrag
// refers to must be alive at this point.
LockedTitleDragSurface::~LockedTitleDragSurface()
{
    reset();
}

void LockedTitleDragSurface::setTitleEditing(bool allows, std::function<void()> onBeginTitleEditing)
{
    m_allowsTitleEditing = allows;
    m_onBeginTitleEditing = std::move(onBeginTitleEditing);
}

void LockedTitleDragSurface::setCursorSource(QWidget *view)
{
    // The filter moves along with the source, so a former source no longer changes the cursor.
    // Passing null leaves the plain arrow.
    if (m_cursorSource)
        m_cursorSource->removeEventFilter(this);
    m_cursorSource = view;
    if (view)
        view->installEventFilter(this);
    // Applied at once from the pointer's present place, since the pointer may rest here without
    // sending a move.
    followCursorSource(mapFromGlobal(QCursor::pos().toPointF()));
}

bool LockedTitleDragSurface::eventFilter(QObject *watched, QEvent *event)
{
    // The title can change its cursor, appear or vanish under a resting pointer. The events are
    // only observed and still reach the title.
    if (watched == m_cursorSource &&
        (event->type() == QEvent::CursorChange || event->type() == QEvent::Show ||
         event->type() == QEvent::Hide))
        followCursorSource(mapFromGlobal(QCursor::pos().toPointF()));
    return QWidget::eventFilter(watched, event);
}

// The point is in this widget's coordinates and goes through global ones to be tested against the
// source. Only the cursor's shape is taken over, and outside a visible source it is the arrow.
void LockedTitleDragSurface::followCursorSource(const QPointF &point)
{
    const bool over =
        m_cursorSource && m_cursorSource->isVisible() &&
        m_cursorSource->rect().contains(m_cursorSource->mapFromGlobal(mapToGlobal(point)).toPoint());
    const Qt::CursorShape shape = over ? m_cursorSource->cursor().shape() : Qt::ArrowCursor;
    if (cursor().shape() != shape)
        setCursor(shape);
}

void LockedTitleDragSurface::enterEvent(QEnterEvent *event)
{
    followCursorSource(event->position());
    QWidget::enterEvent(event);
}

void LockedTitleDragSurface::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    press(event);
}

void LockedTitleDragSurface::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    // Qt delivers the second press of a double click as this event, not as a press. With editing
    // allowed it therefore starts no drag, and anything still running is ended before the title
    // editor opens.
    if (m_allowsTitleEditing) {
        reset();
        if (m_onBeginTitleEditing)
            m_onBeginTitleEditing();
        return;
    }
    // Without title editing the second click is one more press.
    press(event);
}

void LockedTitleDragSurface::press(QMouseEvent *event)
{
    reset();
    // Held and Probing leave the gesture with the stack strip, so no window drag starts and later
    // moves go to m_stackStrip.
    switch (m_stackStrip.press(event->globalPosition())) {
    case StackTitleStripPress::Window:
        break;
    case StackTitleStripPress::Held:
    case StackTitleStripPress::Probing:
        return;
    }
    m_dragStart = event->globalPosition();
    // Set even when the system does the moving, so that later moves aren't passed to the stack
    // strip and reset() knows a drag has to be closed.
    m_windowDragging = true;
    if (onWindowDrag)
        onWindowDrag(ChromeDragPhase::began());
    else if (QWindow *native = window()->windowHandle())
        native->startSystemMove();
}

void LockedTitleDragSurface::mouseMoveEvent(QMouseEvent *event)
{
    // Plain hover only: no button is down and neither a window drag nor a probe is under way.
    if (event->buttons() == Qt::NoButton && !m_windowDragging && !m_stackStrip.isProbing()) {
        followCursorSource(event->position());
        // The face below watches the hover too.
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPointF mouse = event->globalPosition();
    if (m_windowDragging) {
        // The offset is counted from the press and not from the last move: pressed at (100, 40)
        // and now at (130, 35), it is (30, -5).
        if (onWindowDrag)
            onWindowDrag(ChromeDragPhase::moved(
                QSizeF(mouse.x() - m_dragStart.x(), mouse.y() - m_dragStart.y())));
        return;
    }
    m_stackStrip.move(mouse);
}

void LockedTitleDragSurface::mouseReleaseEvent(QMouseEvent *event)
{
    // The strip must hear of the release before reset() cancels it.
    m_stackStrip.release(event->globalPosition());
    reset();
}

// Every press starts from here and every release ends here: the probe is always given back,
// whether or not the stack moved.
void LockedTitleDragSurface::reset()
{
    if (m_windowDragging) {
        // Cleared before the callback, so a reset() called from inside it can't report the end a
        // second time.
        m_windowDragging = false;
        if (onWindowDrag)
            onWindowDrag(ChromeDragPhase::ended());
    }
    m_stackStrip.cancel();
}
