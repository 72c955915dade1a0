/*
 * Passes jobs to a SerialQueue it owns and carries their results to the application's thread
 * through its event loop.
 */
#include "store/attachments/AttachmentIOQueue.h"

#include "store/files/SerialQueue.h"

#include <QtCore/QCoreApplication>

AttachmentIOQueue::AttachmentIOQueue()
    : m_queue(std::make_unique<SerialQueue>(QStringLiteral("com.mirvo.file-attachment-io")))
{}

// Defined here because unique_ptr needs the complete SerialQueue type to destroy it.
AttachmentIOQueue::~AttachmentIOQueue() = default;

AttachmentIOQueue &AttachmentIOQueue::shared()
{
    static AttachmentIOQueue queue;
    return queue;
}

void AttachmentIOQueue::enqueue(std::function<void()> job)
{
    m_queue->async(std::move(job));
}

void AttachmentIOQueue::drain()
{
    m_queue->drain();
}

void AttachmentIOQueue::postToMainThread(std::function<void()> step)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    // Queued, so the step waits for the event loop even when posted from the main thread.
    QMetaObject::invokeMethod(application, std::move(step), Qt::QueuedConnection);
}
