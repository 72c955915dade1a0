/*
 * Draws the reveal pill and carries it between its states. Setters store a value, request a
 * repaint and, where the resting capsule moves or changes size, emit shapeChanged so that the
 * owner can follow. Two tweens, created on first use, drive the drawn length and the tour's
 * breathing. The glow around the pill is a graphics effect rather than part of the painting, so
 * applyGlowShadow has to run whenever accent, glow, emphasis or scale changes.
 */
#include "widgets/spring/SpringRevealHintView.h"

#include "model/bubbles/SpringPillGeometry.h"
#include "model/values/AssignIfChanged.h"
#include "widgets/ScheduledTween.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QGraphicsDropShadowEffect>

namespace {

// The system's grey until the owner tints the pill.
const Rgb initialAccent = Rgb::fromBytes(142, 142, 147);

QColor withAlpha(const Rgb &color, double alpha)
{
    return color.withAlpha(alpha).toQColor();
}

} // namespace

SpringRevealHintView::SpringRevealHintView(Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_scheduler(scheduler), m_shadow(new QGraphicsDropShadowEffect(this)),
      m_accent(initialAccent)
{
    // Qt does not fill the background first, so the area around the capsule stays clear.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    WidgetAccessibility::install();
    // Without an offset the shadow spreads evenly to all sides and reads as a glow.
    m_shadow->setOffset(0, 0);
    setGraphicsEffect(m_shadow);
    applyGlowShadow();
}

SpringRevealHintView::~SpringRevealHintView() = default;

void SpringRevealHintView::setAccent(const Rgb &accent)
{
    m_accent = accent;
    applyGlowShadow();
    update();
}

void SpringRevealHintView::setGlow(double glow)
{
    // Stored even when the redraw is skipped, so a repaint for another reason uses the newest
    // value. Small steps still add up, since the comparison is with the last drawn glow: after
    // 0.50, a move to 0.505 is skipped, but 0.512 is drawn.
    m_glow = glow;
    if (!SpringPillGeometry::glowNeedsRedraw(glow, m_drawnGlow))
        return;
    m_drawnGlow = glow;
    update();
    applyGlowShadow();
}

void SpringRevealHintView::setTourEmphasized(bool on, bool reduceMotion)
{
    // An emphasis that is on but not breathing passes through, so a call without reduced motion
    // can still start the pulse.
    if (on == m_tourEmphasized && (!on || isTourPulsing()))
        return;
    m_tourEmphasized = on;
    if (m_pulse)
        m_pulse->stop();
    // A breath cut short would otherwise leave the pill at the size it had just reached.
    m_pulseScale = 1;
    applyGlowShadow();
    update();
    if (on && !reduceMotion)
        startPulseBreath();
}

bool SpringRevealHintView::isTourPulsing() const
{
    return m_pulse && m_pulse->isRunning();
}

// One breath after another, for as long as the emphasis lasts.
void SpringRevealHintView::startPulseBreath()
{
    if (!m_pulse)
        m_pulse = new ScheduledTween(
            m_scheduler,
            [this](double phase) {
                // No shapeChanged here: capsule() leaves the pulse out, and the panel's mask
                // already has room for its peak.
                m_pulseScale = SpringPillGeometry::tourPulseScale(phase);
                update();
            },
            this);
    // The phase runs evenly from 0 to 1 and tourPulseScale gives the breath its shape. The end of
    // one breath starts the next on the same tween, unless the emphasis has gone.
    m_pulse->start(0, 1, SpringPillGeometry::tourPulseSeconds, QEasingCurve::Linear, [this] {
        if (m_tourEmphasized)
            startPulseBreath();
    });
}

void SpringRevealHintView::setScale(double scale)
{
    if (!assignIfChanged(m_scale, scale))
        return;
    // The shadow is computed from the scale, unlike orientation and centre, whose setters leave it
    // alone.
    applyGlowShadow();
    update();
    Q_EMIT shapeChanged();
}

void SpringRevealHintView::setHorizontal(bool horizontal)
{
    if (!assignIfChanged(m_horizontal, horizontal))
        return;
    update();
    Q_EMIT shapeChanged();
}

void SpringRevealHintView::setPillCenter(Point center)
{
    if (!assignIfChanged(m_pillCenter, center))
        return;
    update();
    Q_EMIT shapeChanged();
}

void SpringRevealHintView::setLengthFactor(double factor, bool animate)
{
    // Placing the pill again with the same target lets a running easing go on undisturbed. The
    // second test lets the very first length through even when it equals the default of 1, so that
    // it is recorded as drawn.
    if (factor == m_lengthFactor && m_drawnLengthFactor)
        return;
    m_lengthFactor = factor;
    if (m_lengthTween)
        m_lengthTween->stop();
    if (m_drawnLengthFactor && animate) {
        if (!m_lengthTween)
            m_lengthTween = new ScheduledTween(
                m_scheduler,
                [this](double value) {
                    m_drawnLengthFactor = value;
                    update();
                    Q_EMIT shapeChanged();
                },
                this);
        // Starts from the length on screen, not the former target. If an easing from 1 to 2 is
        // interrupted at 1.5 by a new target of 1, the pill goes from 1.5 back to 1 without a
        // jump.
        m_lengthTween->start(*m_drawnLengthFactor, factor, SpringPillGeometry::lengthChangeSeconds,
                             QEasingCurve::OutCubic);
        return;
    }
    m_drawnLengthFactor = factor;
    update();
    Q_EMIT shapeChanged();
}

bool SpringRevealHintView::isAnimatingLength() const
{
    return m_lengthTween && m_lengthTween->isRunning();
}

Point SpringRevealHintView::center() const
{
    // Until a centre has been set, the pill sits in the middle of the widget.
    return m_pillCenter.value_or(Point{width() / 2.0, height() / 2.0});
}

Rect SpringRevealHintView::capsule() const
{
    return SpringPillGeometry::capsule(center(), m_horizontal, m_scale,
                                       m_drawnLengthFactor.value_or(m_lengthFactor),
                                       m_lengthFactor);
}

double SpringRevealHintView::shadowRadius() const
{
    // Undoes the doubling in applyGlowShadow: a radius of 6 is applied as a blur of 12 and read
    // back as 6.
    return m_shadow->blurRadius() / 2;
}

double SpringRevealHintView::shadowOpacity() const
{
    return m_shadow->color().alphaF();
}

// A layer's shadow radius is about half of Qt's blur radius for the same softness.
void SpringRevealHintView::applyGlowShadow()
{
    const auto shadow = SpringPillGeometry::glowShadow(m_glow, m_tourEmphasized, m_scale);
    m_shadow->setBlurRadius(2 * shadow.radius);
    m_shadow->setColor(withAlpha(m_accent, shadow.opacity));
}

bool SpringRevealHintView::accessibilityPress()
{
    // False tells the caller that no action was attached and nothing ran.
    if (!onAccessibilityPress)
        return false;
    onAccessibilityPress();
    return true;
}

void SpringRevealHintView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pill is measured y upward from the bottom-left corner.
    const Rect pill = capsule();
    // Qt measures y downward, so the pill's upper edge becomes the top: in a widget 100 high, a
    // pill from y 20 to 60 is painted from 40 to 80.
    const QRectF shape(pill.minX(), height() - pill.maxY(), pill.width(), pill.height());
    if (m_pulseScale != 1) {
        const Point c = center();
        const QPointF pivot(c.x, height() - c.y);
        // Moving the origin to the centre before scaling, and back afterwards, keeps the centre
        // still while the pill grows around it. The strokes scale along with it.
        painter.translate(pivot);
        painter.scale(m_pulseScale, m_pulseScale);
        painter.translate(-pivot);
    }
    const double radius = SpringPillGeometry::capsuleRadius(pill);
    QPainterPath path;
    path.addRoundedRect(shape, radius, radius);
    const auto alphas = SpringPillGeometry::paintAlphas(m_glow, m_tourEmphasized);
    const auto widths = SpringPillGeometry::strokeWidths(m_scale);
    // Fill and strokes share one outline, so their order matters: each later stroke covers the
    // earlier ones where they overlap, with the accent on top.
    painter.fillPath(path, withAlpha(m_accent, alphas.fill));
    painter.strokePath(path, QPen(withAlpha({0, 0, 0, 1}, alphas.blackStroke), widths.black));
    painter.strokePath(path, QPen(withAlpha({1, 1, 1, 1}, alphas.whiteStroke), widths.white));
    painter.strokePath(path, QPen(withAlpha(m_accent, alphas.accentStroke), widths.accent));
}
