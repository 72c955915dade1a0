#pragma once

#include <QtWidgets/QWidget>
#include <functional>

class QLabel;
class QSlider;

// A labelled slider of the Note Design tab: the label in its fixed column, a small tinted
// continuous slider over the range, and the formatted value at the right end. It reports each
// move and the start and end of a drag; the owner decides what a value means.
class NoteDesignSliderRow final : public QWidget
{
    Q_OBJECT

public:
    NoteDesignSliderRow(const QString &label, double minimum, double maximum,
                        std::function<QString(double)> format, double labelWidth,
                        QWidget *parent = nullptr);

    void setValue(double value);
    double value() const { return m_current; }
    QString valueText() const;
    void setTint(const QColor &tint);
    QSlider &slider() const { return *m_slider; }

Q_SIGNALS:
    void moved(double value);
    void editingChanged(bool editing);

private:
    double m_minimum;
    double m_maximum;
    double m_current = 0; // the value shown, not rounded to the slider's steps
    std::function<QString(double)> m_valueText;
    QSlider *m_slider;
    QLabel *m_value;
};
