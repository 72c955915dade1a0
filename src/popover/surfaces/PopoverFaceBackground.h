#pragma once

#include <QtWidgets/QWidget>

class QRegion;

// The glass behind the popover's whole face, corner radius 22. Where the desktop composites,
// the window is translucent and the compositor blurs what lies behind it; without a compositor
// a translucent window would show black, so the face paints an opaque fill and its window is
// cut to the face's rounded shape with a mask. The popover's shell puts it behind the face.
class PopoverFaceBackground : public QWidget
{
    Q_OBJECT

public:
    static constexpr double cornerRadius = 22;

    explicit PopoverFaceBackground(QWidget *parent = nullptr);

    // Follows the compositor's state onto the window this face is in: blur behind, or the mask.
    void applyToWindow();
    bool isBlurredBehind() const { return m_blurredBehind; }

    // The window region of a face `size` big: its rounded shape.
    static QRegion faceMask(const QSize &size);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_blurredBehind = false;
    bool m_masksWindow = false;
};
