#pragma once

#include "model/values/Geometry.h"
#include "model/values/Rgb.h"
#include "windows/window/NoteFrameRules.h"
#include "windows/services/StackMemberPlacement.h"

#include <QtWidgets/QWidget>
#include <optional>

class NoteWindow;
class OpacityFader;
class PulsingHighlightLayer;
class QMenu;

// The bottom-trailing resize corner: a 34-point hit area with a small accent dot, shown while
// the pointer is over the note's body, pulsing while the tour asks the user to resize.
// Dragging it resizes the window from its top-left corner within the screen's limits, and
// collapses a loose note dragged shorter than 36 points; a right click opens the arrangement
// menu. Accessibility can grow or shrink the window by 40 points at a time.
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
    static constexpr double accessibilityStep = 40;

    explicit NoteResizeCornerOverlay(QWidget *parent);
    ~NoteResizeCornerOverlay() override;

    void setInputs(const Inputs &inputs);
    const Inputs &inputs() const { return m_inputs; }
    double cornerOpacity() const;
    double targetOpacity() const;
    bool hasPulse() const { return m_pulse != nullptr; }

    // Grows the window by the step, within the limits (NoteResizeCornerOverlay+Access.cpp);
    // false without a window or when the limits leave the size as it is.
    bool resizeBy(double dw, double dh);
    // The window's size as "Width 306 points, height 455 points"; empty without a window.
    QString accessibilityValue() const;
    static QString sizeValueText(Size size);
    // The arrangement menu as a right click builds it (NoteResizeCornerOverlay+Arrangement.cpp).
    QMenu *makeArrangementMenu();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // One press, drag and release (NoteResizeCornerOverlay+Gesture.cpp).
    struct Gesture
    {
        Rect startFrame;
        Point startPointer;
        bool didResize = false;
        bool startedCollapsed = false;
        bool didUncollapse = false;
        bool collapsedDuringDrag = false;
        std::optional<Rect> restoreFrame;
    };

    void installAccessibility();
    NoteWindow *noteWindow() const;
    // Where the note stands in a stack; none for a loose note or another window.
    std::optional<StackMemberPlacement> stackPlacement() const;
    Rect windowFrame() const;
    NoteFrameRules::SizeLimits sizeLimits() const;
    Rect limitedFrame(const Rect &from, Size proposed) const;
    // A single step (an accessibility action) ends its resize at once; a drag's steps end
    // with the gesture.
    void applyFrame(const Rect &frame, bool singleStep);
    void dragTo(Point pointer);
    void endGesture();
    void pushResizeCursor();
    void popResizeCursor();

    Inputs m_inputs;
    OpacityFader *m_fader;
    PulsingHighlightLayer *m_pulse = nullptr;
    std::optional<Gesture> m_gesture;
    bool m_didPushResizeCursor = false;
};
