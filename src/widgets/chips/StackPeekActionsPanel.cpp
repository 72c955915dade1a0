/*
 * Hosts one content widget in a frameless tool window and keeps the window's shape in step with
 * it. setFrame and resizeEvent both stretch the content over the panel, while an event filter on
 * the content asks for a reshape when its children or layout change. Attaching is independent of
 * showing, because attachTo creates the native windows it needs. Both widget pointers are guarded,
 * so they turn null when their widget is destroyed.
 */
#include "widgets/chips/StackPeekActionsPanel.h"

#include "platform/desktop/ScreenSpace.h"
#include "widgets/opacity/TranslucentWindow.h"

#include <QtCore/QEvent>
#include <QtCore/QLoggingCategory>
#include <QtGui/QRegion>
#include <QtGui/QWindow>

namespace {
Q_LOGGING_CATEGORY(lcActionsPanel, "com.mirvo.app.ChromePanel")
}

StackPeekActionsPanel::StackPeekActionsPanel()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("stack-peek-actions-panel"));
    TranslucentWindow::apply(*this).followOutlines();
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    resize(int(initialWidth), int(initialHeight));
}

void StackPeekActionsPanel::setContentView(QWidget *content)
{
    if (m_content == content)
        return;
    if (m_content) {
        m_content->removeEventFilter(this);
        m_content->hide();
    }
    m_content = content;
    if (content) {
        // setParent hides a widget, so the show() below is needed even for content that was
        // visible before.
        content->setParent(this);
        content->setGeometry(rect());
        content->installEventFilter(this);
        content->show();
    }
    TranslucentWindow::of(*this)->reshape();
}

Rect StackPeekActionsPanel::frame() const
{
    return ScreenSpace::fromQt(QRectF(geometry()));
}

void StackPeekActionsPanel::setFrame(const Rect &frame)
{
    // A frame with a non-finite number is dropped and the old geometry stays. Otherwise toRect
    // rounds to whole units, so frame() may differ slightly from what was passed in.
    if (!isFinite(frame))
        return;
    setGeometry(ScreenSpace::toQt(frame).toRect());
    // A hidden window hears of its new size only when shown; the content follows now.
    if (m_content)
        m_content->setGeometry(rect());
}

void StackPeekActionsPanel::setAlpha(double alpha)
{
    setWindowOpacity(std::clamp(alpha, 0.0, 1.0));
}

bool StackPeekActionsPanel::attachTo(QWidget *noteWindow)
{
    if (!noteWindow) {
        qCInfo(lcActionsPanel) << "attaching a chrome panel failed: the note window is gone";
        return false;
    }
    if (m_attachedTo == noteWindow)
        return true;
    // windowHandle() stays null until a native window exists; winId() forces its creation. On
    // failure below, an earlier attachment is left as it was.
    winId();
    noteWindow->winId();
    QWindow *own = windowHandle();
    QWindow *parent = noteWindow->windowHandle();
    if (!own || !parent) {
        qCInfo(lcActionsPanel) << "attaching a chrome panel failed: no native window";
        return false;
    }
    own->setTransientParent(parent);
    m_attachedTo = noteWindow;
    return true;
}

void StackPeekActionsPanel::detach()
{
    // A panel that never got a native window has no link to undo, but the pointer is still
    // cleared.
    if (QWindow *own = windowHandle())
        own->setTransientParent(nullptr);
    m_attachedTo = nullptr;
}

void StackPeekActionsPanel::orderFront()
{
    if (!isVisible())
        show();
    raise();
}

void StackPeekActionsPanel::orderOut()
{
    hide();
}

void StackPeekActionsPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(rect());
}

bool StackPeekActionsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The events are only observed, not consumed, so the content still handles them itself.
    if (watched == m_content && (event->type() == QEvent::ChildAdded ||
                                 event->type() == QEvent::ChildRemoved ||
                                 event->type() == QEvent::LayoutRequest))
        TranslucentWindow::of(*this)->reshape();
    return QWidget::eventFilter(watched, event);
}
