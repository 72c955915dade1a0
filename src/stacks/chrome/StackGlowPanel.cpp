/*
 * Runs a glow window on three independent animation channels: strength, alpha and frame. Calls
 * that place, slide, show, ease, fade or pulse the glow first go through beginUse, which raises
 * the generation and ends a pending pulse, and then replace the animation on the channel they
 * need. Delayed pulse steps carry the generation they began with and give up once it has moved on.
 * Whatever changes the stroked rectangles, the theme or the visible band also rebuilds the window
 * mask. After orderOut the panel deletes itself, so a plain pointer to it must not be kept.
 */
#include "stacks/chrome/StackGlowPanel.h"

#include "model/chrome/ChromeFrameTolerance.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "stacks/chrome/StackGlowTheme.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QPointF>
#include <QtCore/QVariantAnimation>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double glowSlideSeconds = 0.37;
constexpr double pulseFadeInSeconds = 0.12;
constexpr double pulseHoldSeconds = 0.12;
constexpr double reducedPulseHoldSeconds = 0.45;
constexpr double pulseFadeOutSeconds = 0.22;
// The stroke runs this far outside the target, so the note's own edge stays visible.
constexpr double glowStrokeGap = 3;
constexpr double glowStrokeWidth = 2.5;
constexpr double glowCornerRadius = 25;

// Sets the number of shadow rings in paintEvent and the reach of the mask in updateMask, which
// have to agree.
double glowShadowRadius(bool isDark)
{
    return isDark ? 7 : 9;
}

} // namespace

StackGlowPanel::Strength StackGlowPanel::strength(bool armed, bool isDark)
{
    if (armed)
        return isDark ? Strength{0.95, 0.55} : Strength{0.98, 0.7};
    return isDark ? Strength{0.35, 0.18} : Strength{0.5, 0.3};
}

StackGlowPanel::StackGlowPanel(QWidget *parent)
    : StackChromePanel(parent), reduceMotion(&AccessibilitySettings::reduceMotion),
      m_color(StackGlowTheme::defaultColor()),
      m_glowColor(StackGlowTheme{m_isDark}.glowColor(m_color))
{
    setObjectName(QStringLiteral("stack-glow-panel"));
    setIgnoresMouseEvents(true);
}

StackGlowPanel::~StackGlowPanel() = default;

void StackGlowPanel::place(const Rect &glowFrame, const QList<Rect> &columnRects)
{
    // Refused before beginUse, so an unusable frame does not end a running pulse either.
    if (!isFinite(glowFrame))
        return;
    beginUse();
    stop(Channel::frame);
    m_columnRects.clear();
    if (columnRects.size() >= 2) {
        // Kept relative to the frame, so the columns travel with the panel when it slides: a
        // column at x 120 in a frame at x 100 is stored at x 20.
        for (const Rect &column : columnRects)
            m_columnRects.append(column.offsetBy(-glowFrame.x(), -glowFrame.y()));
    }
    setGeometryIfMoved(glowFrame);
    // Needed even though resizeEvent does the same: the columns can change while the size stays
    // equal, and then no resize event comes.
    updateMask();
    update();
}

void StackGlowPanel::slideTo(const Rect &glowFrame, bool animated)
{
    if (!isFinite(glowFrame))
        return;
    beginUse();
    if (!animated) {
        stop(Channel::frame);
        setGeometryIfMoved(glowFrame);
        return;
    }
    // Read from where the panel stands now, so a slide that replaces a running one goes on from
    // there without a jump.
    const QRectF from = ScreenSpace::toQt(frame());
    const QRectF to = ScreenSpace::toQt(glowFrame);
    animate(Channel::frame, from, to, glowSlideSeconds, slideCurve(),
            [this](const QVariant &value) {
                setGeometryIfMoved(ScreenSpace::fromQt(value.toRectF()));
            },
            {});
}

void StackGlowPanel::setColors(const QColor &color, bool isDark)
{
    if (color == m_color && isDark == m_isDark)
        return;
    m_color = color;
    m_isDark = isDark;
    m_glowColor = StackGlowTheme{isDark}.glowColor(color);
    // The mask depends on the theme too, since the shadow radius is 7 in dark and 9 in light.
    updateMask();
    update();
}

void StackGlowPanel::setVisibleTopBand(std::optional<double> band)
{
    if (!assignIfChanged(m_visibleTopBand, band))
        return;
    updateMask();
    update();
}

