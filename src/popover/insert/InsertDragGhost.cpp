/*
 * Mirrors the carousel's running drag in a click-through widget. follow() takes place and
 * visibility from ghostRect(), and painting asks the carousel again for the button, its cell and
 * the look. No drag state is kept here, so follow() has to be called whenever the drag moves or
 * ends.
 */
#include "popover/insert/InsertDragGhost.h"

#include "popover/insert/InsertCarousel.h"
#include "popover/insert/InsertCell.h"
#include "popover/insert/InsertCellFace.h"

#include <QtGui/QPainter>

InsertDragGhost::InsertDragGhost(InsertCarousel &carousel, QWidget *parent)
    : QWidget(parent), m_carousel(carousel)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

void InsertDragGhost::follow()
{
    const std::optional<QRectF> place = m_carousel.ghostRect();
    if (!place) {
        hide();
        return;
    }
    setGeometry(place->toRect());
    raise();
    show();
    // The button's face can change while the rectangle stays the same, so a repaint is requested
    // each time.
    update();
}

void InsertDragGhost::paintEvent(QPaintEvent * /*event*/)
{
    const std::optional<InsertButtonID> dragged = m_carousel.draggedButton();
    const InsertCell *cell = dragged ? m_carousel.cell(*dragged) : nullptr;
    if (!cell)
        return;
    QPainter painter(this);
    painter.setOpacity(opacity);
    InsertCellFace::paint(painter, QRectF(rect()), *dragged, cell->isActive(), m_carousel.look());
}
