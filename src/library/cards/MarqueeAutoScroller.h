#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QTimer>
#include <functional>
#include <optional>

class Clock;

// Where the grid's scroll area stands when a frame runs.
struct MarqueeScrollPosition
{
    double offset = 0;
    double largestOffset = 0;
};

// Scrolls the card grid while a marquee is dragged past a trigger line, one step per 60 Hz
// frame. The grid feeds it the viewport, the pointer and the chrome inset, and calls update()
// after each marquee move; each frame reads the scroll position, moves it by speed times the
// frame's step (stamped by the monotonic clock) and hands the new offset and the move to
// onScroll, which scrolls the view and carries the marquee's corner along. A frame with
// nothing to move (content edge, no room) applies nothing and the run goes on; a speed of 0 or
// a scroll area gone (readPosition answers none) ends the run. onScroll may call stop().
class MarqueeAutoScroller
{
public:
    using ReadPosition = std::function<std::optional<MarqueeScrollPosition>()>;
    using OnScroll = std::function<void(double offset, double delta)>;

    MarqueeAutoScroller(const Clock &clock, ReadPosition readPosition, OnScroll onScroll);
    MarqueeAutoScroller(const MarqueeAutoScroller &) = delete;
    MarqueeAutoScroller &operator=(const MarqueeAutoScroller &) = delete;

    void setViewport(const Rect &viewport) { m_viewport = viewport; }
    void setPointer(Point pointer) { m_pointer = pointer; }
    void setTopChromeInset(double inset) { m_topChromeInset = inset; }

    double scrollVelocity() const;
    // Runs while the pointer is past a trigger line, stops otherwise.
    void update();
    // A run already going keeps its frame stamps.
    void start();
    void stop();
    bool isRunning() const { return m_timer.isActive(); }

private:
    void frame();

    const Clock &m_clock;
    ReadPosition m_readPosition;
    OnScroll m_onScroll;
    Rect m_viewport;
    Point m_pointer;
    double m_topChromeInset = 0;
    std::optional<double> m_lastStamp;
    QTimer m_timer;
};
