#include "library/window/LibrarySidebarDragBand.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QRegion>

namespace {

constexpr int sidebarDragSideMargin = 6;
constexpr int sidebarDragTopMargin = 5;

} // namespace

LibrarySidebarDragBand::LibrarySidebarDragBand(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("library-sidebar-drag-band"));
    setAttribute(Qt::WA_TranslucentBackground);
}

void LibrarySidebarDragBand::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Presses outside the mask go to the widgets below.
    setMask(QRegion(
        rect().adjusted(sidebarDragSideMargin, sidebarDragTopMargin, -sidebarDragSideMargin, 0)));
}

void LibrarySidebarDragBand::mousePressEvent(QMouseEvent *event)
{
    if (!m_dragPress.press(*event))
        return QWidget::mousePressEvent(event);
    event->accept();
}

void LibrarySidebarDragBand::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragPress.move(*event))
        return QWidget::mouseMoveEvent(event);
    event->accept();
}

void LibrarySidebarDragBand::mouseReleaseEvent(QMouseEvent *event)
{
    // A press on the band that did not move is nothing: there is nothing to click here.
    m_dragPress.release(*event);
    event->accept();
}
