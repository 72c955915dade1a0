/*
 * Decides at the press who owns a mouse gesture: a title button, the close glyph or the inherited
 * drag. Moves and releases test for these owners in the same order, so a gesture stays with the
 * one it began on. Hover goes through one function that drops repeated reports.
 */
#include "settings/notedesign/PreviewNoteMoveView.h"

#include "model/values/AssignIfChanged.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>

PreviewNoteMoveView::PreviewNoteMoveView(QWidget *parent) : PreviewDragView(parent)
{
    setCursor(Qt::OpenHandCursor);
    setGestureCursor(QCursor(Qt::ClosedHandCursor), false);
    setMouseTracking(true);
    setStepActions({{tr("Move Left"),
                     [] {
                         return QSizeF(-step, 0);
                     }},
                    {tr("Move Right"),
                     [] {
                         return QSizeF(step, 0);
                     }},
                    {tr("Move Up"),
                     [] {
                         return QSizeF(0, -step);
                     }},
                    {tr("Move Down"),
                     [] {
                         return QSizeF(0, step);
                     }},
                    {tr("Edit Title"), [] {
                         // The zero offset only fills the entry: performAction catches this name
                         // before the base class would run it as a step.
                         return QSizeF();
                     }}});
}

bool PreviewNoteMoveView::performAction(const QString &name)
{
    // Matched against the same translated text that the constructor registered. With an empty
    // label the name goes on to the base class.
    if (name == tr("Edit Title") && !accessibilityLabel().isEmpty()) {
        if (onDoubleClick)
            onDoubleClick();
        return true;
    }
    return PreviewDragView::performAction(name);
}

void PreviewNoteMoveView::reportHover(bool hovered)
{
    // The new state is stored before the callback runs, so a callback that asks for it sees the
    // current value.
    if (!assignIfChanged(m_lastReportedHover, hovered))
        return;
    if (onHoverChanged)
        onHoverChanged(hovered);
}

void PreviewNoteMoveView::refreshHover()
{
    // Looks at the pointer itself, so it works when no enter or leave event came. A hidden view
    // reports false.
    reportHover(window() && isVisible() && rect().contains(mapFromGlobal(QCursor::pos())));
}

bool PreviewNoteMoveView::isOnCloseButton(QPointF point) const
{
    // Asked anew at each test, so the answer follows the glyph as it moves or disappears.
    const std::optional<QRectF> button = closeButtonRect ? closeButtonRect() : std::nullopt;
    return button && button->contains(point);
}

void PreviewNoteMoveView::forward(const QMouseEvent &event)
{
    // The control needs the position in its own coordinates; mapping from the global one works
    // wherever it sits. Callers check m_forwardedTo first.
    const QPointF local = m_forwardedTo->mapFromGlobal(event.globalPosition());
    QMouseEvent copy(event.type(), local, event.scenePosition(), event.globalPosition(),
                     event.button(), event.buttons(), event.modifiers(), event.pointingDevice());
    QCoreApplication::sendEvent(m_forwardedTo, &copy);
}

void PreviewNoteMoveView::mousePressEvent(QMouseEvent *event)
{
    // A left press asks again and may clear the target; presses of other buttons keep going to a
    // control that already holds the gesture.
    if (event->button() == Qt::LeftButton && titleControlAt)
        m_forwardedTo = titleControlAt(event->position());
    if (m_forwardedTo) {
        forward(*event);
        return;
    }
    if (event->button() == Qt::RightButton) {
        if (onRightClick)
            onRightClick(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && isOnCloseButton(event->position())) {
        m_pendingClosePress = true;
        if (onClosePressed)
            onClosePressed(true);
        return;
    }
    PreviewDragView::mousePressEvent(event);
}

void PreviewNoteMoveView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A double click starts no drag; its release still ends the gesture.
    if (onDoubleClick)
        onDoubleClick();
}

void PreviewNoteMoveView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_forwardedTo) {
        forward(*event);
        return;
    }
    if (m_pendingClosePress) {
        // The pressed look goes off when the pointer slides from the glyph and returns with it,
        // while the gesture stays a close press.
        if (onClosePressed)
            onClosePressed(isOnCloseButton(event->position()));
        return;
    }
    PreviewDragView::mouseMoveEvent(event);
}

void PreviewNoteMoveView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_forwardedTo) {
        forward(*event);
        // On a release, buttons() no longer holds the released button, so the control keeps the
        // gesture until the last one is up.
        if (!event->buttons())
            m_forwardedTo = nullptr;
        return;
    }
    if (m_pendingClosePress && event->button() == Qt::LeftButton) {
        m_pendingClosePress = false;
        if (onClosePressed)
            onClosePressed(false);
        // Sliding off the glyph before the release cancels the close.
        if (isOnCloseButton(event->position()) && onClose)
            onClose();
        popCursor();
        return;
    }
    if (event->button() == Qt::LeftButton)
        endDrag();
}

void PreviewNoteMoveView::enterEvent(QEnterEvent *event)
{
    PreviewDragView::enterEvent(event);
    reportHover(true);
}

void PreviewNoteMoveView::leaveEvent(QEvent *event)
{
    PreviewDragView::leaveEvent(event);
    reportHover(false);
}
