/*
 * Paints a radial light governed by two separate factors: a strength worked out from the note's
 * opacity at each paint, and a shown value that one animation moves between 0 and 1. The live
 * state and the bubble flag both lead to followVisibility, which picks the target and leaves the
 * motion to fadeTo. The position and the live state are held by reference and must outlive the
 * widget.
 */
#include "settings/notedesign/PreviewStageGlow.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "settings/notedesign/LivePreviewSliderState.h"
#include "settings/notedesign/PreviewGlowPosition.h"

#include <QtCore/QVariantAnimation>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

constexpr int glowHideMs = 160;
constexpr int glowShowMs = 200;
constexpr int glowBubbleMs = 220;

// The clamp matters because strength has no upper limit of its own: a large intensity could push
// the alpha past 1.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

} // namespace

PreviewStageGlow::PreviewStageGlow(PreviewGlowPosition &position, LivePreviewSliderState &live,
                                   QWidget *parent)
    : QWidget(parent), m_position(position), m_live(live),
      m_shown(live.notePreviewHiddenForClose() ? 0 : 1), m_fade(new QVariantAnimation(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_shown = value.toDouble();
        update();
    });
    connect(&position, &PreviewGlowPosition::centerChanged, this, [this] { update(); });
    // The repaint is needed besides the visibility check, as a changed opacity alters the strength
    // without starting a fade.
    connect(&live, &LivePreviewSliderState::changed, this, [this] {
        followVisibility();
        update();
    });
}

void PreviewStageGlow::setLook(const QColor &glow, double fallbackOpacity, double intensity)
{
    m_glow = glow;
    m_fallbackOpacity = fallbackOpacity;
    m_intensity = intensity;
    update();
}

void PreviewStageGlow::setBubbled(bool bubbled)
{
    m_bubbled = bubbled;
    followVisibility();
}

void PreviewStageGlow::followVisibility()
{
    const double target = m_bubbled || m_live.notePreviewHiddenForClose() ? 0 : 1;
    // During a fade the comparison is with its end, not with the value reached. Otherwise a signal
    // arriving at 0.4 on the way to 1 would restart the fade.
    const double current = m_fade->state() == QAbstractAnimation::Running
                               ? m_fade->endValue().toDouble()
                               : m_shown;
    if (target == current)
        return;
    // The bubble's duration applies only on the way in; leaving the bubble takes the ordinary 200
    // ms.
    if (m_bubbled)
        fadeTo(target, glowBubbleMs, false);
    else
        fadeTo(target, target == 0 ? glowHideMs : glowShowMs, target == 0);
}

void PreviewStageGlow::fadeTo(double target, int milliseconds, bool easeIn)
{
    // Stopping comes first so that an old fade cannot overwrite the target set under Reduce
    // Motion. Otherwise the new fade sets out from the present value, so a reversal does not jump.
    m_fade->stop();
    if (AccessibilitySettings::reduceMotion()) {
        m_shown = target;
        update();
        return;
    }
    m_fade->setStartValue(m_shown);
    m_fade->setEndValue(target);
    m_fade->setDuration(milliseconds);
    m_fade->setEasingCurve(easeIn ? QEasingCurve::InQuad : QEasingCurve::OutQuad);
    m_fade->start();
}

double PreviewStageGlow::strength() const
{
    const double opacity = m_live.opacity().value_or(m_fallbackOpacity);
    // An opacity of 0.7 gives 0.5 before the intensity is applied; a NaN counts as 0.
    const double raw = (opacity - 0.4) / 0.6;
    return (std::isnan(raw) || raw < 0 ? 0 : raw) * m_intensity;
}

QRadialGradient PreviewStageGlow::gradient() const
{
    // The position is a fraction of the widget's size: 0.5 and 0.5 mean its middle.
    const QPointF center(m_position.center().x() * width(), m_position.center().y() * height());
    QRadialGradient light(center, outerRadius);
    const double s = strength();
    // The first colour is solid inside the inner radius.
    const double inner = innerRadius / outerRadius;
    light.setColorAt(0, withAlpha(m_glow, 0.3 * s));
    light.setColorAt(inner, withAlpha(m_glow, 0.3 * s));
    // The inner stop is at 40 / 500 = 0.08, and the rest is cut into thirds at about 0.387 and
    // 0.693, or 193 and 347 points from the centre.
    light.setColorAt(inner + (1 - inner) / 3, withAlpha(m_glow, 0.18 * s));
    light.setColorAt(inner + 2 * (1 - inner) / 3, withAlpha(m_glow, 0.06 * s));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    return light;
}

void PreviewStageGlow::paintEvent(QPaintEvent *)
{
    if (m_shown <= 0 || strength() <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_shown);
    QPainterPath stage;
    stage.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(stage, gradient());
}
