#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <atomic>

// The progress of one video shrink between the shrinker's thread and the user: the shrinker
// reports how far it got and polls the cancel; the panel shows the one and sets the other.
class ShrinkProgress final : public QObject
{
    Q_OBJECT

public:
    // Any thread.
    void cancel();
    bool isCancelled() const { return m_cancelled.load(); }
    // Any thread; `fraction` from 0 to 1.
    void report(double fraction, const QString &detail);

    // Main thread: the shrink has ended, whatever its outcome.
    void finish();

Q_SIGNALS:
    void progressed(double fraction, const QString &detail);
    void cancelled();
    void finished();

private:
    std::atomic_bool m_cancelled{false};
};
