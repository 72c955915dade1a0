#pragma once

#include <QtWidgets/QWidget>
#include <functional>

class QVariantAnimation;

struct RecordingIndicatorLook
{
    // Around the capsule, on every side.
    int margin = 10;
    // The capsule's black, resting and hovered, out of 255.
    int fillAlpha = 122;
    int hoveredFillAlpha = 153;
    bool shadow = true;
};

// The stop button of a recording or a dictation: a dot (red while recording, blue while
// dictating) that pulses unless motion is reduced, and a stop glyph, on a 38 by 19 capsule. The
// pill above a note frames it in 58 by 39 with a shadow; a note's card in the Full Picture shows
// the capsule alone. A click anywhere on it stops.
class RecordingIndicatorPill final : public QWidget
{
    Q_OBJECT
public:
    enum class Mode { recording, dictating };
    using Look = RecordingIndicatorLook;
    // The Full Picture card's.
    static constexpr Look compactLook{0, 107, 140, false};

    RecordingIndicatorPill(std::function<void()> onStop, QWidget *parent = nullptr, Look look = {});

    void setMode(Mode mode);
    Mode mode() const { return m_mode; }
    // 0 rests small and dim, 1 full.
    double pulse() const { return m_pulse; }
    bool isPulsing() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::function<void()> m_onStop;
    Look m_look;
    Mode m_mode = Mode::recording;
    bool m_hovered = false;
    double m_pulse = 0;
    QVariantAnimation *m_pulseAnimation;
};
