/*
 * Turns the pointer, menu and accessibility events of a strip into calls on its owner and on the
 * virtual methods that a concrete strip supplies. Hover, cursor and label code asks `isStackLive`
 * before anything else of the owner, while presses and menu requests are handed on without that
 * check. Painting and `visibleShape` both start from `fillPath`, so the drawn tab and the reported
 * shape agree.
 */
#include "widgets/stackstrips/StackStripView.h"

#include "platform/desktop/DesktopCompositor.h"
#include "platform/desktop/ScreenSpace.h"
#include "widgets/opacity/WindowsBeneath.h"
#include "widgets/stackstrips/StackStripOwner.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <algorithm>

StackStripView::StackStripView(StackStripOwner &owner, QWidget *parent)
    : QWidget(parent), m_owner(owner), m_beneath(new WindowsBeneath(*this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Moves reach the strip without a button held, for the cursor and the hover look.
    setMouseTracking(true);
    connect(m_beneath, &WindowsBeneath::windowsMoved, this, &StackStripView::shapeChanged);
}

Point StackStripView::screenPoint(const QMouseEvent &event)
{
    return ScreenSpace::fromQt(event.globalPosition());
}

void StackStripView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        showMenu(screenPoint(*event));
        return;
    }
    if (event->button() == Qt::LeftButton)
        press(screenPoint(*event), 1, event->modifiers().testFlag(Qt::ControlModifier));
}

// Qt sends a double click as press, release, double click, release, so `press` has already run
// with a count of 1 when it runs here with 2.
void StackStripView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        press(screenPoint(*event), 2, event->modifiers().testFlag(Qt::ControlModifier));
}

// The right press showed the menu already; a keyboard menu request shows it here.
void StackStripView::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() != QContextMenuEvent::Mouse)
        showMenu(ScreenSpace::fromQt(QPointF(event->globalPos())));
}

QPainterPath StackStripView::fillPath() const
{
    QPainterPath path;
    const QRectF bounds = rect();
    if (fillsWholeStrip() || bounds.isEmpty()) {
        path.addRect(bounds);
        return path;
    }
    // Qt's y runs down: the rounded corners are the top ones.
    const double r = std::min(bounds.height(), tabCornerRadius);
    // A strip 100 wide and 28 high has r = 22: up the left edge to y = 22, round to x = 22, along
    // the top to x = 78, round to (100, 22) and down. One 16 high has r = 16, which keeps the
    // corners within its height.
    path.moveTo(bounds.bottomLeft());
    path.lineTo(bounds.left(), bounds.top() + r);
    path.arcTo(QRectF(bounds.left(), bounds.top(), 2 * r, 2 * r), 180, -90);
    path.lineTo(bounds.right() - r, bounds.top());
    path.arcTo(QRectF(bounds.right() - 2 * r, bounds.top(), 2 * r, 2 * r), 90, -90);
    path.lineTo(bounds.bottomRight());
    path.closeSubpath();
    return path;
}

QRegion StackStripView::visibleShape() const
{
    // A region holds whole pixels, so the curve is flattened and rounded here, while `paintEvent`
    // fills the smooth path.
    const QRegion filled(fillPath().toFillPolygon().toPolygon());
    if (DesktopCompositor::isActive() || !m_owner.isStackLive())
        return filled;
    // Where none lies, nothing could be painted but black.
    return filled & m_beneath->covered(m_owner.memberWindows());
}

void StackStripView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The windows go in before the fill, so that its faint black blends over them instead of over
    // an empty background.
    if (!DesktopCompositor::isActive() && m_owner.isStackLive())
        m_beneath->paint(painter, m_owner.memberWindows());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(fillPath(), QColor::fromRgbF(0, 0, 0, fillAlpha));
}

void StackStripView::updatePointerLook(Point point)
{
    // `enterEvent` relies on this check, having none of its own.
    if (!m_owner.isStackLive())
        return;
    setCursor(m_owner.cursorAt(memberAt(point), point));
}

void StackStripView::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    updatePointerLook(ScreenSpace::fromQt(event->globalPosition()));
    // Once per visit: the label reads the note from the store, too much for every move.
    setAccessibleName(accessibilityLabel());
}

void StackStripView::mouseMoveEvent(QMouseEvent *event)
{
    // With a button held the move belongs to the press.
    if (!m_owner.isStackLive() || event->buttons() != Qt::NoButton)
        return;
    const Point point = screenPoint(*event);
    updatePointerLook(point);
    m_owner.hoverAt(memberAt(point), point);
}

void StackStripView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (m_owner.isStackLive())
        m_owner.clearHover();
}

void StackStripView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setAccessibleName(accessibilityLabel());
}

QString StackStripView::accessibilityLabel() const
{
    // A stack that is gone is asked for neither member nor title, which leads to the fallback, as
    // does a member without a title.
    const std::optional<QUuid> member = m_owner.isStackLive() ? labelledMember() : std::nullopt;
    const std::optional<QString> title = member ? m_owner.memberTitle(*member) : std::nullopt;
    if (!title)
        return fallbackLabel();
    // Only a title that is exactly this word is translated; any other is read out as it stands.
    const QString shown = *title == QStringLiteral("Untitled") ? tr("Untitled") : *title;
    return tr("Open stacked note: %1").arg(shown);
}

bool StackStripView::accessibilityPress()
{
    if (!m_owner.isStackLive())
        return false;
    // The same member that `accessibilityLabel` names, so what is read out is what opens.
    const std::optional<QUuid> member = labelledMember();
    return member && m_owner.openMember(*member);
}