void StackGlowPanel::present(bool armed, bool animated)
{
    beginUse();
    stop(Channel::alpha);
    // Restores full alpha after a fade that was stopped midway.
    setWindowOpacity(1);
    if (!isVisible())
        show();
    const Strength target = strength(armed, m_isDark);
    if (!animated) {
        applyStrength(false, target.stroke, target.shadow);
        return;
    }
    // It comes up from nothing, easing out.
    setStrength(0, 0);
    easeStrength(target, easeOutCurve());
}

void StackGlowPanel::applyStrength(bool animated, double strokeOpacity, double shadowOpacity)
{
    beginUse();
    if (!animated) {
        stop(Channel::strength);
        setStrength(strokeOpacity, shadowOpacity);
        return;
    }
    easeStrength({strokeOpacity, shadowOpacity}, easeInEaseOutCurve());
}

void StackGlowPanel::easeStrength(const Strength &target, const QEasingCurve &curve)
{
    // Both opacities travel as one point, stroke in x and shadow in y, so one animation keeps them
    // in step. Starting from the current values lets a new target take over midway.
    animate(Channel::strength, QPointF(m_strokeOpacity, m_shadowOpacity),
            QPointF(target.stroke, target.shadow), strengthSeconds, curve,
            [this](const QVariant &value) {
                const QPointF strength = value.toPointF();
                setStrength(strength.x(), strength.y());
            },
            {});
}

void StackGlowPanel::fadeOut(double duration)
{
    beginUse();
    // A hidden panel, a duration of zero or less, and Reduce Motion all skip the fade and go
    // straight to the end. An unset reduceMotion counts as off.
    if (!isVisible() || duration <= 0 || (reduceMotion && reduceMotion())) {
        orderOut();
        return;
    }
    // The panel is ordered out only if this fade runs to its end; a call that stops the alpha
    // channel, such as present, keeps the panel.
    animate(Channel::alpha, windowOpacity(), 0.0, duration, easeInCurve(),
            [this](const QVariant &value) { setWindowOpacity(value.toDouble()); },
            [this] { orderOut(); });
}

void StackGlowPanel::playConfirmPulse(bool reduceMotion, std::function<void()> confirmed,
                                      std::function<void()> ended)
{
    // Must come before the new `ended` is stored, or it would run that one instead of the older
    // pulse's. The generation is read after it for the same reason: read earlier, this pulse would
    // be void from the start.
    beginUse();
    const quint64 generation = m_generation;
    m_pulseEnded = std::move(ended);
    stop(Channel::strength);
    const Strength full = strength(true, m_isDark);
    setStrength(full.stroke, full.shadow);
    auto fade = [this, generation, reduceMotion, confirmed = std::move(confirmed)] {
        if (isCurrent(generation))
            confirmAndFade(generation, reduceMotion, confirmed);
    };
    const double holdSeconds = reduceMotion ? reducedPulseHoldSeconds : pulseHoldSeconds;
    // A panel more than half opaque skips the fade-in and is held at the alpha it has; one at 0.3
    // starts again from 0, or from 1 under Reduce Motion.
    const bool showing = isVisible() && windowOpacity() > 0.5;
    stop(Channel::alpha);
    if (showing) {
        hold(holdSeconds, std::move(fade));
        return;
    }
    // Set before show(), so the panel does not flash at full alpha ahead of its fade-in.
    setWindowOpacity(reduceMotion ? 1 : 0);
    if (!isVisible())
        show();
    if (reduceMotion) {
        hold(holdSeconds, std::move(fade));
        return;
    }
    animate(Channel::alpha, 0.0, 1.0, pulseFadeInSeconds, easeOutCurve(),
            [this](const QVariant &value) { setWindowOpacity(value.toDouble()); },
            [this, generation, holdSeconds, fade = std::move(fade)]() mutable {
                // A new use during the fade-in has raised the generation, and then the hold must
                // not start.
                if (isCurrent(generation))
                    hold(holdSeconds, std::move(fade));
            });
}

void StackGlowPanel::beginUse()
{
    // Raised first, so the older pulse's steps are already void when its end runs below.
    ++m_generation;
    // Without a pending pulse the alpha channel is left alone; a caller that needs it stops it
    // itself.
    if (!m_pulseEnded)
        return;
    // The old pulse's fade-in or fade-out stops short; the panel is in use at full alpha.
    stop(Channel::alpha);
    if (isVisible())
        setWindowOpacity(1);
    // The member is emptied before the call, so if the callback uses the panel again, the nested
    // beginUse finds nothing to run. This is what keeps each end to a single run.
    std::exchange(m_pulseEnded, {})();
}

