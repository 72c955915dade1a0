#pragma once

#include "model/values/Geometry.h"
#include "widgets/chips/StackChromePanel.h"

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <functional>
#include <optional>

class QEasingCurve;
class QVariantAnimation;

// The glow drawn around a drop target or a pile: a translucent, click-through tool window that
// strokes the glow frame, or the pile's column rectangles, in the target's colour as the theme
// makes it glow (StackGlowTheme). Its strength (stroke and shadow opacity) eases over 0.22 s; it
// fades out, and plays one confirmation pulse. Everything happens at once under Reduce Motion.
// Each use of the panel (placing, strength, fades, a pulse) starts a new generation: the waits
// and the fade of an older pulse are void then, and its `ended` runs at once, so every pulse
// ends exactly once. Ordering it out, at once or at the end of a fade, is its last act: the
// panel then deletes itself.
class StackGlowPanel final : public StackChromePanel
{
    Q_OBJECT

public:
    // The glow frame is the target's frame grown by this on every side.
    static constexpr double glowMargin = 13;
    static constexpr double strengthSeconds = 0.22;

    struct Strength
    {
        double stroke = 0;
        double shadow = 0;
        bool operator==(const Strength &) const = default;
    };
    // Faint while the dragged note is over the target or resting on it, strong once armed.
    static Strength strength(bool armed, bool isDark);

    explicit StackGlowPanel(QWidget *parent = nullptr);
    ~StackGlowPanel() override;

    // Read by the fades that take no flag of their own.
    std::function<bool()> reduceMotion;

    // Where the panel stands (desktop coordinates) and the rectangles it strokes inside it,
    // given in desktop coordinates; fewer than two stroke the whole frame.
    void place(const Rect &glowFrame, const QList<Rect> &columnRects);
    // Moves the panel to the frame over 0.37 s, or at once; the columns stay.
    void slideTo(const Rect &glowFrame, bool animated);
    void setColors(const QColor &color, bool isDark);
    // Only this many points from the top, and the margin above them, show; none shows all.
    void setVisibleTopBand(std::optional<double> band);
    // First appearance at full alpha with the strength for armed or not.
    void present(bool armed, bool animated);
    void applyStrength(bool animated, double strokeOpacity, double shadowOpacity);
    // How long a drop glow takes to fade when its target is left or its drag ends.
    static constexpr double dropGlowFadeSeconds = 0.16;
    void fadeOut(double duration);
    // The confirmation: full strength at once; shown over 0.12 s unless it already shows,
    // held 0.12 s; then `confirmed`, a 0.22 s fade and `ended`. Under Reduce Motion it shows
    // at once, holds 0.45 s and goes without a fade.
    void playConfirmPulse(bool reduceMotion, std::function<void()> confirmed,
                          std::function<void()> ended);
    // Off the screen at once, for good.
    void orderOut();

    Rect frame() const;
    double strokeOpacity() const { return m_strokeOpacity; }
    double shadowOpacity() const { return m_shadowOpacity; }
    // In the panel's own coordinates (origin at its bottom-left corner, y upward).
    const QList<Rect> &columnRects() const { return m_columnRects; }
    const QColor &color() const { return m_color; }
    // What is painted: the colour as the theme makes it glow.
    const QColor &glowColor() const { return m_glowColor; }
    bool isDark() const { return m_isDark; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Channel { strength, alpha, frame };
    // One running animation per channel; a new one replaces it.
    QVariantAnimation *animate(Channel channel, const QVariant &from, const QVariant &to,
                               double seconds, const QEasingCurve &curve,
                               std::function<void(const QVariant &)> apply,
                               std::function<void()> finished);
    void stop(Channel channel);
    // A new use: the running pulse's steps are void from here on, and its end runs now.
    void beginUse();
    bool isCurrent(quint64 generation) const { return generation == m_generation; }
    void easeStrength(const Strength &target, const QEasingCurve &curve);
    void setStrength(double strokeOpacity, double shadowOpacity);
    void setGeometryIfMoved(const Rect &glowFrame);
    // The stroked rectangles in widget coordinates.
    QList<QRectF> strokedRects() const;
    void updateMask();
    // Holds the alpha for a while, then runs `finished`.
    void hold(double seconds, std::function<void()> finished);
    void confirmAndFade(quint64 generation, bool reduceMotion,
                        const std::function<void()> &confirmed);
    void endPulse();
    // The part of the panel that shows, in widget coordinates.
    QRectF visibleBand() const;

    QList<Rect> m_columnRects;
    QColor m_color;
    QColor m_glowColor;
    bool m_isDark = true;
    std::optional<double> m_visibleTopBand;
    quint64 m_generation = 0;
    // The end of the pulse under way, run once.
    std::function<void()> m_pulseEnded;
    double m_strokeOpacity = 0;
    double m_shadowOpacity = 0;
    QPointer<QVariantAnimation> m_strengthAnimation;
    QPointer<QVariantAnimation> m_alphaAnimation;
    QPointer<QVariantAnimation> m_frameAnimation;
};
