#pragma once

#include <QtCore/QObject>
#include <functional>

class QWheelEvent;
class QWidget;

// Turns one horizontal two-finger swipe over a widget into one step, +1 or −1, and lets
// vertical scrolling through to the widget and its scroll area. A gesture fires at most once;
// the rest of it is swallowed. Gestures end with their phase where the platform reports
// phases; X11 reports none, so a pause of 0.3 s between wheel events starts a new one.
// Deltas are pixels, else wheel lines (one notch, 120 eighths of a degree, is a line) × 10.
// The note popover's insert pager turns its pages with it.
class HorizontalSwipeCatcher final : public QObject
{
    Q_OBJECT

public:
    static constexpr double threshold = 32;
    static constexpr double pointsPerLine = 10;
    // Horizontal only when |dx| is more than this many times |dy|.
    static constexpr double dominance = 1.2;
    static constexpr double gestureGapSeconds = 0.3;

    // Owned by the widget; `onSwipe` gets +1 for a leftward delta, −1 for a rightward one.
    static HorizontalSwipeCatcher &install(QWidget &widget, std::function<void(int)> onSwipe);

    // May be replaced or left empty; gestures are still tracked and swallowed.
    std::function<void(int step)> onSwipe;

    // Whether the event was taken (horizontal); vertical ones are left to the widget.
    bool handleWheel(const QWheelEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit HorizontalSwipeCatcher(QWidget &widget);
    void resetGesture();

    double m_accumulatedDeltaX = 0;
    bool m_hasFiredForCurrentGesture = false;
    quint64 m_lastWheelTimestamp = 0;
    bool m_hasSeenWheel = false;
};
