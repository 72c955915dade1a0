/*
 * Paints a faint rounded shape and cuts the window to it. A colour change recomputes the stored
 * fill and repaints, while a resize rebuilds the window shape; painting and shape share one
 * outline, so they stay aligned.
 */
#include "stacks/chrome/StackGhostPanel.h"

#include "stacks/chrome/StackGlowTheme.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygon>
#include <QtGui/QRegion>

namespace {

constexpr double ghostInset = 1;
constexpr double ghostCornerRadius = 22;

QColor ghostFill(const QColor &color, bool isDark)
{
    QColor fill = StackGlowTheme{isDark}.glowColor(color);
    // Set last, so it replaces whatever alpha the glow colour carries.
    fill.setAlphaF(isDark ? 0.1f : 0.18f);
    return fill;
}

} // namespace

// The fill reads m_color and m_isDark, so both must stay declared before m_fillColor in the class.
StackGhostPanel::StackGhostPanel(QWidget *parent)
    : StackChromePanel(parent), m_color(StackGlowTheme::defaultColor()),
      m_fillColor(ghostFill(m_color, m_isDark))
{
    setObjectName(QStringLiteral("stack-ghost-panel"));
    setIgnoresMouseEvents(true);
}

void StackGhostPanel::setColors(const QColor &color, bool isDark)
{
    if (color == m_color && isDark == m_isDark)
        return;
    m_color = color;
    m_isDark = isDark;
    m_fillColor = ghostFill(color, isDark);
    update();
}

QPainterPath StackGhostPanel::outline() const
{
    QPainterPath path;
    // A 200 by 100 panel gets a 198 by 98 shape at (1, 1).
    path.addRoundedRect(QRectF(rect()).adjusted(ghostInset, ghostInset, -ghostInset, -ghostInset),
                        ghostCornerRadius, ghostCornerRadius);
    return path;
}

void StackGhostPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline(), m_fillColor);
}

void StackGhostPanel::resizeEvent(QResizeEvent *event)
{
    StackChromePanel::resizeEvent(event);
    keepToShape(QRegion(outline().toFillPolygon().toPolygon()));
}
