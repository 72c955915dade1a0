#pragma once

#include <QtCore/QString>
#include <functional>
#include <memory>

// A named serial background queue: one worker thread runs the submitted jobs one at a time,
// in submission order. Jobs touch only what they were given; results go back to the main
// thread by a queued call.
class SerialQueue
{
public:
    explicit SerialQueue(const QString &name);
    // Runs the jobs already submitted, then stops the thread.
    ~SerialQueue();
    SerialQueue(const SerialQueue &) = delete;
    SerialQueue &operator=(const SerialQueue &) = delete;

    void async(std::function<void()> job);
    // Waits until every earlier job and this one have run.
    void sync(const std::function<void()> &job);
    // Waits until every job submitted so far has run.
    void drain();

private:
    class Worker;
    std::unique_ptr<Worker> m_worker;
};
