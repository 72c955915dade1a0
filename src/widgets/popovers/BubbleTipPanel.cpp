/*
 * Draws a tooltip's text on a rounded, bordered background in a window sized to fit it, and passes
 * presses and pointer exits on through callbacks. Both ways of setting the text end in one fitting
 * step that resizes and repaints. The wipe offset and press scale are plain state set from
 * outside; painting and the reported outline are each worked out from them, so a change to the
 * geometry of one has to be made in the other too.
 */
#include "widgets/popovers/BubbleTipPanel.h"

#include "platform/desktop/fonts/Fonts.h"
#include "widgets/opacity/TranslucentWindow.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTransform>
#include <cmath>

namespace {

constexpr double bubbleTipFontPoints = 11.5;
constexpr double bubbleTipCornerRadius = 8;
constexpr double bubbleTipBackgroundAlpha = 0.86;
constexpr double bubbleTipBorderAlpha = 0.28;

} // namespace

BubbleTipPanel::BubbleTipPanel()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint),
      m_font(Fonts::system(bubbleTipFontPoints, QFont::Medium))
{
    // Showing the panel leaves the active window as it is, so the keyboard stays where the user is
    // typing.
    setAttribute(Qt::WA_ShowWithoutActivating);
    TranslucentWindow::apply(*this).followOutlines();
    setFocusPolicy(Qt::NoFocus);
    // A placeholder size until fitText() measures the first text.
    resize(10, 10);
}

void BubbleTipPanel::present(const QString &text, const QColor &background,
                             const QColor &textColor)
{
    m_background = ColorMixing::withAlpha(background, bubbleTipBackgroundAlpha);
    m_textColor = textColor;
    m_text = text;
    fitText();
}

void BubbleTipPanel::setText(const QString &text)
{
    m_text = text;
    fitText();
}

void BubbleTipPanel::fitText()
{
    const QFontMetricsF metrics(m_font);
    // A text 43.2 wide gives 44 + 2 * 10 = 64 pixels. The vertical paddings add up to a whole 11,
    // so the cast to int cuts nothing off.
    resize(static_cast<int>(std::ceil(metrics.horizontalAdvance(m_text)) + 2 * horizontalPadding),
           static_cast<int>(std::ceil(metrics.height()) + 2 * verticalPadding));
    update();
}

void BubbleTipPanel::setWipeOffset(std::optional<double> offset)
{
    m_wipeOffset = offset;
    // The outline depends on the offset, so the change is announced as well as repainted.
    TranslucentWindow::outlineChanged(*this);
    update();
}

void BubbleTipPanel::setPressScale(double scale)
{
    m_pressScale = scale;
    TranslucentWindow::outlineChanged(*this);
    update();
}

void BubbleTipPanel::setTakesMouseEvents(bool takes)
{
    // Gates the two callbacks only; the window flags stay as they are.
    m_takesMouseEvents = takes;
}

QPainterPath BubbleTipPanel::paintedOutline() const
{
    const QRectF bounds = rect();
    QPainterPath shape;
    shape.addRoundedRect(bounds, bubbleTipCornerRadius, bubbleTipCornerRadius);
    // The last call applies first: the centre moves to the origin, the shape is scaled, and the
    // centre moves back. At 0.94 a panel 100 wide spans 3 to 97.
    QTransform pressed;
    pressed.translate(bounds.center().x(), bounds.center().y());
    pressed.scale(m_pressScale, m_pressScale);
    pressed.translate(-bounds.center().x(), -bounds.center().y());
    shape = pressed.map(shape);
    if (!m_wipeOffset)
        return shape;
    QPainterPath wiped;
    // The mask is one panel wide: for a width of 100, an offset of -40 leaves 0 to 60 and an
    // offset of 40 leaves 40 to 100.
    wiped.addRect(bounds.translated(*m_wipeOffset, 0));
    return shape.intersected(wiped);
}

void BubbleTipPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    // Set before the scaling so that the mask stays in unscaled panel pixels, as in
    // paintedOutline().
    if (m_wipeOffset)
        painter.setClipRect(bounds.translated(*m_wipeOffset, 0));
    if (m_pressScale != 1) {
        painter.translate(bounds.center());
        painter.scale(m_pressScale, m_pressScale);
        painter.translate(-bounds.center());
    }
    QPainterPath shape;
    // Half a pixel in, the border of width 1 lies wholly inside the widget instead of losing its
    // outer half at the edge.
    shape.addRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), bubbleTipCornerRadius,
                         bubbleTipCornerRadius);
    painter.fillPath(shape, m_background);
    painter.setPen(QPen(ColorMixing::withAlpha(m_textColor, bubbleTipBorderAlpha), 1));
    painter.drawPath(shape);
    painter.setPen(m_textColor);
    painter.setFont(m_font);
    painter.drawText(bounds.adjusted(horizontalPadding, verticalPadding, -horizontalPadding,
                                     -verticalPadding),
                     Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

void BubbleTipPanel::mousePressEvent(QMouseEvent *event)
{
    if (!m_takesMouseEvents || event->button() != Qt::LeftButton || !onPressed) {
        event->ignore();
        return;
    }
    onPressed();
}

void BubbleTipPanel::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (m_takesMouseEvents && onPointerLeft)
        onPointerLeft();
}
