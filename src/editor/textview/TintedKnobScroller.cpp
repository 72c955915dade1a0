/*
 * Paints a vertical scroll bar as a rounded knob, or leaves the painting to the style. The setters
 * store a value and ask for a repaint only where a change can show. paintEvent() first asks
 * isPresented(), then takes the knob's place from the style, so the knob drawn matches the slider
 * that QScrollBar handles.
 */
#include "editor/textview/TintedKnobScroller.h"

#include "model/values/AssignIfChanged.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionSlider>

TintedKnobScroller::TintedKnobScroller(QWidget *parent) : QScrollBar(Qt::Vertical, parent)
{
    m_knobColor = palette().color(QPalette::PlaceholderText);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TintedKnobScroller::setKnobColor(const QColor &color)
{
    if (!assignIfChanged(m_knobColor, color))
        return;
    if (!m_useSystemRendering)
        update();
}

void TintedKnobScroller::setKnobOpacity(double opacity)
{
    if (!assignIfChanged(m_knobOpacity, opacity))
        return;
    if (!m_useSystemRendering)
        update();
}

void TintedKnobScroller::setUseSystemRendering(bool system)
{
    if (assignIfChanged(m_useSystemRendering, system))
        update();
}

void TintedKnobScroller::setPresentationSuppressed(bool suppressed)
{
    if (assignIfChanged(m_presentationSuppressed, suppressed))
        update();
}

void TintedKnobScroller::setPresentationHidden(bool hidden)
{
    if (assignIfChanged(m_presentationHidden, hidden))
        update();
}

void TintedKnobScroller::setPresentationAlpha(double alpha)
{
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (assignIfChanged(m_presentationAlpha, alpha))
        update();
}

bool TintedKnobScroller::isPresented() const
{
    // Without an uptime function the mute is ignored. With one, an m_hiddenUntil of 12.5 blocks
    // drawing at 12.4 and allows it at 12.5.
    return !m_presentationHidden && m_presentationAlpha > 0 && !m_presentationSuppressed &&
           !(uptime && uptime() < m_hiddenUntil);
}

QColor TintedKnobScroller::knobFill() const
{
    QColor fill = m_knobColor;
    // The stored opacity may lie outside 0...1 and is clamped only here: 0.8 gives an alpha of
    // 0.4, and 3 gives 0.5.
    fill.setAlphaF(std::clamp(m_knobOpacity, 0.0, 1.0) * 0.5);
    return fill;
}

QSize TintedKnobScroller::sizeHint() const
{
    const QSize base = QScrollBar::sizeHint();
    return QSize(std::max(base.width(), minimumWidth), base.height());
}

void TintedKnobScroller::paintEvent(QPaintEvent *event)
{
    if (!isPresented())
        return;
    if (m_useSystemRendering) {
        QScrollBar::paintEvent(event);
        return;
    }
    if (maximum() <= minimum())
        return;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect knob =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    if (knob.width() <= 0 || knob.height() <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_presentationAlpha);
    // Half the shorter side gives round ends: a knob 8 wide and 60 high gets a radius of 4.
    const double radius = std::min(knob.width(), knob.height()) * 0.5;
    RoundedFillStamp::fillSmooth(painter, QRectF(knob), radius, knobFill());
}
