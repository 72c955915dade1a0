/*
 * Paints other windows of the program into a view as its background and keeps that picture
 * current. `paint` first calls `follow`, which puts event filters on the listed windows and on the
 * view's own; their events then ask the view to update, which leads to the next `paint`. Positions
 * are compared in screen coordinates and moved into the view's for drawing.
 */
#include "widgets/opacity/WindowsBeneath.h"

#include <QtCore/QEvent>
#include <QtCore/QRect>
#include <QtGui/QPainter>
#include <QtGui/QRegion>
#include <QtWidgets/QWidget>

namespace {

QRect onScreen(const QWidget &widget)
{
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

} // namespace

WindowsBeneath::WindowsBeneath(QWidget &view) : QObject(&view), m_view(view) {}

QRect WindowsBeneath::viewOnScreen() const
{
    return onScreen(m_view);
}

void WindowsBeneath::paint(QPainter &painter, const QList<QWidget *> &frontFirst)
{
    // Hidden windows are followed too, so that showing one later brings a repaint.
    follow(frontFirst);
    const QRect view = viewOnScreen();
    for (auto it = frontFirst.crbegin(); it != frontFirst.crend(); ++it) {
        QWidget *window = *it;
        // Rendering the view's own window would paint the view inside its own painting.
        if (!window || !window->isVisible() || window == m_view.window())
            continue;
        const QRect frame = onScreen(*window);
        const QRect under = frame.intersected(view);
        if (under.isEmpty())
            continue;
        // The target is relative to the view, the source region to the window. With a 300 by 300
        // view at (100, 100) and a 200 by 200 window at (60, 80), the window's part from (40, 20),
        // 160 by 180, is drawn at the view's (0, 0).
        window->render(&painter, under.topLeft() - view.topLeft(),
                       QRegion(under.translated(-frame.topLeft())));
    }
}

QRegion WindowsBeneath::covered(const QList<QWidget *> &windows) const
{
    const QRect view = viewOnScreen();
    QRegion covered;
    for (const QWidget *window : windows) {
        if (!window || !window->isVisible() || window == m_view.window())
            continue;
        const QRect frame = onScreen(*window);
        // An empty mask means an uncut window, which covers its whole rectangle.
        const QRegion shape = window->mask().isEmpty() ? QRegion(window->rect()) : window->mask();
        covered += shape.translated(frame.topLeft() - view.topLeft());
    }
    return covered & QRegion(m_view.rect());
}

void WindowsBeneath::follow(const QList<QWidget *> &windows)
{
    // The view may have been moved into another window since the last call.
    if (QWidget *own = m_view.window(); own != m_viewWindow) {
        if (m_viewWindow)
            m_viewWindow->removeEventFilter(this);
        m_viewWindow = own;
        own->installEventFilter(this);
    }
    QList<QPointer<QWidget>> followed;
    for (QWidget *window : windows) {
        if (!window || window == m_viewWindow || followed.contains(window))
            continue;
        if (!m_followed.contains(window))
            window->installEventFilter(this);
        followed.append(window);
    }
    // Windows no longer listed lose the filter; a destroyed one reads as null here and needs
    // nothing.
    for (const QPointer<QWidget> &earlier : std::as_const(m_followed)) {
        if (earlier && !followed.contains(earlier))
            earlier->removeEventFilter(this);
    }
    m_followed = followed;
}

bool WindowsBeneath::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::UpdateRequest:
        // The view's own repaint is no news; a window beneath repaints what the view shows only
        // where it lies under it.
        if (watched != m_viewWindow &&
            onScreen(*static_cast<QWidget *>(watched)).intersects(viewOnScreen()))
            m_view.update();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        m_view.update();
        Q_EMIT windowsMoved();
        break;
    default:
        break;
    }
    return false;
}
