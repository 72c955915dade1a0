#pragma once

#include <QtWidgets/QSlider>

// The audio bar's timeline: a horizontal slider from 0 to resolution with a thin track in the
// bar's colour and a small round knob of our own.
class FloatingAudioScrubber final : public QSlider
{
    Q_OBJECT

public:
    static constexpr int resolution = 1000;

    explicit FloatingAudioScrubber(QWidget *parent = nullptr);

    void setTrackColor(const QColor &color);
    QColor trackColor() const { return m_trackColor; }
    // The position as a fraction 0 ... 1.
    double fraction() const { return double(value()) / resolution; }
    // Shows a fraction without reporting it as the user's.
    void showFraction(double fraction);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_trackColor = Qt::black;
};
