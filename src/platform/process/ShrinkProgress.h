#pragma once

#include <QtCore/QObject>
#include <atomic>

// One video shrink as the user follows it: the shrinker tells when an attempt begins and how
// far it got, the progress window shows it and carries the user's Cancel back. Cancelling is
// one way and happens once. The flag may be read from any thread; everything else is the main
// thread's.
class ShrinkProgress final : public QObject
{
    Q_OBJECT

public:
    void cancel();
    bool isCancelled() const { return m_cancelled.load(); }

    // A new attempt starts: its progress starts again from nothing.
    void beginAttempt();
    // `fraction` of the current attempt is done, 0 to 1.
    void report(double fraction);
    // The shrink has ended, whatever its outcome.
    void finish();
    bool isFinished() const { return m_finished; }

Q_SIGNALS:
    void cancelled();
    void attemptBegan();
    void progressed(double fraction);
    void finished();

private:
    std::atomic_bool m_cancelled{false};
    bool m_finished = false;
};
