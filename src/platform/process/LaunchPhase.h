#pragma once

#include <functional>

class QObject;

// Whether the launch is still putting its note windows on screen. Work that no open note needs
// in order to show waits for their first paint: `afterLaunchPaint` runs it then, in the order it
// was asked for, or at once when no launch is painting (from the first paint on, and wherever
// no launch began, as in tests). Main thread.
namespace LaunchPhase {

// Held by the launch while its windows go up. `finish` (or the holder going) runs what waited,
// each piece whose context is still there.
class Painting
{
public:
    Painting();
    ~Painting();
    Painting(const Painting &) = delete;
    Painting &operator=(const Painting &) = delete;

    void finish();

private:
    bool m_finished = false;
};

bool isPainting();
// Runs `work` once the launch windows have painted, or now; dropped when `context` goes first.
void afterLaunchPaint(QObject *context, std::function<void()> work);

} // namespace LaunchPhase
