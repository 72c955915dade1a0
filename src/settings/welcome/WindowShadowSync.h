#pragma once

#include <QtCore/QObject>
#include <functional>

class Scheduler;

// Keeps the welcome window's outline with its card while the card changes height: each new
// generation asks for a series of refreshes, one a frame for 0.35 s when the change animates,
// a single one on the next turn otherwise. The first generation seen, 0, asks for nothing.
// Refreshes still due die with the object.
class WindowShadowSync final : public QObject
{
    Q_OBJECT

public:
    static constexpr int animatedRefreshes = 22;
    static constexpr double framesPerSecond = 60;

    WindowShadowSync(Scheduler &scheduler, std::function<void()> refresh, QObject *parent);

    void update(int generation, bool animated);

private:
    Scheduler &m_scheduler;
    std::function<void()> m_refresh;
    int m_lastGeneration = 0;
};
