#pragma once

#include "model/values/Geometry.h"
#include "model/values/Rgb.h"
#include "widgets/WidgetAccessibility.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class QGraphicsDropShadowEffect;
class Scheduler;
class ScheduledTween;

// The reveal pill's drawing: a glowing capsule along a screen edge, tinted with its accent,
// brighter as the pointer nears (the glow), eased to a new length when the pill size changes and
// breathing while the tour emphasises it. Its pill centre and capsule are measured from its
// bottom-left corner, y upward, and flipped where it paints. It reads as a button; a press by an
// assistive tool runs `onAccessibilityPress`. SpringRevealHintPanel places it. Main thread.
class SpringRevealHintView final : public QWidget, public AccessibleActionable
{
    Q_OBJECT

public:
    SpringRevealHintView(Scheduler &scheduler, QWidget *parent = nullptr);
    ~SpringRevealHintView() override;

    std::function<void()> onAccessibilityPress;

    Rgb accent() const { return m_accent; }
    // The glow shadow follows.
    void setAccent(const Rgb &accent);

    double glow() const { return m_glow; }
    double drawnGlow() const { return m_drawnGlow; }
    // The glow in 0...1; drawn, with its shadow, only once it differs from the glow drawn last
    // by more than a hundredth.
    void setGlow(double glow);

    bool isTourEmphasized() const { return m_tourEmphasized; }
    // With `reduceMotion` the emphasis only raises the glow floors; otherwise the pill breathes
    // until the emphasis ends. Asking again for a running emphasis changes nothing.
    void setTourEmphasized(bool on, bool reduceMotion);
    bool isTourPulsing() const;
    // The size factor the tour pulse draws at now; 1 without a pulse.
    double tourPulseScale() const { return m_pulseScale; }

    // What the panel's placement sets; each redraws only when it changed.
    double scale() const { return m_scale; }
    void setScale(double scale);
    bool isHorizontal() const { return m_horizontal; }
    void setHorizontal(bool horizontal);
    std::optional<Point> pillCenter() const { return m_pillCenter; }
    void setPillCenter(Point center);
    double lengthFactor() const { return m_lengthFactor; }
    // The first length is drawn at once; later ones ease there over 0.3 s when `animate`.
    void setLengthFactor(double factor, bool animate);
    std::optional<double> drawnLengthFactor() const { return m_drawnLengthFactor; }
    bool isAnimatingLength() const;

    // The capsule as drawn at rest (without the pulse), y upward from the bottom-left corner.
    Rect capsule() const;
    // The shadow's blur radius and opacity as now applied.
    double shadowRadius() const;
    double shadowOpacity() const;

    bool accessibilityPress() override;

Q_SIGNALS:
    // The capsule's place or size changed.
    void shapeChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyGlowShadow();
    void startPulseBreath();
    Point center() const;

    Scheduler &m_scheduler;
    QGraphicsDropShadowEffect *m_shadow;
    Rgb m_accent;
    double m_glow = 0;
    double m_drawnGlow = 0;
    bool m_tourEmphasized = false;
    double m_scale = 1;
    double m_lengthFactor = 1;
    std::optional<double> m_drawnLengthFactor;
    bool m_horizontal = false;
    std::optional<Point> m_pillCenter;
    double m_pulsePhase = 0;
    double m_pulseScale = 1;
    ScheduledTween *m_lengthTween = nullptr;
    ScheduledTween *m_pulse = nullptr;
};
