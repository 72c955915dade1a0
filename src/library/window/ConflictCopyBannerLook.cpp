#include "library/window/ConflictCopyBannerLook.h"

#include "library/window/ConflictCopyBanner.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>

namespace ConflictCopyBannerLook {

QColor fill(bool isDark)
{
    // Seen through enough to tell there are cards behind, not enough to read them: nothing
    // blurs what lies under a widget.
    return isDark ? QColor::fromRgbF(0.17f, 0.17f, 0.18f, 0.96f)
                  : QColor::fromRgbF(0.97f, 0.97f, 0.97f, 0.96f);
}

QColor border(bool isDark)
{
    return isDark ? QColor::fromRgbF(1, 1, 1, 0.09f) : QColor::fromRgbF(0, 0, 0, 0.1f);
}

double shadowOpacity(bool isDark)
{
    return isDark ? 0.35 : 0.12;
}

QColor text(bool isDark)
{
    return isDark ? QColor(0xF2, 0xF2, 0xF2) : QColor(0x1F, 0x1F, 0x1F);
}

void paintCard(QPainter &painter, const QRectF &card, bool isDark)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(continuousRoundedRect(card, ConflictCopyBanner::cornerRadius), fill(isDark));
    // The hairline lies inside the edge, as the card's own outline.
    painter.setPen(QPen(border(isDark), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(continuousRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5),
                                           ConflictCopyBanner::cornerRadius - 0.5));
    painter.restore();
}

void paintShadow(QPainter &painter, const QRectF &card, bool isDark)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The fill is see-through: a shadow under it would darken the card.
    QPainterPath outside;
    outside.addRect(card.adjusted(-100, -100, 100, 100));
    painter.setClipPath(
        outside.subtracted(continuousRoundedRect(card, ConflictCopyBanner::cornerRadius)));
    RoundedRectShadow::paint(painter, card, shadowShape, Qt::black, shadowOpacity(isDark));
    painter.restore();
}

} // namespace ConflictCopyBannerLook
