#pragma once

#include "model/values/Geometry.h"
#include "platform/time/FrameTicker.h"

#include <optional>

class QObject;
class Scheduler;

// The window a popover sits in, in the design's screen space (y up).
class PopoverPanelWindow
{
public:
    virtual ~PopoverPanelWindow() = default;
    // Absent while there is no window yet, and once it has gone.
    virtual std::optional<Rect> panelFrame() const = 0;
    // Shown at once.
    virtual void setPanelFrame(const Rect &frame) = 0;
};

// Resizes the popover's window to its content's height, keeping its top edge: at once, or over
// 0.24 s of smoothstep frames at display rate. The top, left edge and width are read from the
// window at every step, so a popover carried along with its moving note stays with it.
// Used by the popover's shell with PopoverMeasuredHeight's results; the window must outlive it.
class PopoverPanelResizer
{
public:
    static constexpr double animationSeconds = 0.24;
    // Heights at or below this are not applied.
    static constexpr double minimumHeight = 10;
    static constexpr double ignoredChange = 0.5;

    PopoverPanelResizer(QObject *context, Scheduler &scheduler, PopoverPanelWindow &window);
    PopoverPanelResizer(const PopoverPanelResizer &) = delete;
    PopoverPanelResizer &operator=(const PopoverPanelResizer &) = delete;

    // Without a window, or within half a point of the height last applied, nothing changes.
    void applyPanelHeight(bool animate, double height, bool reduceMotion);
    void stop() { m_ticker.stop(); }
    bool isAnimating() const { return m_ticker.isRunning(); }
    // The height last applied.
    std::optional<double> appliedHeight() const { return m_appliedHeight; }

    // The height `elapsed` seconds into the animation.
    static double heightAt(double from, double to, double elapsed);
    // The frame given the height, its top edge where it was.
    static Rect withHeight(const Rect &frame, double height);

private:
    void startPanelResizeAnimation(double from, double to);
    void show(const Rect &current, double height);

    Scheduler &m_scheduler;
    PopoverPanelWindow &m_window;
    FrameTicker m_ticker;
    std::optional<double> m_appliedHeight;
};
