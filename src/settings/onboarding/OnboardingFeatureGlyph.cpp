/*
 * Plays a small hover animation as a chain of single timer steps and paints the current frame.
 * `m_frameIndex` says whether it plays: it is empty at rest, and `start()`, `step()` and `stop()`
 * change it and emit `changed`. `appear()` has to come first, as a hover starts nothing until its
 * delay has passed. A hover that began during the delay takes effect at its end.
 */
#include "settings/onboarding/OnboardingFeatureGlyph.h"

#include "model/values/AssignIfChanged.h"
#include "platform/time/Scheduler.h"
#include "widgets/glyphs/SvgDrawing.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtCore/QHash>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

constexpr std::array<double, 23> alarmAngles{0, -1, -2.6, -4.1, -4.8, -4, -2.2, 0.4,
                                             2.8, 4.1, 3.4, 1.5, -0.8, -2, -1.3, -0.4,
                                             0, 0, 0, 0, 0, 0, 0};
constexpr double alarmLift = 0.35;

// Each image is parsed once; a name without one draws nothing.
SvgDrawing *artwork(const QString &name)
{
    static QHash<QString, std::shared_ptr<SvgDrawing>> cache;
    auto found = cache.find(name);
    if (found == cache.end()) {
        auto renderer = std::make_shared<SvgDrawing>(
            SvgDrawing::fromFile(u":/welcome/"_qs + name + u".svg"_qs));
        // A failed load is stored as null, so a missing image is not looked for again on each
        // paint.
        found = cache.insert(name, renderer->isValid() ? renderer : nullptr);
    }
    return found->get();
}

// The image as a single-colour template filled with the tint.
void drawTinted(QPainter &painter, const QString &name, const QRectF &box, const QColor &tint,
                double opacity)
{
    SvgDrawing *renderer = artwork(name);
    if (!renderer || opacity <= 0)
        return;
    // Renders at the resolution of the target: a box 16 wide at a device ratio of 1.5 gives 24
    // pixels. The width serves for both sides, so the box has to be square.
    const double scale = painter.worldTransform().m11() * painter.device()->devicePixelRatioF();
    const int pixels = std::max(1, int(std::ceil(box.width() * scale)));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter art(&image);
        art.setRenderHint(QPainter::Antialiasing);
        renderer->render(&art, QRectF(0, 0, pixels, pixels));
        // Keeps the drawing's alpha and replaces its colours with the tint.
        art.setCompositionMode(QPainter::CompositionMode_SourceIn);
        art.fillRect(image.rect(), tint);
    }
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(box, image);
    painter.restore();
}

} // namespace

