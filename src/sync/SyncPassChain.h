#pragma once

#include <QtCore/QList>
#include <functional>
#include <memory>

// One pass on the engine's chain: finished once its operation has ended or was skipped.
// Whoever must wait for all sync work so far waits for the chain's last pass.
class SyncPass
{
public:
    bool isFinished() const { return m_finished; }
    // Runs `then` once the pass has finished: at once when it already has.
    void whenFinished(std::function<void()> then);
    void finish();

private:
    bool m_finished = false;
    QList<std::function<void()>> m_waiters;
};

using SyncPassHandle = std::shared_ptr<SyncPass>;
