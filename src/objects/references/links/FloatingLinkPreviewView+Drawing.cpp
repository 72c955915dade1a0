#include "objects/references/links/FloatingLinkPreviewView.h"

#include "objects/hosting/FloatingObjectDrawing.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace LinkCardLook {

constexpr double cornerRadius = 12;
constexpr double iconSide = 28;
constexpr double inset = 12;
constexpr double badgeSide = 18;
constexpr double badgeGap = 8;

} // namespace LinkCardLook

void FloatingLinkPreviewView::paintObject(QPainter &painter)
{
    using namespace LinkCardLook;
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = floatingObjectAccentColor(*this);
    const QColor ink = palette().text().color();
    const QRectF body = bodyRect();
    QPainterPath outline;
    outline.addRoundedRect(body, cornerRadius, cornerRadius);
    painter.fillPath(outline, palette().base().color());
    painter.setPen(
        QPen(isSelected() ? palette().highlight().color() : accent, isSelected() ? 2 : 1));
    painter.drawPath(outline);

    const QRectF icon(body.left() + inset, body.center().y() - iconSide / 2, iconSide, iconSide);
    if (m_icon.isNull()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawRoundedRect(icon, 6, 6);
    } else {
        painter.drawImage(icon, m_icon);
    }

    const double textLeft = icon.right() + inset;
    const double textWidth = std::max(body.right() - inset - textLeft, 0.0);
    const QRectF titleLine(textLeft, body.center().y() - 18, textWidth, 18);
    const QRectF domainLine(textLeft, body.center().y() + 1, textWidth, 16);
    painter.setPen(ink);
    painter.setFont(floatingObjectFont(*this, 13, QFont::DemiBold));
    painter.drawText(
        titleLine, Qt::AlignLeft | Qt::AlignVCenter,
        painter.fontMetrics().elidedText(shownTitle(), Qt::ElideRight, int(textWidth)));
    QColor secondary = ink;
    secondary.setAlphaF(0.65f);
    painter.setPen(secondary);
    painter.setFont(floatingObjectFont(*this, 11, QFont::Normal));
    painter.drawText(
        domainLine, Qt::AlignLeft | Qt::AlignVCenter,
        painter.fontMetrics().elidedText(m_card.domain, Qt::ElideRight, int(textWidth)));

    if (captionStrip() > 0) {
        const QRectF caption(body.left(), body.bottom() + 2, body.width(), captionStrip() - 2);
        painter.drawText(caption, Qt::AlignHCenter | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(*m_card.caption, Qt::ElideRight,
                                                          int(caption.width())));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    for (int badge = 0; badge < m_badgeCount; ++badge)
        painter.drawEllipse(QRectF(body.right() + 6 + badge * (badgeSide + badgeGap),
                                   body.top() + 4, badgeSide, badgeSide));
    if (isSelected())
        FloatingObjectDrawing::drawCornerHandles(painter, palette().highlight().color(), body, 8);
}
