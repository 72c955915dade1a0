#include "model/fan/FanDockReveal.h"

bool FanDockReveal::shouldMeasure(const ScreenInfo &, Point) const
{
    return false;
}

std::optional<double> FanDockReveal::observe(double)
{
    return std::nullopt;
}

void FanDockReveal::reset()
{
    m_revealed = false;
    m_pending.reset();
    m_inset = 0;
}

double visibleDockHeight(const QList<Rect> &, const ScreenInfo &)
{
    return 0;
}
