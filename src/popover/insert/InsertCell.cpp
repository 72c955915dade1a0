/*
 * Sorts a left press into a click or a drag and paints the button from the carousel's state. The
 * press point is kept in grid coordinates, moves past the threshold are passed to the carousel as
 * a drag, and the release ends whichever of the two is under way. The hover, the drop target and
 * the look are asked for at each paint, so the carousel has to repaint the cells when they change.
 */
#include "popover/insert/InsertCell.h"

#include "model/popover/InsertGridDrag.h"
#include "popover/insert/InsertCarousel.h"
#include "popover/insert/InsertCellFace.h"
#include "popover/menus/TintedMenus.h"
#include "widgets/CursorOnHover.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

InsertCell::InsertCell(InsertButtonID button, InsertCarousel &carousel, QWidget *parent)
    : QAbstractButton(parent), m_button(button), m_carousel(carousel),
      m_cursor(CursorOnHover::install(*this, Qt::PointingHandCursor))
{
    setText(InsertCellFace::title(button));
    // Matches the initial m_active, because setActive returns early when nothing changes and would
    // not set it.
    setAccessibleDescription(QStringLiteral("Off"));
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, [this] { m_carousel.runInsertAction(m_button); });
}

void InsertCell::setActive(bool active)
{
    if (std::exchange(m_active, active) == active)
        return;
    setAccessibleDescription(active ? QStringLiteral("On") : QStringLiteral("Off"));
    update();
}

double InsertCell::scale() const
{
    // The order decides: a drop target grows even if another state holds too, and hover counts
    // only while nothing is dragged.
    if (m_carousel.dropTarget() == m_button)
        return 1.04;
    if (isDown())
        return 0.9;
    return m_carousel.hoveredButton() == m_button && !m_carousel.isDragging() ? 1.012 : 1;
}

void InsertCell::paintEvent(QPaintEvent * /*event*/)
{
    if (m_carousel.draggedButton() == m_button)
        return;
    QPainter painter(this);
    const QRectF bounds = QRectF(rect());
    const double factor = scale();
    // Scales about the centre: in a cell 80 wide at 0.9, the middle stays at 40 and the left edge
    // moves from 0 to 4.
    painter.translate(bounds.center());
    painter.scale(factor, factor);
    painter.translate(-bounds.center());
    const InsertCellFace::Look look = m_carousel.look();
    InsertCellFace::paint(painter, bounds, m_button, m_active, look);
    if (m_carousel.hoveredButton() == m_button && !m_carousel.isDragging())
        InsertCellFace::paintHoverHighlight(painter, bounds, look);
}

void InsertCell::mousePressEvent(QMouseEvent *event)
{
    QAbstractButton::mousePressEvent(event);
    m_dragging = false;
    if (event->button() == Qt::LeftButton)
        m_pressInGrid = m_carousel.toGrid(*this, event->position());
}

void InsertCell::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return QAbstractButton::mouseMoveEvent(event);
    const QPointF location = m_carousel.toGrid(*this, event->position());
    const QPointF translation = location - m_pressInGrid;
    // With the threshold at 4, a move of (3, 2) is about 3.6 and still a click, while (3, 3) is
    // about 4.2 and starts a drag. Once started, coming back near the press point does not undo
    // it.
    if (!m_dragging && std::hypot(translation.x(), translation.y()) < InsertGridDrag::dragThreshold)
        return QAbstractButton::mouseMoveEvent(event);
    if (!m_dragging) {
        // No longer a click: the button lets go and the drag takes over.
        m_dragging = true;
        setDown(false);
        m_cursor.setCursor(Qt::ClosedHandCursor);
    }
    m_carousel.dragChanged(m_button, m_pressInGrid, location);
}

void InsertCell::mouseReleaseEvent(QMouseEvent *event)
{
    // A drag's release is kept from the base class, so it does not run the insert.
    if (!m_dragging)
        return QAbstractButton::mouseReleaseEvent(event);
    m_dragging = false;
    m_cursor.setCursor(Qt::PointingHandCursor);
    m_carousel.dragEnded();
}

void InsertCell::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    m_carousel.setHoveredButton(m_button);
}

void InsertCell::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    // Clears the hover only if it is still this cell's, so a hover already taken by another cell
    // survives.
    if (m_carousel.hoveredButton() == m_button)
        m_carousel.setHoveredButton(std::nullopt);
}

void InsertCell::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    QMenu *menu = TintedMenus::createMenu(this);
    TintedMenus::makeTintedMenuItem(*menu, tr("Reset Insert Layout"), {}, m_carousel.look().tint,
                                    [carousel = &m_carousel] { carousel->resetInsertLayout(); },
                                    m_carousel.scheduler());
    TintedMenus::equalizeTintedMenuWidths(*menu);
    TintedMenus::popUpAtPointer(*menu);
}
