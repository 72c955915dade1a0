#pragma once

#include <QtWidgets/QWidget>

class LivePreviewSliderState;
class PreviewGlowPosition;
class PreviewStageGlow;
class QVariantAnimation;

// The stage of the Note Design tab, back to front: a rounded panel (near black under a dark
// sample, else white at 92 % on a dark desktop and 50 % on a light one), the glow behind the
// sample, and a fine lit rim and border; the sample and the reset button stand on it. A change
// of the sample's darkness blends over 0.4 s (at once with reduced motion).
class NoteDesignStage final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double panelRadius = 22;

    NoteDesignStage(PreviewGlowPosition &glowPosition, LivePreviewSliderState &live,
                    QWidget *parent = nullptr);

    PreviewStageGlow &glow() const { return *m_glow; }
    void setPreviewDark(bool dark);
    bool isPreviewDark() const { return m_previewDark; }
    // The panel's colour as drawn now, and how far it is from light (0) to dark (1).
    QColor panelColor() const;
    double darkness() const { return m_darkness; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PreviewStageGlow *m_glow;
    QWidget *m_rim;
    bool m_previewDark = false;
    double m_darkness = 0;
    QVariantAnimation *m_blend;
};
