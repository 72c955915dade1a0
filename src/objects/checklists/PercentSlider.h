#pragma once

#include <QtWidgets/QWidget>
#include <functional>

// A compact slider for a whole percentage: a capsule track, a tinted fill to the knob's centre
// and a round white knob. It keeps no value of its own: it reports the percentage under the
// pointer, and its owner shows it again with the value it stored.
class PercentSlider final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int height = 22;

    PercentSlider(const QColor &tint, double trackHeight, double knob, QWidget *parent = nullptr);

    int value() const { return m_value; }
    // Values outside 0 ... 100 are drawn as 0 or 100.
    void setValue(int value);
    // Receives a percentage the user chose.
    std::function<void(int)> onChange;

    // Reports the percentage whose knob centre lies nearest the x, unless it is the value.
    void handleDrag(double x);
    // One percent up or down within 0 ... 100, reported even when it does not change.
    void adjust(bool increment);
    // Where the knob's centre lies for the value shown.
    double knobCentreX() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    double usableWidth() const;
    void updateAccessibleValue();

    QColor m_tint;
    double m_trackHeight;
    double m_knob;
    int m_value = 0;
};
