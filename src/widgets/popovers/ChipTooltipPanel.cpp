#include "widgets/popovers/ChipTooltipPanel.h"

#include "platform/desktop/Fonts.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

ChipTooltipPanel::ChipTooltipPanel()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowTransparentForInput),
      m_font(Fonts::system(11))
{
    setObjectName(QStringLiteral("chip-tooltip"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(10, 10);
}

void ChipTooltipPanel::setText(const QString &text)
{
    m_text = text;
    const QFontMetricsF metrics(m_font);
    resize(int(std::ceil(metrics.horizontalAdvance(text)) + 2 * horizontalPadding),
           int(std::ceil(metrics.height()) + 2 * verticalPadding));
    update();
}

void ChipTooltipPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath background;
    background.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(background, palette().color(QPalette::ToolTipBase));
    painter.setFont(m_font);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.drawText(QRectF(rect()).adjusted(horizontalPadding, verticalPadding,
                                             -horizontalPadding, -verticalPadding),
                     Qt::AlignLeft | Qt::AlignVCenter, m_text);
}
