/*
 * Turns left-button mouse input into drag callbacks: a start on the press, an offset for each
 * motion and an end on the release. The press origin marks that a drag is running; motion and
 * release without it go to QWidget. While dragging, a closed hand is held on the cursor stack, and
 * the release, hiding, a parent change or destruction lets it go.
 */
#include "widgets/DragHandle.h"

#include "model/values/AssignIfChanged.h"
#include "platform/input/CursorStack.h"
#include "widgets/WidgetAccessibility.h"

#include <QtGui/QMouseEvent>
#include <utility>

DragHandle::DragHandle(QWidget *parent) : QWidget(parent)
{
    WidgetAccessibility::install();
    setHoverCursor(QCursor(Qt::OpenHandCursor));
}

DragHandle::~DragHandle()
{
    popDragCursor();
}

// An empty value removes the widget's own cursor, so the parent's shows through.
void DragHandle::setHoverCursor(const std::optional<QCursor> &cursor)
{
    if (!assignIfChanged(m_hoverCursor, cursor))
        return;
    if (m_hoverCursor)
        setCursor(*m_hoverCursor);
    else
        unsetCursor();
}

void DragHandle::setAccessibilityLabel(const QString &label)
{
    m_accessibilityLabel = label;
    setAccessibleName(label);
}

void DragHandle::setAccessibilityHelp(const QString &help)
{
    m_accessibilityHelp = help;
    setAccessibleDescription(help);
}

bool DragHandle::event(QEvent *event)
{
    // Leaving its window: nothing will deliver the release any more.
    if (event->type() == QEvent::ParentAboutToChange)
        abandonPress();
    return QWidget::event(event);
}

void DragHandle::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Screen coordinates keep the offset right even when the handle moves along with what it
    // drags.
    m_pressOrigin = event->globalPosition().toPoint();
    m_lastOffset = {};
    if (onDragStart)
        onDragStart();
}

void DragHandle::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressOrigin) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // Taken on motion rather than on the press, so a plain click leaves the cursor as it is.
    m_heldCursor.hold(Qt::ClosedHandCursor);
    // Qt's screen y already grows downward.
    m_lastOffset = event->globalPosition().toPoint() - *m_pressOrigin;
    if (onDragChanged)
        onDragChanged(m_lastOffset);
}

void DragHandle::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressOrigin || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The last motion can be folded into the release: the release says where the drag ended.
    const QPoint releaseOffset = event->globalPosition().toPoint() - *m_pressOrigin;
    // The press is over before any callback runs, so one that hides the handle finds nothing left
    // to abandon.
    m_pressOrigin.reset();
    popDragCursor();
    // If (10, 0) was reported last and the release lies at (12, 0), onDragChanged gets (12, 0)
    // before onDragEnded does. When the two are equal, only the end is reported.
    if (std::exchange(m_lastOffset, releaseOffset) != releaseOffset && onDragChanged)
        onDragChanged(m_lastOffset);
    if (onDragEnded)
        onDragEnded(m_lastOffset);
}

void DragHandle::hideEvent(QHideEvent *event)
{
    abandonPress();
    QWidget::hideEvent(event);
}

void DragHandle::popDragCursor()
{
    m_heldCursor.release();
}

// Clears the press without running a callback; motion that still arrives is then treated as
// ordinary mouse movement. Harmless when no press is active.
void DragHandle::abandonPress()
{
    m_pressOrigin.reset();
    popDragCursor();
}
