#pragma once

#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"
#include "settings/onboarding/OnboardingGlyphSpec.h"

#include <QtCore/QObject>
#include <functional>
#include <optional>

class QColor;
class QPainter;
class QPointF;
class Scheduler;

// A feature card's small glyph: its resting image, and while the card is hovered its numbered
// frames (or the rocking alarm bell) played on the scheduler. It waits a moment after it first
// shows before it plays, stops shortly after the hover ends, and never plays under Reduce
// Motion. Its owner paints it and repaints on `changed`.
class OnboardingFeatureGlyph final : public QObject
{
    Q_OBJECT

public:
    static constexpr double introDelaySeconds = 0.28;
    static constexpr double stopDelaySeconds = 0.07;
    static constexpr double fadeInSeconds = 0.22;
    static constexpr double alarmSizeRatio = 0.82;

    OnboardingFeatureGlyph(Scheduler &scheduler, OnboardingGlyphSpec spec, double size,
                           std::function<bool()> reduceMotion, QObject *parent = nullptr);

    const OnboardingGlyphSpec &spec() const { return m_spec; }
    double size() const { return m_size; }
    std::optional<int> frameIndex() const { return m_frameIndex; }
    // How far the first frame has faded in over the resting image, 0 to 1.
    double startBlend() const;

    void appear();
    void disappear();
    void setHovering(bool hovering);
    // Reduce Motion turned on stops the glyph; turned off, it plays again while hovered.
    void reduceMotionChanged();

    // The alarm bell's tilt in degrees for a frame; upright at rest.
    static double alarmAngle(std::optional<int> frame);
    // The image name a frame is drawn from.
    static QString frameName(const OnboardingGlyphSpec &spec, int frame);

    void paint(QPainter &painter, const QPointF &centre, const QColor &tint) const;

Q_SIGNALS:
    void changed();

private:
    void start();
    void stop();
    void scheduleStep();
    void step();

    Scheduler &m_scheduler;
    OnboardingGlyphSpec m_spec;
    double m_size;
    std::function<bool()> m_reduceMotion;
    bool m_hovering = false;
    bool m_introReady = false;
    std::optional<int> m_frameIndex;
    Clock::Instant m_startedAt{};
    ScheduledWork m_timer;
    ScheduledWork m_pendingStop;
    ScheduledWork m_introWork;
};
