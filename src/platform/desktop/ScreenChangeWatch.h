#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>

class QScreen;
class Scheduler;

// Hears the displays being added, removed, made primary, resized or given another usable area
// (a panel or dock moving), and reports a burst of such changes once, on the next turn of the
// scheduler. Main thread.
class ScreenChangeWatch final : public QObject
{
    Q_OBJECT

public:
    explicit ScreenChangeWatch(Scheduler &scheduler, QObject *parent = nullptr);
    ~ScreenChangeWatch() override;

Q_SIGNALS:
    void screensChanged();

private:
    void watchScreen(QScreen *screen);
    void noteChange();

    Scheduler &m_scheduler;
    ScheduledWork m_report;
};
