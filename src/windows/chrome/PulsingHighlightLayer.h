#pragma once

#include "model/values/Rgb.h"

#include <QtWidgets/QWidget>

class QSequentialAnimationGroup;

// A rounded bar whose opacity breathes between two values for as long as it exists. Under
// Reduce Motion it rests at the midpoint instead. It never takes clicks.
class PulsingHighlightLayer : public QWidget
{
    Q_OBJECT

public:
    struct Style
    {
        double cornerRadius = 0;
        double minOpacity = 0;
        double maxOpacity = 1;
        double periodSeconds = 1; // from low to high; the pulse then reverses
    };

    PulsingHighlightLayer(const Rgb &color, const Style &style, QWidget *parent = nullptr);

    // The colour follows updates; radius, opacities and period keep their first values.
    void setColor(const Rgb &color);
    Rgb color() const { return m_color; }
    double currentOpacity() const { return m_opacity; }
    // Multiplies the pulse, for a parent that fades as a whole.
    void setOpacityScale(double scale);
    bool isPulsing() const;

    // The onboarding pulse over a note's title band: 32 high, 9 in from each side, 7 down.
    static PulsingHighlightLayer *makeMoveNoteTitlePulse(const Rgb &tint, QWidget *parent);
    static QRect moveNoteTitlePulseGeometry(const QSize &noteSize);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Rgb m_color;
    Style m_style;
    double m_opacity;
    double m_opacityScale = 1;
    QSequentialAnimationGroup *m_pulse = nullptr;
};
