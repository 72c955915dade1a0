#pragma once

#include "model/Rgb.h"

#include <QtWidgets/QWidget>
#include <functional>

class OpacityFader;
class PulsingHighlightLayer;

// The bottom-trailing resize corner: a 34-point hit area with a small accent dot, shown while
// the pointer is over the note's body, pulsing while the tour asks the user to resize. Dragging
// it resizes the window.
class NoteResizeCornerOverlay : public QWidget
{
    Q_OBJECT

public:
    struct Inputs
    {
        Rgb accent;
        bool cornerHovered = false;
        bool pulsing = false;

        bool operator==(const Inputs &) const = default;
    };
    static constexpr int side = 34;

    NoteResizeCornerOverlay(std::function<void()> beginResize, QWidget *parent);

    void setInputs(const Inputs &inputs);
    const Inputs &inputs() const { return m_inputs; }
    double cornerOpacity() const;
    double targetOpacity() const;
    bool hasPulse() const { return m_pulse != nullptr; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::function<void()> m_beginResize;
    Inputs m_inputs;
    OpacityFader *m_fader;
    PulsingHighlightLayer *m_pulse = nullptr;
};
