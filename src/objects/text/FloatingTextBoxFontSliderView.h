#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class FloatingTextBoxView;
class QLabel;
class QSlider;

// The "Text Size" row of a text box's menu: a slider over 8 ... 48 pt in tenths and the size it
// stands at as a whole number. Each move to another whole size sets the box's size, one step.
class FloatingTextBoxFontSliderView final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int tenths = 10;

    explicit FloatingTextBoxFontSliderView(FloatingTextBoxView &box);

    QSlider &slider() const { return *m_slider; }
    QLabel &valueLabel() const { return *m_valueLabel; }
    // The slider's value in points: shown rounded and handed to the box while it exists.
    void sliderChanged(double points);

private:
    QPointer<FloatingTextBoxView> m_box;
    QSlider *m_slider;
    QLabel *m_valueLabel;
};
