/*
 * Turns a change of generation into calls of the refresh function, all of them made through the
 * scheduler.
 */
#include "settings/welcome/WindowShadowSync.h"

#include "platform/time/Scheduler.h"

WindowShadowSync::WindowShadowSync(Scheduler &scheduler, std::function<void()> refresh,
                                   QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_refresh(std::move(refresh))
{}

void WindowShadowSync::update(int generation, bool animated)
{
    if (generation == m_lastGeneration)
        return;
    m_lastGeneration = generation;
    const int refreshes = animated ? animatedRefreshes : 1;
    // The last of 22 refreshes falls at 21 / 60 = 0.35 s.
    for (int i = 0; i < refreshes; ++i)
        m_scheduler.schedule(Clock::seconds(i / framesPerSecond), this, [this] { m_refresh(); });
}
