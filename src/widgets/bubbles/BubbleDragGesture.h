#pragma once

#include "model/values/Geometry.h"
#include "platform/input/CursorStack.h"

class GlobalPointer;
class QMouseEvent;

// A press on a desktop bubble that becomes a drag of its panel once the pointer has gone further
// than a threshold from where it was pressed; within it the press stays a click. It keeps where
// the press began and where the panel stood, and shows the closed hand while the drag lasts:
// pushed once on the CursorStack, popped when the drag is over or the gesture goes away, so the
// stack stays balanced. Points in the design's screen space. Main thread.
class BubbleDragGesture
{
public:
    explicit BubbleDragGesture(double threshold) : m_threshold(threshold) {}
    ~BubbleDragGesture();
    BubbleDragGesture(const BubbleDragGesture &) = delete;
    BubbleDragGesture &operator=(const BubbleDragGesture &) = delete;

    // Where the window system has the pointer, else where the event puts it.
    static Point pointerOnScreen(const GlobalPointer &pointer, const QMouseEvent &event);

    // A new press: no drag yet.
    void press(Point pointer, Point panelOrigin);
    // True once, on the step that carries the pointer past the threshold: the drag begins and
    // the closed hand shows.
    bool beginsAt(Point pointer);
    bool hasBegun() const { return m_began; }
    // The drag is over (or never began); true when one had begun. The cursor stays until
    // popCursor.
    bool end();
    void popCursor();
    bool didPushCursor() const { return m_heldCursor.isHeld(); }

    Point panelStart() const { return m_panelStart; }
    double travel(Point pointer) const;
    // Where the panel goes so that it keeps under the pointer.
    Point followingOrigin(Point pointer) const;

private:
    double m_threshold;
    bool m_began = false;
    Point m_start;
    Point m_panelStart;
    CursorStack::Held m_heldCursor;
};
