/*
 * Paints a note's stack badge and fades a name bubble in and out beside it. The badge turns
 * pointer moves into a hover flag, the flag starts a tween, and the tween's progress times the
 * footer's fade becomes the bubble's opacity. The bubble measures itself when given a name and
 * keeps the font, colours and scale for painting. The badge holds the bubble by reference, so the
 * bubble has to stay alive for as long as the badge drives it.
 */
#include "library/fullpicture/FullPictureStackBadge.h"

#include "model/values/AssignIfChanged.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/ScheduledTween.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/ColorMixing.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace {

constexpr double stackBadgeFontPoints = 11;
constexpr double stackBadgeSymbolSide = 12;
constexpr double stackBubbleMaxWidth = 200, stackBubbleInsetX = 8, stackBubbleInsetY = 4;
constexpr double stackBadgeHairline = 0.5;
constexpr double stackBubbleFadeSeconds = 0.12;

// A shape's outline drawn inside its edge.
void strokeStackShapeInside(QPainter &painter, const QRectF &box, double radius,
                            const QColor &color, double width)
{
    // A pen is centred on its path, so the path moves in by half the width to keep the stroke
    // within the box. The radius shrinks by the same half, which keeps the curve parallel to the
    // filled edge.
    const double half = width / 2;
    painter.setPen(QPen(color, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(half, half, -half, -half), radius - half, radius - half);
}

} // namespace

FullPictureStackBubble::FullPictureStackBubble(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FullPictureStackBubble::showName(const QString &name, const QColor &text, const QColor &paper,
                                      double scale)
{
    m_name = name;
    m_text = text;
    m_paper = paper;
    m_scale = scale;
    m_font = Fonts::system(stackBadgeFontPoints * scale, QFont::DemiBold);
    const QFontMetricsF metrics(m_font);
    // At scale 1 a name 250 wide asks for 250 + 16 = 266 and gets 200, which leaves 184 for the
    // text, and painting elides it.
    const double width = std::min(metrics.horizontalAdvance(name) + 2 * stackBubbleInsetX * scale,
                                  stackBubbleMaxWidth * scale);
    // Rounding up keeps a name that fits from being elided over a lost fraction: 77.3 becomes 78,
    // not 77.
    resize(int(std::ceil(width)), int(std::ceil(metrics.height() + 2 * stackBubbleInsetY * scale)));
    update();
}

void FullPictureStackBubble::setOpacity(double opacity)
{
    m_opacity = opacity;
    // A bubble at zero opacity is hidden outright, and any opacity above zero shows it again.
    setVisible(opacity > 0);
    update();
}

void FullPictureStackBubble::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    const QRectF box = rect();
    const double radius = box.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_paper);
    painter.drawRoundedRect(box, radius, radius);
    // The paper goes down first as the base, then a thin wash of the text colour tints it.
    painter.setBrush(ColorMixing::withOpacity(m_text, 0.12));
    painter.drawRoundedRect(box, radius, radius);
    strokeStackShapeInside(painter, box, radius, ColorMixing::withOpacity(m_text, 0.2),
                           stackBadgeHairline * m_scale);
    painter.setPen(m_text);
    painter.setFont(m_font);
    const QRectF textBox =
        box.adjusted(stackBubbleInsetX * m_scale, 0, -stackBubbleInsetX * m_scale, 0);
    const QString shown = QFontMetricsF(m_font).elidedText(m_name, Qt::ElideRight, textBox.width());
    painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, shown);
}

FullPictureStackBadge::FullPictureStackBadge(Scheduler &scheduler, FullPictureStackBubble &bubble,
                                             QWidget *parent)
    : QWidget(parent), m_bubble(bubble), m_bubbleTween(new ScheduledTween(
                                             scheduler,
                                             [this](double value) {
                                                 // The progress is kept apart from the footer's fade,
                                                 // so a reversed hover can start from where the
                                                 // bubble stands.
                                                 m_bubbleShown = value;
                                                 showBubbleOpacity();
                                             },
                                             this))
{
    // Without tracking, Qt sends move events only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    showBubbleOpacity();
}

void FullPictureStackBadge::showStack(const QString &name, const QColor &text, const QColor &paper,
                                      double scale)
{
    m_text = text;
    m_scale = scale;
    setAccessibleName(QCoreApplication::translate("FullPictureCard", "In stack %1").arg(name));
    m_bubble.showName(name, text, paper, scale);
    update();
}

void FullPictureStackBadge::setFade(double fade)
{
    m_fade = fade;
    setAttribute(Qt::WA_TransparentForMouseEvents, !(fade > 0));
    // A widget transparent to the mouse gets no move or leave event to end the hover, so it ends
    // here.
    if (!(fade > 0))
        setHovered(false);
    // Clearing the hover only starts a fade; multiplying by the new footer fade of 0 is what hides
    // the bubble at once.
    showBubbleOpacity();
    update();
}

void FullPictureStackBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_fade);
    const QRectF circle = rect();
    const double radius = circle.width() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorMixing::withOpacity(m_text, 0.1));
    painter.drawEllipse(circle);
    strokeStackShapeInside(painter, circle, radius, ColorMixing::withOpacity(m_text, 0.14),
                           stackBadgeHairline * m_scale);
    const double side = stackBadgeSymbolSide * m_scale;
    const QRectF symbol(circle.center() - QPointF(side, side) / 2, QSizeF(side, side));
    SymbolRegistry::draw(painter, u"square.stack.3d.up.fill", symbol,
                         ColorMixing::withOpacity(m_text, 0.75));
}

// The circle, not its square, is the badge.
void FullPictureStackBadge::mouseMoveEvent(QMouseEvent *event)
{
    // The floating-point rectangle gives the true centre: 12 for a side of 24, where the integer
    // one gives 11.
    const QPointF offset = event->position() - QRectF(rect()).center();
    // With a side of 24, the point (2, 2) lies about 14.1 from the centre, beyond the radius of
    // 12, so a corner does not count.
    setHovered(std::hypot(offset.x(), offset.y()) <= width() / 2.0);
    QWidget::mouseMoveEvent(event);
}

void FullPictureStackBadge::leaveEvent(QEvent *event)
{
    setHovered(false);
    QWidget::leaveEvent(event);
}

void FullPictureStackBadge::hideEvent(QHideEvent *event)
{
    // The bubble goes with the badge at once: fading out, it would show without it.
    m_hovered = false;
    // The tween stops before the progress is cleared, so that no later step writes an old value
    // back. The flag is reset directly because setHovered would start a fade.
    m_bubbleTween->stop();
    m_bubbleShown = 0;
    showBubbleOpacity();
    QWidget::hideEvent(event);
}

void FullPictureStackBadge::setHovered(bool hovered)
{
    // Pointer moves arrive in a stream; without this check each one would restart the tween.
    if (!assignIfChanged(m_hovered, hovered))
        return;
    // Starting at the current progress avoids a jump: a pointer leaving at 0.4 fades from 0.4 to
    // 0.
    m_bubbleTween->startOrJump(m_bubbleShown, hovered ? 1 : 0, stackBubbleFadeSeconds,
                               easeOutCurve());
}

void FullPictureStackBadge::showBubbleOpacity()
{
    // Both factors must be above zero for the bubble to show; half hovered on a half faded footer
    // gives 0.25.
    m_bubble.setOpacity(m_bubbleShown * m_fade);
}
