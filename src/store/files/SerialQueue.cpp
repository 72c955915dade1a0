/*
 * Runs submitted jobs one at a time, in order, on a thread of its own. Waiting uses the same path:
 * sync queues a job that releases a semaphore, and drain is a sync without work. Calling either
 * from a job on the same queue would block forever, as the job would wait for itself.
 */
#include "store/files/SerialQueue.h"

#include <QtCore/QMutex>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtCore/QWaitCondition>
#include <deque>

class SerialQueue::Worker : public QThread
{
public:
    void submit(std::function<void()> job)
    {
        const QMutexLocker locker(&m_lock);
        m_jobs.push_back(std::move(job));
        m_wake.wakeOne();
    }

    void finish()
    {
        {
            const QMutexLocker locker(&m_lock);
            m_stopping = true;
            m_wake.wakeOne();
        }
        wait();
    }

protected:
    void run() override
    {
        for (;;) {
            std::function<void()> job;
            {
                QMutexLocker locker(&m_lock);
                // Loops because a wait can end without a job having arrived.
                while (m_jobs.empty() && !m_stopping)
                    m_wake.wait(&m_lock);
                // Empty here means stopping. Jobs still queued are run first, so finish returns
                // only after them.
                if (m_jobs.empty())
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            // Runs outside the lock, so submitting never waits for a running job.
            job();
        }
    }

private:
    QMutex m_lock;
    QWaitCondition m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
};

SerialQueue::SerialQueue(const QString &name) : m_worker(std::make_unique<Worker>())
{
    // The thread takes its object name as its system name, so it shows in debuggers.
    m_worker->setObjectName(name);
    m_worker->start(QThread::LowPriority);
}

SerialQueue::~SerialQueue()
{
    m_worker->finish();
}

void SerialQueue::async(std::function<void()> job)
{
    m_worker->submit(std::move(job));
}

void SerialQueue::sync(const std::function<void()> &job)
{
    QSemaphore done;
    m_worker->submit([&] {
        if (job)
            job();
        done.release();
    });
    done.acquire();
}

void SerialQueue::drain()
{
    sync({});
}
