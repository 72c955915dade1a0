#pragma once

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <functional>
#include <memory>

class SerialQueue;

// Who asked for an attachment job: the note it works for and the object that started it. The
// object may be gone when the result returns (its window closed); the note id lets the result
// find the editor that shows the note by then.
struct AttachmentJobOrigin
{
    QUuid noteID;
    QPointer<QObject> requester;
};

// The one background thread for attachment file work: copies into the attachment store, media
// staging copies, folder archives and PDF rasterising run there one at a time, in submission
// order, so a large import never stalls the main thread and two imports never race for the disk.
// Results come back to the main thread before they touch any model state.
class AttachmentIOQueue
{
public:
    AttachmentIOQueue();
    // Runs the jobs already submitted, then stops the thread.
    ~AttachmentIOQueue();
    AttachmentIOQueue(const AttachmentIOQueue &) = delete;
    AttachmentIOQueue &operator=(const AttachmentIOQueue &) = delete;

    // The program's queue, made on first use.
    static AttachmentIOQueue &shared();

    // Runs `work` on the queue, then `deliver` on the main thread with the origin and the result.
    template<typename Result>
    void submit(AttachmentJobOrigin origin, std::function<Result()> work,
                std::function<void(const AttachmentJobOrigin &, Result)> deliver)
    {
        enqueue([origin = std::move(origin), work = std::move(work), deliver = std::move(deliver)] {
            postToMainThread([origin, deliver, result = work()]() mutable {
                deliver(origin, std::move(result));
            });
        });
    }

    // Runs `job` on the queue; it posts its own results back.
    void enqueue(std::function<void()> job);
    // Waits until every job submitted so far has run (their results may still be on the way).
    void drain();

    // Runs `step` on the main thread's next turn; dropped when the application is gone.
    static void postToMainThread(std::function<void()> step);

private:
    std::unique_ptr<SerialQueue> m_queue;
};
