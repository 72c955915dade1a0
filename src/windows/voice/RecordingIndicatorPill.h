#pragma once

#include <QtWidgets/QWidget>
#include <functional>

class QVariantAnimation;

// The pill above a note that is recorded or dictated into: a dot (red while recording, blue
// while dictating) that pulses unless motion is reduced, and a stop button. 58 by 39, the
// 38 by 19 capsule in its middle; a click anywhere on it stops.
class RecordingIndicatorPill final : public QWidget
{
    Q_OBJECT
public:
    enum class Mode { recording, dictating };

    RecordingIndicatorPill(std::function<void()> onStop, QWidget *parent = nullptr);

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
    Mode m_mode = Mode::recording;
    bool m_hovered = false;
    double m_pulse = 0;
    QVariantAnimation *m_pulseAnimation;
};
