#include "library/minis/ChecklistFrameNode.h"

#include "model/appearance/EmbeddedObjectSurface.h"
#include "model/previews/minis/MiniColors.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr double borderWidth = 0.75;
constexpr double shadowOpacity = 0.06;
constexpr double shadowBlur = 2;
constexpr double shadowDrop = 1;

QPainterPath roundedFrame(const QRectF &rect)
{
    QPainterPath path;
    path.addRoundedRect(rect, ChecklistFrameNode::cornerRadius, ChecklistFrameNode::cornerRadius);
    return path;
}

} // namespace

ChecklistFrameNode::ChecklistFrameNode(std::unique_ptr<CardNode> checklist,
                                       const MiniColorInputs &colors)
{
    addChild(std::move(checklist));
    if (const auto surface = MiniColors::checklistSurface(colors)) {
        m_fill = surface->background;
        m_border = surface->border;
        m_shadow = true;
    } else if (colors.preview.checklistShowsBackground) {
        const Rgb accent = MiniColors::checklistAccent(colors);
        m_fill = accent.withAlpha(0.05);
        m_border = accent.withAlpha(0.16);
    }
}

QSizeF ChecklistFrameNode::layout(double offeredWidth)
{
    CardNode &checklist = *children().front();
    const QSizeF size = checklist.layout(offeredWidth);
    checklist.frame = QRectF(QPointF(), size);
    return size;
}

void ChecklistFrameNode::paint(QPainter &painter) const
{
    const QRectF rect(QPointF(), frame.size());
    const QPainterPath shape = roundedFrame(rect);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_shadow) {
        // A soft drop: a few widening rings whose alphas add up to the shadow's opacity.
        const int rings = 4;
        for (int ring = rings; ring >= 1; --ring) {
            const double grow = shadowBlur * ring / rings;
            QPainterPath spread;
            spread.addRoundedRect(rect.translated(0, shadowDrop).adjusted(-grow, -grow, grow, grow),
                                  cornerRadius + grow, cornerRadius + grow);
            painter.fillPath(spread, QColor(0, 0, 0, qRound(255 * shadowOpacity / rings)));
        }
    }
    if (m_fill)
        painter.fillPath(shape, m_fill->toQColor());
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    CardNode::paint(painter);
    painter.restore();
    if (m_border) {
        const double half = borderWidth / 2;
        painter.strokePath(roundedFrame(rect.adjusted(half, half, -half, -half)),
                           QPen(m_border->toQColor(), borderWidth));
    }
    painter.restore();
}
