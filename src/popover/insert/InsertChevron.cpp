/*
 * Draws a paging button that fades between a resting and a lit look. The pointer and a drag
 * resting on the button both feed the same lit state, and one amount from 0 to 1, moved by a
 * tween, sets the fill, the edge and the symbol's ink together. What a click does is left to
 * whoever connects to it.
 */
#include "popover/insert/InsertChevron.h"

#include "model/appearance/ColorMath.h"
#include "model/values/Rgb.h"
#include "widgets/CursorOnHover.h"
#include "widgets/ScheduledTween.h"
#include "widgets/buttons/MenuButtonPressStyle.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/ColorMixing.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

// Blends the colour only; callers set the alpha themselves afterwards.
QColor mix(const QColor &from, const QColor &to, double amount)
{
    return ColorMath::blend(Rgb::fromQColor(from), Rgb::fromQColor(to), amount).toQColor();
}

} // namespace

InsertChevron::InsertChevron(bool isPrevious, Scheduler &scheduler, QWidget *parent)
    : QAbstractButton(parent), m_isPrevious(isPrevious),
      m_press(new MenuButtonPressStyle(*this, scheduler)),
      m_hoverTween(ScheduledTween::redrawing(scheduler, *this, m_hoverAmount))
{
    setAccessibleName(isPrevious ? tr("Previous insert options") : tr("More insert options"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    CursorOnHover::install(*this, Qt::PointingHandCursor);
}

// While a cell is dragged it holds the mouse, so this button gets no enter event and has to be
// told.
void InsertChevron::setDragResting(bool resting)
{
    m_dragResting = resting;
    followHover();
}

void InsertChevron::setLook(const QColor &tint, bool dark)
{
    m_tint = tint;
    m_dark = dark;
    update();
}

void InsertChevron::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    m_pointerOver = true;
    followHover();
}

void InsertChevron::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    m_pointerOver = false;
    followHover();
}

void InsertChevron::followHover()
{
    if (std::exchange(m_lit, isHovered()) == m_lit)
        return;
    // Starts from the present amount, so a pointer that leaves at 0.4 fades from 0.4 back to 0.
    m_hoverTween->startOrJump(m_hoverAmount, m_lit ? 1 : 0, hoverSeconds, QEasingCurve::InOutQuad);
}

void InsertChevron::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Comes before any drawing, so its effect covers the pill and the symbol alike.
    m_press->apply(painter);
    const QColor primary = palette().color(QPalette::WindowText);
    const double lit = m_hoverAmount;
    // The pill leans 2.5 points towards the grid.
    const QRectF pill(QPointF(width() / 2.0 - 6 + (m_isPrevious ? 2.5 : -2.5), height() / 2.0 - 26),
                      QSizeF(12, 52));
    // A radius of 6 is half the pill's width of 12, which makes the ends fully round.
    const QPainterPath shape = continuousRoundedRect(pill, 6);
    const QColor restFill = ColorMixing::withAlpha(primary, 0.055);
    const QColor litFill = ColorMixing::withAlpha(m_tint, m_dark ? 0.16 : 0.11);
    QColor fill = mix(restFill, litFill, lit);
    // The alpha is blended apart from the colour: half lit in the light look it is 0.055 + 0.055 *
    // 0.5 = 0.0825.
    fill.setAlphaF(float(restFill.alphaF() + (litFill.alphaF() - restFill.alphaF()) * lit));
    painter.fillPath(shape, fill);
    QColor edge = mix(primary, m_tint, lit);
    edge.setAlphaF(float(0.1 + ((m_dark ? 0.48 : 0.38) - 0.1) * lit));
    painter.setPen(QPen(edge, 0.6));
    // Inset by half the 0.6 pen to keep the edge within the fill.
    painter.drawPath(continuousRoundedRect(pill.adjusted(0.3, 0.3, -0.3, -0.3), 6));
    QColor ink = mix(primary, m_tint, lit);
    ink.setAlphaF(float(0.68 + 0.32 * lit));
    // Shifts the symbol within the pill, also towards the grid.
    const double nudge = m_isPrevious ? 0.75 : -0.75;
    SymbolRegistry::draw(painter,
                         m_isPrevious ? QStringLiteral("chevron.left")
                                      : QStringLiteral("chevron.right"),
                         QRectF(pill.center().x() - 5 + nudge, pill.center().y() - 5, 10, 10), ink);
}
