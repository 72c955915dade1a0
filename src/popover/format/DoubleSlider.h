#pragma once

#include <QtWidgets/QSlider>

// A horizontal slider over a range of doubles, continuous to a ten-thousandth of the range.
// Setting its value from the owner sends nothing; the user's moves arrive as `moved`.
class DoubleSlider final : public QSlider
{
    Q_OBJECT

public:
    DoubleSlider(double minimum, double maximum, QWidget *parent = nullptr);

    double doubleValue() const;
    void setDoubleValue(double value);
    void setTint(const QColor &tint);

Q_SIGNALS:
    void moved(double value);

private:
    static constexpr int steps = 10000;
    double m_minimum;
    double m_maximum;
};
