#include "capture/jotbar/JotReminderDateCapsule.h"

#include "platform/desktop/fonts/Fonts.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace {

constexpr double capsuleHorizontalPadding = 8.925;
constexpr double capsuleVerticalPadding = 2.6775;

QFont capsuleFont()
{
    return Fonts::system(11.6025, QFont::DemiBold);
}

} // namespace

JotReminderDateCapsule::JotReminderDateCapsule(const JotBarAccentPalette &palette,
                                               QWidget *parent)
    : QWidget(parent), m_palette(palette)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void JotReminderDateCapsule::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

QSize JotReminderDateCapsule::sizeHint() const
{
    const QSizeF textSize = QFontMetricsF(capsuleFont()).size(Qt::TextSingleLine, m_text);
    return {int(std::ceil(textSize.width() + 2 * capsuleHorizontalPadding)),
            int(std::ceil(textSize.height() + 2 * capsuleVerticalPadding))};
}

void JotReminderDateCapsule::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    const QPainterPath capsule = continuousRoundedRect(bounds, bounds.height() / 2);
    painter.fillPath(capsule, m_palette.accentSoftFill.toQColor());
    painter.setFont(capsuleFont());
    painter.setPen(m_palette.accent.toQColor());
    painter.drawText(bounds, Qt::AlignCenter | Qt::TextSingleLine, m_text);
}
