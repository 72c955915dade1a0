#include "platform/time/MainThreadScheduler.h"

#include "platform/time/ScheduledWorkItem.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtCore/QTimerEvent>

Scheduler &Scheduler::main()
{
    // Owned by the application so it goes with it, not with static destruction.
    static QPointer<MainThreadScheduler> instance;
    if (!instance)
        instance = new MainThreadScheduler(QCoreApplication::instance());
    return *instance;
}

MainThreadScheduler::MainThreadScheduler(QObject *parent) : QObject(parent) {}

MainThreadScheduler::~MainThreadScheduler()
{
    // Work that never ran keeps its handles; cancelling one later, or a context going while the
    // work's captures go with the map, must not reach back here.
    for (const auto &[timer, armed] : m_armed) {
        disconnect(armed.contextGone);
        armed.item->setCancelHook(nullptr);
    }
}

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
    const TimerDeadline deadline(clock(), delay);
    const int timer = arm(deadline.nextStep(clock()));
    Armed &armed = m_armed.try_emplace(timer, Armed{timer, item, deadline, {}}).first->second;
    const auto releaseArmed = [this, &armed] {
        release(m_armed.find(armed.timer));
    };
    // The work and its captures go with the context, not once their time comes.
    armed.contextGone = connect(context, &QObject::destroyed, this, releaseArmed);
    item->setCancelHook(releaseArmed);
    return ScheduledWork(std::move(item));
}

// Whole milliseconds, rounded up: work never runs before its time.
int MainThreadScheduler::arm(Clock::Duration step)
{
    return startTimer(std::chrono::ceil<std::chrono::milliseconds>(step), Qt::PreciseTimer);
}

void MainThreadScheduler::release(ArmedWork::iterator armed)
{
    killTimer(armed->first);
    disconnect(armed->second.contextGone);
    armed->second.item->setCancelHook(nullptr);
    m_armed.erase(armed);
}

void MainThreadScheduler::timerEvent(QTimerEvent *event)
{
    const auto found = m_armed.find(event->timerId());
    if (found == m_armed.end())
        return QObject::timerEvent(event);
    if (const Clock::Duration step = found->second.deadline.nextStep(clock());
        step > Clock::Duration::zero()) {
        killTimer(found->first);
        auto node = m_armed.extract(found);
        node.key() = node.mapped().timer = arm(step);
        m_armed.insert(std::move(node));
        return;
    }
    const std::shared_ptr<ScheduledWorkItem> item = found->second.item;
    release(found);
    item->run();
}
