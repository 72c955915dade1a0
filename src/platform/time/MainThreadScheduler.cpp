#include "platform/time/MainThreadScheduler.h"

#include "platform/time/ScheduledWorkItem.h"
#include "platform/time/TimerDeadline.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtCore/QTimer>

Scheduler &Scheduler::main()
{
    // Owned by the application so it goes with it, not with static destruction.
    static QPointer<MainThreadScheduler> instance;
    if (!instance)
        instance = new MainThreadScheduler(QCoreApplication::instance());
    return *instance;
}

MainThreadScheduler::MainThreadScheduler(QObject *parent) : QObject(parent) {}

const Clock &MainThreadScheduler::clock() const
{
    return Clock::system();
}

ScheduledWork MainThreadScheduler::schedule(Clock::Duration delay, QObject *context,
                                            std::function<void()> work)
{
    Q_ASSERT(QThread::currentThread() == thread());
    Q_ASSERT(context && context->thread() == thread());
    auto item = std::make_shared<ScheduledWorkItem>(context, std::move(work));

    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    // Whole milliseconds, rounded up: work never runs before its time.
    const auto arm = [timer](Clock::Duration step) {
        timer->start(std::chrono::ceil<std::chrono::milliseconds>(step));
    };
    const TimerDeadline deadline(clock(), delay);
    // The context as receiver: its destruction drops the connection, and the timer with it.
    connect(timer, &QTimer::timeout, context, [this, timer, item, deadline, arm] {
        if (const Clock::Duration step = deadline.nextStep(clock()); step > Clock::Duration::zero())
            return arm(step);
        timer->deleteLater();
        item->run();
    });
    connect(context, &QObject::destroyed, timer, &QObject::deleteLater);
    item->setCancelHook([timer = QPointer<QTimer>(timer)] {
        if (timer) {
            timer->stop();
            timer->deleteLater();
        }
    });
    arm(deadline.nextStep(clock()));
    return ScheduledWork(std::move(item));
}
