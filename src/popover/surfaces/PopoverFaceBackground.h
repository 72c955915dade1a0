#pragma once

#include "widgets/opacity/PaintedOutline.h"

#include <QtWidgets/QWidget>

// The glass behind the popover's whole face, corner radius 22. Where the desktop composites,
// the window is translucent and the compositor is asked to blur what lies behind it; without a
// compositor the face paints an opaque fill and its window is cut to the face's rounded outline
// (TranslucentWindow). The popover's shell puts it behind the face.
class PopoverFaceBackground : public QWidget, public PaintedOutline
{
    Q_OBJECT

public:
    static constexpr double cornerRadius = 22;

    explicit PopoverFaceBackground(QWidget *parent = nullptr);

    // Asks the compositor to blur behind the window this face is in, once it is shown.
    void requestBlurBehind();
    QPainterPath paintedOutline() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
