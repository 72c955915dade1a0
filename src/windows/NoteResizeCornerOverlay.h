#pragma once

#include "model/values/Rgb.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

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

    // `beginResize` answers whether the window system took the drag over.
    NoteResizeCornerOverlay(std::function<bool()> beginResize, QWidget *parent);

    void setInputs(const Inputs &inputs);
    const Inputs &inputs() const { return m_inputs; }
    double cornerOpacity() const;
    double targetOpacity() const;
    bool hasPulse() const { return m_pulse != nullptr; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<bool()> m_beginResize;
    // The pointer and the window size where a resize we follow ourselves began.
    std::optional<std::pair<QPoint, QSize>> m_manualResize;
    Inputs m_inputs;
    OpacityFader *m_fader;
    PulsingHighlightLayer *m_pulse = nullptr;
};