OnboardingFeatureGlyph::OnboardingFeatureGlyph(Scheduler &scheduler, OnboardingGlyphSpec spec,
                                               double size, std::function<bool()> reduceMotion,
                                               QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_spec(std::move(spec))
    , m_size(size)
    , m_reduceMotion(std::move(reduceMotion))
{
}

// Eases out, fast at first: halfway through the 0.22 seconds, t is 0.5 and the blend already 0.75.
// The start time is set only in `start()`, so a looping glyph does not fade again on each round.
double OnboardingFeatureGlyph::startBlend() const
{
    if (!m_frameIndex)
        return 0;
    if (!m_spec.fadeInStart)
        return 1;
    const double elapsed =
        std::chrono::duration<double>(m_scheduler.clock().monotonicNow() - m_startedAt).count();
    const double t = std::clamp(elapsed / fadeInSeconds, 0.0, 1.0);
    return 1 - (1 - t) * (1 - t);
}

// Calls made while the delay runs or after it has passed do nothing. The ready state outlives
// `disappear()`, so a glyph shown again can play at once.
void OnboardingFeatureGlyph::appear()
{
    if (m_introReady || m_introWork.isPending())
        return;
    const auto ready = [this] {
        m_introReady = true;
        if (m_hovering)
            start();
    };
    // Ready without a delay, so that `reduceMotionChanged()` can start the glyph later if it is
    // hovered.
    if (m_reduceMotion()) {
        m_introReady = true;
        return;
    }
    m_introWork = m_scheduler.schedule(Clock::seconds(introDelaySeconds), this, ready);
}

void OnboardingFeatureGlyph::disappear()
{
    m_introWork.cancel();
    m_pendingStop.cancel();
    stop();
}

// Stopping waits 0.07 seconds. A pointer that comes back within that time cancels the stop, and
// the animation goes on from its current frame.
void OnboardingFeatureGlyph::setHovering(bool hovering)
{
    if (!assignIfChanged(m_hovering, hovering))
        return;
    if (hovering) {
        m_pendingStop.cancel();
        if (!m_reduceMotion() && m_introReady && !m_frameIndex)
            start();
        return;
    }
    m_pendingStop = m_scheduler.schedule(Clock::seconds(stopDelaySeconds), this, [this] {
        if (!m_hovering)
            stop();
    });
}

void OnboardingFeatureGlyph::reduceMotionChanged()
{
    if (m_reduceMotion())
        stop();
    else if (m_hovering && m_introReady && !m_frameIndex)
        start();
}

void OnboardingFeatureGlyph::start()
{
    // Must be set before `scheduleStep()`, which reads the index without checking it.
    m_frameIndex = 0;
    m_startedAt = m_scheduler.clock().monotonicNow();
    scheduleStep();
    Q_EMIT changed();
}

// Emits only if a frame was up, so stopping a resting glyph causes no repaint.
void OnboardingFeatureGlyph::stop()
{
    m_timer.cancel();
    if (!m_frameIndex)
        return;
    m_frameIndex.reset();
    Q_EMIT changed();
}

void OnboardingFeatureGlyph::scheduleStep()
{
    // The wait belongs to the frame now showing: with `slowTailFrom` at 5, frame 5 and those after
    // it stay up for `tailInterval`.
    const bool tail = m_spec.slowTailFrom && *m_frameIndex >= *m_spec.slowTailFrom;
    m_timer = m_scheduler.schedule(Clock::seconds(tail ? m_spec.tailInterval : m_spec.interval),
                                   this, [this] { step(); });
}

void OnboardingFeatureGlyph::step()
{
    if (!m_frameIndex)
        return;
    if (*m_frameIndex + 1 >= m_spec.frameCount) {
        // The index stays on the last frame with no timer running, so only `stop()` brings back
        // the resting image.
        if (!m_spec.loops)
            return; // holds the last frame
        m_frameIndex = 0;
    } else {
        ++*m_frameIndex;
    }
    scheduleStep();
    Q_EMIT changed();
}

double OnboardingFeatureGlyph::alarmAngle(std::optional<int> frame)
{
    if (!frame)
        return 0;
    // Negative frames are raised to 0 before the cast, which would otherwise turn them into huge
    // values and pick the last angle. A frame past the end, such as 40, uses the last entry, 22.
    return alarmAngles[std::clamp<size_t>(size_t(std::max(0, *frame)), 0, alarmAngles.size() - 1)];
}

QString OnboardingFeatureGlyph::frameName(const OnboardingGlyphSpec &spec, int frame)
{
    // Pads to two digits: prefix "bell" and frame 3 give "bell-03".
    return spec.framePrefix + QLatin1Char('-') + QString::number(frame).rightJustified(2, u'0');
}

void OnboardingFeatureGlyph::paint(QPainter &painter, const QPointF &centre,
                                   const QColor &tint) const
{
    const QRectF box(centre.x() - m_size / 2, centre.y() - m_size / 2, m_size, m_size);
    if (m_spec.motion == OnboardingGlyphSpec::Motion::AlarmRing) {
        const double side = m_size * alarmSizeRatio;
        const bool lifted = m_frameIndex && *m_frameIndex >= 2 && *m_frameIndex <= 15;
        painter.save();
        // Puts the origin at the middle of the box's bottom edge, so the symbol rocks about that
        // point. It is drawn half the glyph's size above, which centres it on `centre` when
        // upright and not lifted.
        painter.translate(box.center().x(), box.bottom() - (lifted ? alarmLift : 0));
        painter.rotate(alarmAngle(m_frameIndex));
        SymbolRegistry::draw(painter, u"alarm", QRectF(-side / 2, -m_size / 2 - side / 2, side, side),
                             tint);
        painter.restore();
        return;
    }
    // The two opacities add up to 1. At rest the blend is 0, and only the resting image is drawn.
    const double blend = startBlend();
    drawTinted(painter, m_spec.resting, box, tint, 1 - blend);
    if (m_frameIndex)
        drawTinted(painter, frameName(m_spec, *m_frameIndex), box, tint, blend);
}
