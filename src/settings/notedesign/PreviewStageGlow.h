#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class LivePreviewSliderState;
class PreviewGlowPosition;
class QVariantAnimation;
class QRadialGradient;

// The soft light behind the Note Design sample: a radial gradient of the tint from 40 to 500
// points around the glow position, clipped to the stage's rounded shape. It is stronger the
// more opaque the note is (the dragged opacity while a slider moves, else the stored one):
// nothing at 0.4 or below, `intensity` at 1. It fades out while the sample is hidden for its
// close animation (0.16 s in, 0.2 s back) or collapsed to its bubble (0.22 s).
class PreviewStageGlow final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double innerRadius = 40;
    static constexpr double outerRadius = 500;
    static constexpr double cornerRadius = 24;

    PreviewStageGlow(PreviewGlowPosition &position, LivePreviewSliderState &live,
                     QWidget *parent = nullptr);

    void setLook(const QColor &glow, double fallbackOpacity, double intensity);
    void setBubbled(bool bubbled);
    // The light's strength now: (opacity - 0.4) / 0.6, at least 0, times the intensity.
    double strength() const;
    // The gradient's four stops as drawn now.
    QRadialGradient gradient() const;
    // 0 while hidden for a close or bubbled, 1 otherwise, between the two while it fades.
    double shownOpacity() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fadeTo(double target, int milliseconds, bool easeIn);
    void followVisibility();

    PreviewGlowPosition &m_position;
    LivePreviewSliderState &m_live;
    QColor m_glow = Qt::gray;
    double m_fallbackOpacity = 1;
    double m_intensity = 1;
    bool m_bubbled = false;
    double m_shown = 1;
    QVariantAnimation *m_fade;
};
