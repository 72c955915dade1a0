#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>

class NoteWindow;
class QWidget;
class Scheduler;

// Tells once that every note window the launch showed has painted for the first time, on the
// turn after the last of those paints, when its pixels have gone to the screen. A window that
// goes or is hidden meanwhile is not waited for, and none past `patienceSeconds`: a window the
// screen never exposes (covered whole, on another desktop) would never paint.
class LaunchPaintWatch : public QObject
{
    Q_OBJECT

public:
    static constexpr double patienceSeconds = 1;

    LaunchPaintWatch(Scheduler &scheduler, const QList<NoteWindow *> &windows,
                     QObject *parent = nullptr);

Q_SIGNALS:
    void allPainted();

private:
    void check();
    void finish();

    Scheduler &m_scheduler;
    QList<QPointer<QWidget>> m_waiting;
    ScheduledWork m_patience;
    bool m_finishing = false;
};
