#include "model/fan/FanDockReveal.h"

#include "model/values/AssignIfChanged.h"

#include <algorithm>
#include <cmath>

bool FanDockReveal::shouldMeasure(const ScreenInfo &screen, Point pointer) const
{
    // A dock kept on screen for good already has its strip left out of the visible frame.
    if (screen.visibleFrame.minY() - screen.frame.minY() > bottomGapTolerance)
        return false;
    const bool overDisplay = screen.frame.minX() <= pointer.x && pointer.x <= screen.frame.maxX();
    if (!overDisplay)
        return m_revealed;
    return m_revealed || pointer.y - screen.frame.minY() < pointerReach;
}

std::optional<double> FanDockReveal::observe(double dockHeight)
{
    const bool observed = dockHeight > 0;
    // A dock sliding in or out is acted on once two ticks in a row see the same.
    if (assignIfChanged(m_pending, observed))
        return std::nullopt;
    if (observed == m_revealed)
        return std::nullopt;
    m_revealed = observed;
    m_inset = observed ? std::min(maximumLift, dockHeight) + liftMargin : 0;
    return m_inset;
}

void FanDockReveal::reset()
{
    m_revealed = false;
    m_pending.reset();
    m_inset = 0;
}

double visibleDockHeight(const QList<Rect> &dockFrames, const ScreenInfo &screen)
{
    constexpr double minimumWidth = 120;
    constexpr double minimumHeight = 24;
    constexpr double maximumHeight = 200;
    double tallest = 0;
    for (const Rect &dock : dockFrames) {
        const bool dockSized = dock.width() > minimumWidth && dock.height() > minimumHeight &&
                               dock.height() < maximumHeight;
        const bool overDisplay =
            screen.frame.minX() <= dock.midX() && dock.midX() <= screen.frame.maxX();
        const bool onBottomEdge =
            std::abs(dock.minY() - screen.frame.minY()) <= FanDockReveal::bottomGapTolerance;
        if (dockSized && overDisplay && onBottomEdge)
            tallest = std::max(tallest, dock.height());
    }
    return tallest;
}
