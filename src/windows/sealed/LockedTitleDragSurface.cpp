#include "windows/sealed/LockedTitleDragSurface.h"

#include "platform/input/CursorStack.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/services/StackController.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QLineF>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

LockedTitleDragSurface::LockedTitleDragSurface(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

LockedTitleDragSurface::~LockedTitleDragSurface()
{
    reset();
}

void LockedTitleDragSurface::setTitleEditing(bool allows, std::function<void()> onBeginTitleEditing)
{
    m_allowsTitleEditing = allows;
    m_onBeginTitleEditing = std::move(onBeginTitleEditing);
}

std::optional<QUuid> LockedTitleDragSurface::noteID() const
{
    const auto *note = qobject_cast<const NoteWindow *>(window());
    if (!note || !note->windowManager)
        return std::nullopt;
    return note->noteID;
}

StackController *LockedTitleDragSurface::stackController() const
{
    const auto *note = qobject_cast<const NoteWindow *>(window());
    return note && note->windowManager ? &note->windowManager->stack() : nullptr;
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
    const auto id = noteID();
    StackController *stacks = stackController();
    if (id && stacks) {
        switch (stacks->pressTitleStrip(*id)) {
        case StackController::TitleStripPress::Window:
            break;
        case StackController::TitleStripPress::Held:
            return;
        case StackController::TitleStripPress::Probing:
            m_probe = id;
            m_dragStart = event->globalPosition();
            return;
        }
    }
    m_dragStart = event->globalPosition();
    m_windowDragging = true;
    if (onWindowDrag)
        onWindowDrag(ChromeDragPhase::began());
    else if (QWindow *native = window()->windowHandle())
        native->startSystemMove();
}

void LockedTitleDragSurface::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF mouse = event->globalPosition();
    if (m_windowDragging) {
        if (onWindowDrag)
            onWindowDrag(ChromeDragPhase::moved(
                QSizeF(mouse.x() - m_dragStart.x(), mouse.y() - m_dragStart.y())));
        return;
    }
    StackController *stacks = stackController();
    if (!m_probe || !stacks)
        return;
    if (m_stackDragBegan) {
        stacks->moveTitleStripDrag(*m_probe, mouse);
        return;
    }
    if (QLineF(m_dragStart, mouse).length() <= stackDragThreshold)
        return;
    if (!stacks->beginTitleStripDrag(*m_probe, m_dragStart))
        return;
    m_stackDragBegan = true;
    stacks->moveTitleStripDrag(*m_probe, mouse);
    if (!m_pushedDragCursor) {
        CursorStack::push(QCursor(Qt::ClosedHandCursor));
        m_pushedDragCursor = true;
    }
}

void LockedTitleDragSurface::mouseReleaseEvent(QMouseEvent *event)
{
    const auto probe = m_probe;
    const bool began = m_stackDragBegan;
    reset();
    StackController *stacks = stackController();
    if (began && probe && stacks)
        stacks->endTitleStripDrag(*probe, event->globalPosition());
}

// Every press starts from here and every release ends here: the probe is always given back and
// the cursor popped, whether or not the stack moved.
void LockedTitleDragSurface::reset()
{
    if (m_windowDragging) {
        m_windowDragging = false;
        if (onWindowDrag)
            onWindowDrag(ChromeDragPhase::ended());
    }
    if (m_probe) {
        if (StackController *stacks = stackController())
            stacks->endTitleStripProbe(*m_probe);
        m_probe.reset();
    }
    if (m_pushedDragCursor) {
        CursorStack::pop();
        m_pushedDragCursor = false;
    }
    m_stackDragBegan = false;
}