void StackGlowPanel::orderOut()
{
    // The pending end runs before the channels stop, so an animation its callback starts is
    // stopped as well.
    beginUse();
    stop(Channel::strength);
    stop(Channel::alpha);
    stop(Channel::frame);
    hide();
    // Deferred, because this can run inside a signal from an animation that the panel owns.
    deleteLater();
}

Rect StackGlowPanel::frame() const
{
    return ScreenSpace::fromQt(QRectF(geometry()));
}

void StackGlowPanel::hold(double seconds, std::function<void()> finished)
{
    // An animation from a value to itself serves as the timer. As it occupies the alpha channel,
    // whatever stops or replaces that channel also cancels the wait.
    const double alpha = windowOpacity();
    animate(Channel::alpha, alpha, alpha, seconds, QEasingCurve(QEasingCurve::Linear), {},
            std::move(finished));
}

void StackGlowPanel::confirmAndFade(quint64 generation, bool reduceMotion,
                                    const std::function<void()> &confirmed)
{
    const QPointer<StackGlowPanel> self(this);
    if (confirmed)
        confirmed();
    // What `confirmed` did may have taken the panel, or put it to another use.
    if (!self || !isCurrent(generation))
        return;
    if (reduceMotion) {
        endPulse();
        return;
    }
    animate(Channel::alpha, windowOpacity(), 0.0, pulseFadeOutSeconds, easeInCurve(),
            [this](const QVariant &value) { setWindowOpacity(value.toDouble()); },
            [this, generation] {
                if (isCurrent(generation))
                    endPulse();
            });
}

void StackGlowPanel::endPulse()
{
    const QPointer<StackGlowPanel> self(this);
    // Noted before the callback to detect reuse: if the generation is 7 and `ended` calls present,
    // it rises past 7 and the panel is not ordered out.
    const quint64 generation = m_generation;
    if (std::function<void()> ended = std::exchange(m_pulseEnded, {}))
        ended();
    // An end that put the panel to a new use keeps it.
    if (self && isCurrent(generation))
        orderOut();
}

