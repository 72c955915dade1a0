/*
 * Draws a progress bar as two capsules, the track and the filled part over it, plus a round knob
 * when asked for. The fraction is read from the shared source at each paint, so a drag shows
 * without a new node.
 */
#include "library/minis/widgetcards/ProgressBarNode.h"

#include "library/minis/widgetcards/ProgressMiniSource.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QPainter>

namespace {

void fillCapsule(QPainter &painter, const QRectF &rect, const QColor &color)
{
    if (rect.width() <= 0)
        return;
    // Half the shorter side: a fill 4 pt wide in the 9 pt bar gets radius 2, not 4.5, so a short
    // fill stays rounded within its own width.
    const double radius = std::min(rect.width(), rect.height()) / 2;
    RoundedFillStamp::fillSmooth(painter, rect, radius, color);
}

} // namespace

ProgressBarNode::ProgressBarNode(std::shared_ptr<const ProgressMiniSource> source, Rgb accent,
                                 bool knob)
    : m_source(std::move(source)), m_accent(accent), m_knob(knob)
{}

QSizeF ProgressBarNode::layout(double offeredWidth)
{
    return {std::max(offeredWidth, 1.0), height};
}

void ProgressBarNode::paint(QPainter &painter) const
{
    // The same width the scrub node divides pointer positions by, so the fill's end and the
    // pointer agree.
    const double width = trackWidth();
    const double fraction = m_source->fraction();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    fillCapsule(painter, QRectF(0, 0, width, height), m_accent.withAlpha(0.16).toQColor());
    fillCapsule(painter, QRectF(0, 0, width * fraction, height),
                m_accent.withAlpha(0.85).toQColor());
    if (m_knob) {
        // Centred on the fill's end, overhanging the bar at both ends.
        const QPointF centre(width * fraction, height / 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_accent.toQColor());
        painter.drawEllipse(centre, knobSize / 2, knobSize / 2);
    }
    painter.restore();
}
