#pragma once

#include "model/values/Geometry.h"
#include "widgets/chips/StackChromePanel.h"

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <functional>

class QEasingCurve;
class QVariantAnimation;

// The glow drawn around a drop target or a pile: a translucent, click-through tool window that
// strokes the glow frame, or the pile's column rectangles, in the target's colour. Its strength
// (stroke and shadow opacity) eases over 0.22 s; it fades out, and plays one confirmation pulse.
// Everything happens at once under Reduce Motion. Ordering it out, at once or at the end of a
// fade, is its last act: the panel then deletes itself.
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
    // The ease-out of the fades, shared by what fades beside the glow.
    static QEasingCurve fadeCurve();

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
    // First appearance at full alpha with the strength for armed or not.
    void present(bool armed, bool animated);
    void applyStrength(bool animated, double strokeOpacity, double shadowOpacity);
    // How long a drop glow takes to fade when its target is left or its drag ends.
    static constexpr double dropGlowFadeSeconds = 0.16;
    void fadeOut(double duration);
    // The confirmation: full strength at once, then `confirmed`, a 0.22 s fade and `ended`.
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
    void setStrength(double strokeOpacity, double shadowOpacity);
    void setGeometryIfMoved(const Rect &glowFrame);
    // The stroked rectangles in widget coordinates.
    QList<QRectF> strokedRects() const;
    void updateMask();
    // Holds the alpha for a while, then runs `finished`.
    void hold(double seconds, std::function<void()> finished);
    void confirmAndFade(bool reduceMotion, const std::function<void()> &confirmed,
                        std::function<void()> ended);

    QList<Rect> m_columnRects;
    QColor m_color = QColor::fromRgbF(0.5, 0.5, 0.5);
    bool m_isDark = false;
    double m_strokeOpacity = 0;
    double m_shadowOpacity = 0;
    QPointer<QVariantAnimation> m_strengthAnimation;
    QPointer<QVariantAnimation> m_alphaAnimation;
    QPointer<QVariantAnimation> m_frameAnimation;
};
