/*
 * Paints the bubble back to front: disc, tinted glyph, count badge, then the two corner buttons,
 * so later parts cover earlier ones. paintEvent sets the view's alpha as the painter's opacity and
 * the helpers draw under it. Painting only reads the bubble's state, except that a missing fan
 * glyph is filled in first.
 */
#include "widgets/fan/FanBubbleView.h"

#include "model/bubbles/StackBubbleLook.h"
#include "widgets/bubbles/BubblePill.h"
#include "widgets/fan/FanBubbleArtwork.h"

#include <QtGui/QPainter>

namespace {

// The view is laid out with y upward from its bottom edge; Qt paints from the top.
constexpr double discCentreX = StackBubbleLook::discCentre;
constexpr double discCentreY = FanBubbleView::viewSide - StackBubbleLook::discCentre;
QRectF inset(const QRectF &rect, double amount)
{
    return rect.adjusted(amount, amount, -amount, -amount);
}

QColor withAlpha(const Rgb &color, double alpha)
{
    return color.withAlpha(alpha).toQColor();
}

} // namespace

// The plate's width follows the text of the count. The hit tests and the input region use this
// same rectangle, so the drawn badge and its click area stay together.
QRectF FanBubbleView::badgeRect() const
{
    return BubblePill::frame(BubblePill::countWidth(QString::number(m_springCount)));
}

void FanBubbleView::paintEvent(QPaintEvent *)
{
    // Anchor mode has drawn its caret already.
    if (m_glyph.isNull() && !m_isMirvoMode)
        m_glyph = restingFanGlyph();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(alpha());
    paintDisc(painter);
    paintGlyph(painter);
    if (m_badgeShown)
        paintBadge(painter);
    m_settingsButton.paint(painter);
    m_removeXButton.paint(painter);
}

void FanBubbleView::paintDisc(QPainter &painter) const
{
    const bool dark = m_theme.isDark;
    const double diameter = m_isPressed ? pressedDiscDiameter : discDiameter;
    QRectF disc(0, 0, diameter, diameter);
    disc.moveCenter({discCentreX, discCentreY});

    painter.setPen(Qt::NoPen);
    painter.setBrush(StackBubbleLook::themeFill(m_theme).toQColor());
    painter.drawEllipse(disc);
    if (!dark) {
        const Rgb tint = m_exactAccent ? m_currentAccent : m_theme.accentColor(m_currentAccent);
        painter.setBrush(withAlpha(tint, 0.12));
        painter.drawEllipse(inset(disc, 4));
    }
    painter.setBrush(Qt::NoBrush);
    const QColor outline = dark ? QColor::fromRgbF(1, 1, 1, 0.1) : QColor::fromRgbF(0, 0, 0, 0.12);
    painter.setPen(QPen(outline, 1));
    // Half the pen's width inside, so the 1 point line ends at the disc's edge.
    painter.drawEllipse(inset(disc, 0.5));

    // Qt's angles turn counter-clockwise on screen, as the layout's do with y upward.
    const double arcRadius = diameter / 2 - 1;
    const QRectF arcBox(disc.center() - QPointF(arcRadius, arcRadius),
                        QSizeF(2 * arcRadius, 2 * arcRadius));
    painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, dark ? 0.07 : 0.32), 1));
    // Qt counts in sixteenths of a degree: the arc starts at 40 and spans 100, ending at 140, so
    // it is centred on the top at 90.
    painter.drawArc(arcBox, 40 * 16, 100 * 16);

    const bool strong = m_isDropHighlighted || m_isTourEmphasized;
    const double ringAlpha = strong ? 1 : m_isHovered ? 0.95 : 0.85;
    // A drop highlight outranks the tour's emphasis. Hover changes only the ring's alpha, from
    // 0.85 to 0.95, and not its width.
    const double ringWidth = m_isDropHighlighted ? 2.2 : m_isTourEmphasized ? 1.8 : 1.2;
    painter.setPen(QPen(withAlpha(m_currentAccent, ringAlpha), ringWidth));
    painter.drawEllipse(inset(disc, strong ? 1 : 1.5));
}

void FanBubbleView::paintGlyph(QPainter &painter) const
{
    if (m_glyph.isNull())
        return;
    const QSizeF size = m_glyph.deviceIndependentSize() * (m_glyphScale * m_tourPulseScale);
    QRectF box(QPointF(), size);
    box.moveCenter({m_glyphCenterX, discCentreY});
    // Tinting a copy at each paint leaves m_glyph a black template, so a new accent needs no new
    // glyph.
    painter.drawImage(box, FanBubbleArtwork::tinted(m_glyph, m_currentAccent.toQColor()));
}

void FanBubbleView::paintBadge(QPainter &painter) const
{
    const QRectF plate = badgeRect();
    const double opacity = painter.opacity();
    // Multiplied, not replaced: a bubble at 0.5 with its badge at 0.5 paints the badge at 0.25.
    // The old value returns below for the buttons painted next.
    painter.setOpacity(opacity * m_badgeAlpha);
    BubblePill::paintPlate(painter, plate, m_currentAccent);
    BubblePill::paintCount(painter, plate, m_currentAccent, QString::number(m_springCount));
    painter.setOpacity(opacity);
}
