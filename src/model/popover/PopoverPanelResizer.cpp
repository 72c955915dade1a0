/*
 * Resizes the popover's window to a requested height, at once or over a run of ticks.
 * applyPanelHeight filters the request and records the target, then either shows it directly or
 * starts the ticker, and both ways end in show(), which sets the frame.
 */
#include "model/popover/PopoverPanelResizer.h"

#include <algorithm>
#include <cmath>

PopoverPanelResizer::PopoverPanelResizer(QObject *context, Scheduler &scheduler,
                                         PopoverPanelWindow &window)
    : m_scheduler(scheduler), m_window(window), m_ticker(context)
{
}

double PopoverPanelResizer::heightAt(double from, double to, double elapsed)
{
    const double t = std::clamp(elapsed / animationSeconds, 0.0, 1.0);
    // An ease-in, ease-out curve, flat at both ends: from 200 to 300, a quarter of the time gives
    // about 215.6 and half gives 250.
    return from + (to - from) * (t * t * (3 - 2 * t));
}

Rect PopoverPanelResizer::withHeight(const Rect &frame, double height)
{
    // The maxY edge stays put and minY moves: a frame from y 100 to 300 given height 250 starts at
    // y 50.
    return {frame.minX(), frame.maxY() - height, frame.width(), height};
}

void PopoverPanelResizer::applyPanelHeight(bool animate, double height, bool reduceMotion)
{
    const std::optional<Rect> frame = m_window.panelFrame();
    if (!frame || !std::isfinite(height))
        return;
    const double h = std::ceil(height);
    // Compared with the last target, since the frame has an in-between height during an animation;
    // asking again for the same height then does not restart it.
    const double last = m_appliedHeight.value_or(frame->height());
    if (h <= minimumHeight || std::abs(last - h) <= ignoredChange)
        return;
    m_appliedHeight = h;
    if (animate && !reduceMotion) {
        startPanelResizeAnimation(frame->height(), h);
        return;
    }
    stop();
    show(*frame, h);
}

void PopoverPanelResizer::startPanelResizeAnimation(double from, double to)
{
    m_ticker.start(m_scheduler, [this, from, to](int tick) {
        // The frame is read anew on each tick, so a window moved meanwhile keeps its new place;
        // without a frame the animation ends.
        const std::optional<Rect> current = m_window.panelFrame();
        if (!current)
            return false;
        const double elapsed = FrameTicker::elapsedSeconds(tick);
        const bool done = elapsed >= animationSeconds;
        show(*current, done ? to : heightAt(from, to, elapsed));
        return !done;
    });
}

void PopoverPanelResizer::show(const Rect &current, double height)
{
    m_window.setPanelFrame(rectOrWindowFrame(withHeight(current, height), current));
}
