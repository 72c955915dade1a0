#include "windows/sealed/LockedTitleDragSurface.h"

#include "platform/input/CursorStack.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/services/StackServices.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QLineF>
#include <QtGui/QCursor>
#include <QtGui/QEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

LockedTitleDragSurface::LockedTitleDragSurface(QWidget *parent) : QWidget(parent)
{
    WidgetAccessibility::install();
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    // Hover moves keep the cursor in step with the title below.
    setMouseTracking(true);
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

void LockedTitleDragSurface::setCursorSource(QWidget *view)
{
    if (m_cursorSource)
        m_cursorSource->removeEventFilter(this);
    m_cursorSource = view;
    if (view)
        view->installEventFilter(this);
    followCursorSource(mapFromGlobal(QCursor::pos().toPointF()));
}

bool LockedTitleDragSurface::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_cursorSource &&
        (event->type() == QEvent::CursorChange || event->type() == QEvent::Show ||
         event->type() == QEvent::Hide))
        followCursorSource(mapFromGlobal(QCursor::pos().toPointF()));
    return QWidget::eventFilter(watched, event);
}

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

std::optional<QUuid> LockedTitleDragSurface::noteID() const
{
    const auto *note = qobject_cast<const NoteWindow *>(window());
    if (!note || !note->windowManager)
        return std::nullopt;
    return note->noteID;
}

StackServices *LockedTitleDragSurface::stackController() const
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
    StackServices *stacks = stackController();
    if (id && stacks) {
        switch (stacks->pressTitleStrip(*id)) {
        case StackServices::TitleStripPress::Window:
            break;
        case StackServices::TitleStripPress::Held:
            return;
        case StackServices::TitleStripPress::Probing:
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
    if (event->buttons() == Qt::NoButton && !m_windowDragging && !m_probe) {
        followCursorSource(event->position());
        // The face below watches the hover too.
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPointF mouse = event->globalPosition();
    if (m_windowDragging) {
        if (onWindowDrag)
            onWindowDrag(ChromeDragPhase::moved(
                QSizeF(mouse.x() - m_dragStart.x(), mouse.y() - m_dragStart.y())));
        return;
    }
    StackServices *stacks = stackController();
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
    StackServices *stacks = stackController();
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
        if (StackServices *stacks = stackController())
            stacks->endTitleStripProbe(*m_probe);
        m_probe.reset();
    }
    if (m_pushedDragCursor) {
        CursorStack::pop();
        m_pushedDragCursor = false;
    }
    m_stackDragBegan = false;
}
