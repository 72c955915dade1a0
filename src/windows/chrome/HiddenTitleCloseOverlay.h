#pragma once

#include "model/preferences/CloseButtonXStyle.h"
#include "model/values/Rgb.h"

#include <QtWidgets/QWidget>
#include <functional>

class OpacityFader;

// The close glyph of a note whose title is hidden, in the note's close-button style: it fades in
// while the pointer is in the note's top band and fades out while the note is dragged. It places
// itself in its parent.
class HiddenTitleCloseOverlay : public QWidget
{
    Q_OBJECT

public:
    struct Inputs
    {
        Rgb tint;
        bool badgesOnLeft = false;
        bool hovered = false;
        bool dragging = false;
        CloseButtonXStyle style = CloseButtonXStyle::Classic;

        bool operator==(const Inputs &) const = default;
    };

    HiddenTitleCloseOverlay(std::function<void()> onClose, QWidget *parent);

    void setInputs(const Inputs &inputs);
    const Inputs &inputs() const { return m_inputs; }
    double glyphOpacity() const;
    double targetOpacity() const;
    // Where the 15.2-point glyph sits in a note of the given width.
    static QRectF glyphRect(double noteWidth, bool badgesOnLeft);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();
    bool shows(const Inputs &inputs) const { return inputs.hovered && !inputs.dragging; }

    std::function<void()> m_onClose;
    Inputs m_inputs;
    OpacityFader *m_fader;
};
