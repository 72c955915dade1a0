/*
 * Draws a text button entirely from its current look, which the owner replaces as a whole whenever
 * the focus moves; the size hint is worked out from the same look.
 */
#include "library/fullpicture/quickjot/FanQuickJotPill.h"

#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

FanQuickJotPill::FanQuickJotPill(const QString &label, QWidget *parent) : QAbstractButton(parent)
{
    setText(label);
    setAccessibleName(label);
    setFocusPolicy(Qt::NoFocus);
}

void FanQuickJotPill::setLook(const Look &look)
{
    // Only the font and the padding affect the size, so a change of colours repaints without a new
    // layout pass.
    const bool resized = look.font != m_look.font || look.paddingAcross != m_look.paddingAcross ||
                         look.paddingUpDown != m_look.paddingUpDown;
    m_look = look;
    if (resized)
        updateGeometry();
    update();
}

QSize FanQuickJotPill::sizeHint() const
{
    // A text 40.3 wide with 8 of padding on each side gives 56.3, rounded up to 57 so the text is
    // not squeezed.
    const QFontMetricsF metrics(m_look.font);
    return {int(std::ceil(metrics.horizontalAdvance(text()) + 2 * m_look.paddingAcross)),
            int(std::ceil(metrics.lineSpacing() + 2 * m_look.paddingUpDown))};
}

void FanQuickJotPill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = rect();
    const double radius = capsule.height() / 2;
    painter.fillPath(continuousRoundedRect(capsule, radius), m_look.fill);

    painter.setFont(m_look.font);
    painter.setPen(m_look.text);
    painter.drawText(capsule, Qt::AlignCenter, text());

    // A fully transparent ring is how a look says the button is not focused.
    if (m_look.ring.alpha() == 0)
        return;
    // The ring lies inside the capsule's edge.
    const double half = ringWidth / 2;
    QPen ring(m_look.ring, ringWidth);
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(
        continuousRoundedRect(capsule.adjusted(half, half, -half, -half), radius - half));
}
