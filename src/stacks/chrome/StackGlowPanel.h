#pragma once

#include "model/values/Geometry.h"
#include "widgets/chips/StackChromePanel.h"

#include <QtGui/QColor>
#include <functional>

class QVariantAnimation;

// The glow drawn around a drop target or a pile: a translucent, click-through tool window that
// strokes the glow frame, or the pile's column rectangles, in the target's colour. Its strength
// (stroke and shadow opacity) eases over 0.22 s; it fades out, and plays one confirmation pulse.
// Everything happens at once under Reduce Motion.
class StackGlowPanel final : public StackChromePanel
{
    Q_OBJECT

public:
    explicit StackGlowPanel(QWidget *parent = nullptr);
    ~StackGlowPanel() override;

    // Where the panel stands (desktop coordinates) and the rectangles it strokes inside it.
    void place(const Rect &glowFrame, const QList<Rect> &columnRects);
    void setColors(const QColor &color, bool isDark);
    // First appearance at full alpha with the strength for armed or not.
    void present(bool armed, bool animated);
    void applyStrength(bool animated, double strokeOpacity, double shadowOpacity);
    void fadeOut(double duration);
    // The confirmation: full strength at once, then `confirmed`, a 0.22 s fade and `ended`.
    void playConfirmPulse(bool reduceMotion, std::function<void()> confirmed,
                          std::function<void()> ended);

    double strokeOpacity() const { return m_strokeOpacity; }
    double shadowOpacity() const { return m_shadowOpacity; }
    const QList<Rect> &columnRects() const { return m_columnRects; }

private:
    QList<Rect> m_columnRects;
    QColor m_color;
    bool m_isDark = false;
    double m_strokeOpacity = 0;
    double m_shadowOpacity = 0;
};
