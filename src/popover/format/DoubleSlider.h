#pragma once

#include <QtWidgets/QSlider>

// A horizontal slider over a range of doubles, continuous to a ten-thousandth of the range.
// Setting its value from the owner sends nothing; the user's moves arrive as `moved`. An edit
// runs from a mouse press anywhere on the slider (or the knob taken down) to its release, so
// a jump to a clicked spot or the page steps of a held press belong to the edit they start.
class DoubleSlider final : public QSlider
{
    Q_OBJECT

public:
    DoubleSlider(double minimum, double maximum, QWidget *parent = nullptr);

    double doubleValue() const;
    void setDoubleValue(double value);
    void setTint(const QColor &tint);
    bool isEditing() const { return m_editing; }

Q_SIGNALS:
    void moved(double value);
    void editingChanged(bool editing);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setEditing(bool editing);

    static constexpr int steps = 10000;
    double m_minimum;
    double m_maximum;
    bool m_mouseHeld = false;
    bool m_editing = false;
};
