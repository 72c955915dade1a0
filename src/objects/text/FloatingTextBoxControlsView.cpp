/*
 * Draws and runs two buttons in one small strip: copy on the left acts on release, the gear on the
 * right opens its menu on press. A copy press stays armed until release, while its pressed state
 * follows whether the pointer is still inside, so dragging out cancels and dragging back restores
 * it. Hovering is not updated while copy is armed. Results leave through the two callbacks, which
 * are skipped when unset.
 */
#include "objects/text/FloatingTextBoxControlsView.h"

#include "model/values/AssignIfChanged.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "widgets/glyphs/GearSpin.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <cmath>

namespace {

QRectF copyButton(double h)
{
    return {0, 0, 18, h};
}

void fillButton(QPainter &painter, const QRectF &button, const QColor &color, double alpha)
{
    // The 18 by 18 button gets an 18 by 14 fill with radius 7, so its sides are half circles.
    const QRectF fill = button.adjusted(0, 2, 0, -2);
    const double radius = std::min(fill.width(), fill.height()) * 0.5;
    QColor tint = color;
    tint.setAlphaF(alpha);
    RoundedFillStamp::fillSmooth(painter, fill, radius, tint);
}

} // namespace

FloatingTextBoxControlsView::FloatingTextBoxControlsView(Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_gearSpin(FloatingGearSpin::redrawing(*this, scheduler))
{
    setCursor(Qt::PointingHandCursor);
    resize(int(width), int(height));
}

void FloatingTextBoxControlsView::setAccent(const QColor &accent)
{
    if (assignIfChanged(m_accent, accent))
        update();
}

bool FloatingTextBoxControlsView::holdsPoint(const QPointF &point) const
{
    return QRectF(rect()).adjusted(-hitOutset, -hitOutset, hitOutset, hitOutset).contains(point);
}

bool FloatingTextBoxControlsView::inCopyZone(const QPointF &point) const
{
    // Spans x from -2 to 20 and y from -4 to 22.
    return copyButton(height).adjusted(-2, -4, 2, 4).contains(point);
}

double FloatingTextBoxControlsView::gearAngle() const
{
    return m_gearSpin->angle();
}

void FloatingTextBoxControlsView::hover(const std::optional<QPointF> &point)
{
    const bool copy = point && inCopyZone(*point);
    // Copy is tested first and the gear takes the rest of the strip: x = 19 is copy, x = 21 is
    // already the gear though its button is drawn from 22.
    const bool menu = point && !copy && QRectF(rect()).contains(*point);
    // Without this return each mouse move would start the gear's animation again.
    if (copy == m_copyHovered && menu == m_menuHovered)
        return;
    m_copyHovered = copy;
    m_menuHovered = menu;
    m_gearSpin->animateTo(m_menuHovered ? FloatingGearSpin::hoverAngle : 0);
    update();
}

bool FloatingTextBoxControlsView::event(QEvent *event)
{
    if (event->type() == QEvent::Leave)
        hover(std::nullopt);
    return QWidget::event(event);
}

void FloatingTextBoxControlsView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton ||
        FloatingObjectsProcessState::firstMouseEventNumber() == event->timestamp())
        return;
    if (inCopyZone(event->position())) {
        m_copyArmed = m_copyPressed = true;
        update();
        return;
    }
    // A left press outside the copy zone counts as the gear, including one in the outer rim that
    // hover ignores.
    m_menuPressed = true;
    // Paints the pressed look at once. An update would only be queued, and the flag may be cleared
    // again before it is painted.
    repaint();
    if (onMenu)
        onMenu(mapToGlobal(QPoint(0, int(height) + 2)));
    m_menuPressed = false;
    update();
}

void FloatingTextBoxControlsView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_copyArmed) {
        hover(event->position());
        return;
    }
    const bool inside = inCopyZone(event->position());
    if (assignIfChanged(m_copyPressed, inside))
        update();
}

void FloatingTextBoxControlsView::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_copyArmed)
        return;
    // The state is read and cleared before the callback runs, so onCopy finds the buttons at rest.
    const bool copies = m_copyPressed;
    m_copyArmed = m_copyPressed = false;
    update();
    if (copies && onCopy)
        onCopy();
}

void FloatingTextBoxControlsView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF copy = copyButton(height);
    if (m_copyPressed || m_copyHovered)
        fillButton(painter, copy, m_accent, m_copyPressed ? 0.18 : 0.10);
    QColor glyph = m_accent;
    glyph.setAlphaF(m_copyPressed || m_copyHovered ? 0.96 : 0.74);
    FloatingObjectDrawing::drawCopyGlyph(painter, glyph, false, copy);

    const QRectF gear(width - 18, 0, 18, height);
    if (m_menuPressed || m_menuHovered)
        fillButton(painter, gear, m_accent, m_menuPressed ? 0.18 : 0.10);
    QColor icon = m_accent;
    icon.setAlphaF(m_menuPressed || m_menuHovered ? 0.94 : 0.52);
    // The gear is centred at (31, 8.5), half a point above the middle of its button.
    m_gearSpin->paint(painter, gear.translated(0, -0.5).center(), 12.5, icon);
}