QVariantAnimation *StackGlowPanel::animate(Channel channel, const QVariant &from,
                                           const QVariant &to, double seconds,
                                           const QEasingCurve &curve,
                                           std::function<void(const QVariant &)> apply,
                                           std::function<void()> finished)
{
    stop(channel);
    auto *animation = new QVariantAnimation(this);
    animation->setStartValue(from);
    animation->setEndValue(to);
    // Rounded to whole milliseconds and never below one: 0.22 s gives 220, and 0.0002 s gives 1
    // instead of 0.
    animation->setDuration(std::max(1, int(std::lround(seconds * 1000))));
    animation->setEasingCurve(curve);
    if (apply)
        connect(animation, &QVariantAnimation::valueChanged, this, std::move(apply));
    if (finished)
        connect(animation, &QAbstractAnimation::finished, this, std::move(finished));
    // Recorded before start(), so a callback that runs during the start can already stop the
    // animation through its channel.
    switch (channel) {
    case Channel::strength: m_strengthAnimation = animation; break;
    case Channel::alpha: m_alphaAnimation = animation; break;
    case Channel::frame: m_frameAnimation = animation; break;
    }
    // The animation deletes itself once stopped, and the guarded pointer then reads null.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

void StackGlowPanel::stop(Channel channel)
{
    QPointer<QVariantAnimation> &running = channel == Channel::strength ? m_strengthAnimation
                                           : channel == Channel::alpha  ? m_alphaAnimation
                                                                        : m_frameAnimation;
    // Stopping is not finishing: what was to follow the animation does not run.
    if (QVariantAnimation *animation = std::exchange(running, nullptr))
        animation->stop();
}

void StackGlowPanel::setStrength(double strokeOpacity, double shadowOpacity)
{
    m_strokeOpacity = std::clamp(strokeOpacity, 0.0, 1.0);
    m_shadowOpacity = std::clamp(shadowOpacity, 0.0, 1.0);
    update();
}

void StackGlowPanel::setGeometryIfMoved(const Rect &glowFrame)
{
    // Moves within the tolerance are skipped, so repeated calls with the same frame leave the
    // window alone.
    if (isFinite(glowFrame) && rectsDifferBeyondTolerance(frame(), glowFrame))
        setGeometry(ScreenSpace::toQt(glowFrame).toRect());
}

QRectF StackGlowPanel::visibleBand() const
{
    if (!m_visibleTopBand)
        return rect();
    // A band of 40 shows the top 53, the margin of 13 included. A negative band counts as 0 and
    // leaves only the margin.
    return QRectF(0, 0, width(), std::max(*m_visibleTopBand, 0.0) + glowMargin);
}

QList<QRectF> StackGlowPanel::strokedRects() const
{
    QList<QRectF> rects;
    // A 226 by 126 panel without columns gives the target, 200 by 100 at (13, 13), which the gap
    // below grows to 206 by 106 at (10, 10). With columns, one reaching from y 20 to 60 in a panel
    // 100 high is drawn from 40 to 80.
    if (m_columnRects.isEmpty()) {
        rects.append(QRectF(rect()).adjusted(glowMargin, glowMargin, -glowMargin, -glowMargin));
    } else {
        // The columns are kept with the origin at the bottom-left corner; widgets draw from
        // the top-left.
        for (const Rect &column : m_columnRects)
            rects.append(QRectF(column.x(), height() - column.maxY(), column.width(),
                                column.height()));
    }
    for (QRectF &r : rects)
        r.adjust(-glowStrokeGap, -glowStrokeGap, glowStrokeGap, glowStrokeGap);
    return rects;
}

void StackGlowPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(visibleBand());
    const QList<QRectF> rects = strokedRects();
    // The shadow: rings that widen and thin out to the radius, no offset.
    const double radius = glowShadowRadius(m_isDark);
    // Goes from the widest ring inwards. In dark, ring 7 has a pen 16.5 wide and ring 1 one of
    // 4.5; they overlap, so the shade builds up towards the stroke.
    for (int ring = int(radius); ring >= 1; --ring) {
        QColor shade = m_glowColor;
        // In dark, with a radius of 7, ring 1 gets 0.25 of the shadow opacity and ring 7 about
        // 0.036. Dividing by radius + 1 keeps the outermost ring above zero.
        shade.setAlphaF(float(m_shadowOpacity * (1 - ring / (radius + 1)) / radius * 2));
        painter.setPen(QPen(shade, glowStrokeWidth + 2.0 * ring));
        for (const QRectF &r : rects)
            painter.drawRoundedRect(r, glowCornerRadius, glowCornerRadius);
    }
    // Drawn last, so the stroke lies on top of the shadow rings.
    QColor stroke = m_glowColor;
    stroke.setAlphaF(float(m_strokeOpacity));
    painter.setPen(QPen(stroke, glowStrokeWidth));
    for (const QRectF &r : rects)
        painter.drawRoundedRect(r, glowCornerRadius, glowCornerRadius);
}

void StackGlowPanel::resizeEvent(QResizeEvent *event)
{
    StackChromePanel::resizeEvent(event);
    // The stroked rectangles follow from the panel's size, so the old mask no longer fits.
    updateMask();
}

// Without a compositor clear pixels show black: the panel keeps to the rings it draws.
void StackGlowPanel::updateMask()
{
    // Half the stroke plus the shadow, rounded up: 1.25 + 7 gives 9 in dark, and 1.25 + 9 gives 11
    // in light. Inwards only half the stroke is kept, rounded up to 2.
    const int reach = int(std::ceil(glowStrokeWidth / 2 + glowShadowRadius(m_isDark)));
    const int inner = int(std::ceil(glowStrokeWidth / 2));
    QRegion rings;
    for (const QRectF &r : strokedRects()) {
        const QRect box = r.toAlignedRect();
        // Cutting out the inner box leaves a hollow frame, so the middle of each rectangle is not
        // part of the window shape and the shadow's inner half is not seen there. Where columns
        // lie close together, one's ring may still cover part of another's hollow.
        rings += QRegion(box.adjusted(-reach, -reach, reach, reach))
                     .subtracted(QRegion(box.adjusted(inner, inner, -inner, -inner)));
    }
    // Cut to the band as well, so the part that paintEvent clips away does not remain in the
    // window shape.
    keepToShape(rings.intersected(visibleBand().toAlignedRect()));
}
