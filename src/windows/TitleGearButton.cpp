/*
 * Paints a gear by hand and fades it by two factors that paintEvent multiplies: the opacity given
 * to setOpacity, and the fader's value, which setShowsGear animates. The setters ignore an
 * unchanged value; a new one is stored and leads to a repaint, directly or through the fader's
 * valueChanged signal. Hover is tracked in the enter and leave events, while the pressed state
 * comes from QAbstractButton.
 */
#include "windows/TitleGearButton.h"

#include "windows/OpacityFader.h"
#include "windows/TitleGlyphs.h"

#include <QtGui/QPainter>
#include <cmath>

TitleGearButton::TitleGearButton(QWidget *parent)
    : QAbstractButton(parent), m_visibility(new OpacityFader(1, this))
{
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Note Settings"));
    setToolTip(tr("Note Settings"));
    // Rounded up to whole pixels, 29.5 by 21.5 becomes 30 by 22; painting still centres on the
    // fractional frame, at (14.75, 10.25).
    setFixedSize(int(std::ceil(frameWidth)), int(std::ceil(frameHeight)));
    connect(m_visibility, &OpacityFader::valueChanged, this, qOverload<>(&QWidget::update));
}

void TitleGearButton::setLook(const Rgb &tint, double side)
{
    if (tint == m_tint && side == m_side)
        return;
    m_tint = tint;
    m_side = side;
    update();
}

void TitleGearButton::setShowsGear(bool shows)
{
    if (shows == m_shows)
        return;
    m_shows = shows;
    // The pointer passes through from the moment hiding begins, not after the 180 ms fade, so a
    // half-faded gear takes no click.
    setAttribute(Qt::WA_TransparentForMouseEvents, !shows);
    m_visibility->animateTo(shows ? 1 : 0, visibilityFadeMs, QEasingCurve::OutQuad);
}

double TitleGearButton::visibility() const
{
    return m_visibility->value();
}

void TitleGearButton::setOpacity(double opacity)
{
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    update();
}

void TitleGearButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TitleGearButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void TitleGearButton::paintEvent(QPaintEvent *)
{
    const double opacity = m_opacity * m_visibility->value();
    if (opacity <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity);
    // The gear sits in the middle of the frame, half a point up.
    const QPointF centre(frameWidth / 2, frameHeight / 2 - 0.5);
    if (m_hovered || isDown()) {
        painter.setPen(Qt::NoPen);
        // The disc scales the tint's own alpha: a tint at 0.5 gives 0.11 while pressed and 0.07
        // under the pointer.
        painter.setBrush(m_tint.withAlpha(m_tint.alpha * (isDown() ? 0.22 : 0.14)).toQColor());
        painter.drawEllipse(centre, m_side / 2, m_side / 2);
    }
    TitleGlyphs::draw(painter, TitleGlyphs::Symbol::Gear, centre, m_side * 0.62, m_tint.toQColor());
}
