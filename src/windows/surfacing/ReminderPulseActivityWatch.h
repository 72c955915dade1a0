#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>

class GlobalPressMonitor;

// Watches for the user while reminder pulses run: the pointer pressing, moving or scrolling
// anywhere (through the raw-input monitor, where there is one), and presses, moves, scrolls and
// keys in Mirvo's own windows; keys elsewhere do not count. Tells `seen` on the next turn, once
// however many events came. Exists only while pulses run. Main thread only.
class ReminderPulseActivityWatch final : public QObject
{
public:
    // `monitor` may be null: then only Mirvo's own windows are watched.
    ReminderPulseActivityWatch(GlobalPressMonitor *monitor, std::function<void()> seen,
                               QObject *parent = nullptr);
    ~ReminderPulseActivityWatch() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void noticed();

    QPointer<GlobalPressMonitor> m_monitor;
    std::function<void()> m_seen;
    bool m_reportPending = false;
};
