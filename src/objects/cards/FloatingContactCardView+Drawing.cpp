#include "objects/cards/FloatingContactCardView.h"

#include "objects/hosting/FloatingObjectDrawing.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr double cornerRadius = 12;
constexpr double bodyTint = 0.12;
constexpr double lineHeight = 17;
constexpr double textGap = 10;
constexpr double badgeSide = 18;
constexpr double badgeGap = 8;

QColor blended(const QColor &base, const QColor &over, double amount)
{
    return QColor::fromRgbF(float(base.redF() + (over.redF() - base.redF()) * amount),
                            float(base.greenF() + (over.greenF() - base.greenF()) * amount),
                            float(base.blueF() + (over.blueF() - base.blueF()) * amount));
}

} // namespace

void FloatingContactCardView::paintObject(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = floatingObjectAccentColor(*this);
    const QColor ink = palette().text().color();
    const QRectF body = bodyRect();
    QPainterPath outline;
    outline.addRoundedRect(body, cornerRadius, cornerRadius);
    painter.fillPath(outline, blended(palette().base().color(), accent, bodyTint));
    painter.setPen(QPen(isSelected() ? palette().highlight().color() : palette().mid().color(),
                        isSelected() ? 2 : 1));
    painter.drawPath(outline);

    const QRectF avatar = avatarRect();
    QPainterPath circle;
    circle.addEllipse(avatar);
    if (m_photo.isNull()) {
        painter.fillPath(circle, accent);
        painter.setPen(palette().base().color());
        painter.setFont(floatingObjectFont(*this, avatar.height() * 0.4, QFont::DemiBold));
        painter.drawText(avatar, Qt::AlignCenter, contactInitials(m_card.name));
    } else {
        painter.save();
        painter.setClipPath(circle);
        painter.drawImage(avatar, m_photo);
        painter.restore();
    }
    if (m_dropHighlighted) {
        painter.setPen(QPen(palette().highlight().color(), 3));
        painter.drawEllipse(avatar.adjusted(-2, -2, 2, 2));
    }

    const QRectF textArea(avatar.right() + textGap, body.top() + 8,
                          std::max(body.right() - avatar.right() - 2 * textGap, 0.0),
                          body.height() - 16);
    paintDetails(painter, textArea, ink);
    paintBadges(painter, accent);
    if (isSelected())
        FloatingObjectDrawing::drawCornerHandles(painter, palette().highlight().color(), body, 8);
}

void FloatingContactCardView::paintDetails(QPainter &painter, const QRectF &textArea,
                                           const QColor &ink) const
{
    const QString main = m_card.kind == FloatingContactCardKind::phone
                             ? formatPhoneNumberForDisplay(m_card.value)
                             : m_card.value;
    QStringList details{main};
    for (const auto &detail : {m_card.extraPhone, m_card.extraEmail, m_card.address})
        if (detail)
            details.append(*detail);

    QRectF line(textArea.left(), textArea.top(), textArea.width(), lineHeight + 2);
    painter.setPen(ink);
    painter.setFont(floatingObjectFont(*this, 14, QFont::DemiBold));
    const QString name = m_card.name.isEmpty() ? defaultContactName() : m_card.name;
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(name, Qt::ElideRight, int(line.width())));
    painter.setFont(floatingObjectFont(*this, 12, QFont::Normal));
    QColor secondary = ink;
    secondary.setAlphaF(0.7f);
    painter.setPen(secondary);
    for (const QString &detail : std::as_const(details)) {
        line.translate(0, lineHeight);
        if (line.bottom() > textArea.bottom() + 4)
            break;
        painter.drawText(
            line, Qt::AlignLeft | Qt::AlignVCenter,
            painter.fontMetrics().elidedText(detail, Qt::ElideRight, int(line.width())));
    }
}

void FloatingContactCardView::paintBadges(QPainter &painter, const QColor &accent) const
{
    if (m_badgeCount == 0)
        return;
    const QRectF body = bodyRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    for (int badge = 0; badge < m_badgeCount; ++badge) {
        const QRectF square(body.right() + 6 + badge * (badgeSide + badgeGap), body.top() + 4,
                            badgeSide, badgeSide);
        painter.drawEllipse(square);
    }
}
