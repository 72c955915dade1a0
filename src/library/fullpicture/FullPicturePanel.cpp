#include "library/fullpicture/FullPicturePanel.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/VirtualDesktops.h"
#include "widgets/opacity/DesktopBackdrop.h"
#include "widgets/opacity/TranslucentWindow.h"
#include "windows/services/SharedFilePreview.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

FullPicturePanel::FullPicturePanel(VirtualDesktops &desktops)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_backdrop(std::make_unique<DesktopBackdrop>())
{
    setObjectName(QStringLiteral("full-picture-panel"));
    // What the window list and the desktop's tools call it.
    setWindowTitle(QStringLiteral("Mirvo Full Picture"));
    TranslucentWindow::apply(*this);
    // The native window exists before it first shows, so it carries the hint from the start.
    winId();
    if (QWindow *native = windowHandle())
        desktops.setOnAllDesktops(*native, true);
}

FullPicturePanel::~FullPicturePanel() = default;

Rect FullPicturePanel::frame() const
{
    return ScreenSpace::fromQt(QRectF(geometry()));
}

void FullPicturePanel::setFrame(const Rect &frame)
{
    const QRect geometry = ScreenSpace::toQt(frame).toRect();
    setGeometry(geometry);
    // Left to the show, the frame would reach the window system only with the map.
    if (QWindow *native = windowHandle(); native && !isVisible())
        native->setGeometry(geometry);
}

void FullPicturePanel::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        cancelOperation();
        return;
    }
    if (event->matches(QKeySequence::Close)) {
        performClose();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FullPicturePanel::closeEvent(QCloseEvent *event)
{
    event->ignore();
    performClose();
}

void FullPicturePanel::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The desktop under it is another part of the picture now.
    if (!m_backdrop->isEmpty())
        update();
    Q_EMIT moved();
}

void FullPicturePanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Q_EMIT resized();
}

void FullPicturePanel::showEvent(QShowEvent *event)
{
    // Sent before the window maps: the picture is of the desktop without it. A window system's
    // own show comes once it is mapped, too late for one.
    if (!event->spontaneous() && !TranslucentWindow::blends(*this))
        m_backdrop->capture();
    QWidget::showEvent(event);
}

void FullPicturePanel::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_backdrop->release();
}

void FullPicturePanel::paintEvent(QPaintEvent *event)
{
    if (m_backdrop->isEmpty() || TranslucentWindow::blends(*this)) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    m_backdrop->paint(painter, QRect(mapToGlobal(QPoint(0, 0)), size()));
}

void FullPicturePanel::cancelOperation()
{
    // Escape closes a file preview first, and only that.
    if (SharedFilePreview::isVisible()) {
        SharedFilePreview::close();
        return;
    }
    // A dialog of the program owns Escape.
    if (QApplication::activeModalWidget())
        return;
    if (escapeIntercept && escapeIntercept())
        return;
    performClose();
}

void FullPicturePanel::performClose()
{
    if (dismissalCallback)
        dismissalCallback();
}
