/*
 * A child widget laid over the grid that follows its size and new children through an event filter
 * and paints the window colour over the cards.
 */
#include "library/window/LibraryCardsFadeCover.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <algorithm>

LibraryCardsFadeCover::LibraryCardsFadeCover(QWidget &grid) : QWidget(&grid), m_grid(grid)
{
    // Clicks reach the cards even during the fade.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(grid.rect());
    grid.installEventFilter(this);
    hide();
}

void LibraryCardsFadeCover::setOpacity(double opacity)
{
    m_opacity = std::clamp(opacity, 0.0, 1.0);
    // At full opacity there is nothing to paint, so the cover goes away.
    if (m_opacity >= 1) {
        hide();
        return;
    }
    setGeometry(m_grid.rect());
    raise();
    show();
    update();
}

bool LibraryCardsFadeCover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_grid && event->type() == QEvent::Resize)
        setGeometry(m_grid.rect());
    // Cards made while the cover shows stay under it.
    if (watched == &m_grid && event->type() == QEvent::ChildAdded && isVisible())
        raise();
    return QWidget::eventFilter(watched, event);
}

void LibraryCardsFadeCover::paintEvent(QPaintEvent *)
{
    QColor cover = window()->palette().color(QPalette::Window);
    // An opacity of 0.25 paints the cover at alpha 0.75.
    cover.setAlphaF(float(1 - m_opacity));
    QPainter(this).fillRect(rect(), cover);
}
