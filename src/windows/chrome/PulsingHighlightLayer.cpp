/*
 * Drives one opacity value with an endless two-part animation and repaints the bar at each step.
 * The motion setting is read once, at construction: when motion is reduced no animation is made,
 * and m_pulse stays null.
 */
#include "windows/chrome/PulsingHighlightLayer.h"

#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtCore/QSequentialAnimationGroup>
#include <QtCore/QVariantAnimation>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

PulsingHighlightLayer::PulsingHighlightLayer(const Rgb &color, const Style &style, QWidget *parent)
    : QWidget(parent), m_color(color), m_style(style), m_opacity(style.minOpacity)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // Opacities of 0.1 and 0.36 rest at 0.23.
    if (AccessibilitySettings::reduceMotion()) {
        // Single precision, as the layer's opacity is stored.
        m_opacity = float((style.minOpacity + style.maxOpacity) / 2);
        return;
    }
    m_pulse = new QSequentialAnimationGroup(this);
    // The period covers one direction only, so 0.98 s gives 980 ms each way and 1960 ms for a full
    // breath. The minimum of 1 ms keeps a zero period from making a loop of no length.
    const int halfCycle = std::max(1, int(std::lround(style.periodSeconds * 1000)));
    for (const auto &[from, to] : {std::pair{style.minOpacity, style.maxOpacity},
                                   std::pair{style.maxOpacity, style.minOpacity}}) {
        // Having the group as parent also appends the half to the sequence, so the rise plays
        // before the fall.
        auto *half = new QVariantAnimation(m_pulse);
        half->setStartValue(from);
        half->setEndValue(to);
        half->setDuration(halfCycle);
        half->setEasingCurve(QEasingCurve::InOutQuad);
        connect(half, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            // Only the value is stored; the parent's scale is applied at paint time, so the two
            // never overwrite each other.
            m_opacity = value.toDouble();
            update();
        });
    }
    m_pulse->setLoopCount(-1);
    m_pulse->start();
}

void PulsingHighlightLayer::setColor(const Rgb &color)
{
    if (assignIfChanged(m_color, color))
        update();
}

void PulsingHighlightLayer::setOpacityScale(double scale)
{
    if (assignIfChanged(m_opacityScale, scale))
        update();
}

bool PulsingHighlightLayer::isPulsing() const
{
    // False under reduced motion, where there is no group to ask.
    return m_pulse && m_pulse->state() == QAbstractAnimation::Running;
}

PulsingHighlightLayer *PulsingHighlightLayer::makeMoveNoteTitlePulse(const Rgb &tint,
                                                                     QWidget *parent)
{
    return new PulsingHighlightLayer(tint, {13, 0.1, 0.36, 0.98}, parent);
}

QRect PulsingHighlightLayer::moveNoteTitlePulseGeometry(const QSize &noteSize)
{
    constexpr int sideInset = 9;
    constexpr int topInset = 7;
    constexpr int height = 32;
    // A note 300 wide gets a bar of 282; one narrower than 18 gets zero width, not a negative one.
    return {sideInset, topInset, std::max(0, noteSize.width() - 2 * sideInset), height};
}

void PulsingHighlightLayer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pulse of 0.36 at a scale of 0.5 paints at 0.18, on top of the colour's own alpha. The
    // clamp keeps the product in the painter's range.
    painter.setOpacity(std::clamp(m_opacity * m_opacityScale, 0.0, 1.0));
    painter.fillPath(continuousRoundedRect(rect(), m_style.cornerRadius), m_color.toQColor());
}
