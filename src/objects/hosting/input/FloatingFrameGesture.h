#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QPointF>
#include <functional>
#include <optional>

class FloatingObjectView;
class QMouseEvent;

// The move and corner resize of a card that its view forwards its mouse events to: a left
// press starts it, a drag moves the card, and one from the body's lower right corner resizes
// it. It only reports the steps; the hosting places the card and stores the gesture once, when
// it ends.
class FloatingFrameGesture
{
public:
    // The corner of the body that resizes the card.
    static constexpr double resizeHandle = 14;

    // What the hosting does with the gesture; each does nothing while unset.
    struct Steps
    {
        std::function<void(Point proposedOrigin)> drag;
        // A step of a corner resize with the frame the pointer asks for; the hosting sets the
        // frame it allows.
        std::function<void(const Rect &proposedFrame)> resize;
        // The release after a drag or a resize.
        std::function<void(bool resized)> commit;
    };

    FloatingFrameGesture(FloatingObjectView &view, Steps steps);

    void press(const QMouseEvent &event);
    void move(const QMouseEvent &event);
    // Ends the gesture under way (the release, or the note closing meanwhile): a card that
    // moved is committed. False when none was under way.
    bool finish();

private:
    struct Gesture
    {
        Rect startFrame;
        QPointF press; // in the parent's coordinates
        bool resizing = false;
        bool moved = false;
    };

    FloatingObjectView &m_view;
    Steps m_steps;
    std::optional<Gesture> m_gesture;
};
