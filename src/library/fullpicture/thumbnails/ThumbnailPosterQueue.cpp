/*
 * Runs requests for still frames through a media tool, keeping waiting and running ones together
 * in one list, where a request counts as running while it holds a job. Requesting, answering and
 * withdrawing all lead back to startWaiting, which fills free places from the front of the list.
 * The id links a ticket, its entry and its job's callback, so a lookup for an entry already gone
 * finds nothing and stops there.
 */
#include "library/fullpicture/thumbnails/ThumbnailPosterQueue.h"

#include "platform/media/MediaTool.h"

#include <algorithm>

ThumbnailPosterQueue::Ticket::~Ticket()
{
    // The ticket holds the queue by reference, so it must go before the queue does. After an
    // answer its id is no longer listed and this changes nothing.
    m_queue.withdraw(m_id);
}

ThumbnailPosterQueue::ThumbnailPosterQueue(MediaTool &tool) : m_tool(tool) {}

ThumbnailPosterQueue::~ThumbnailPosterQueue() = default;

std::unique_ptr<ThumbnailPosterQueue::Ticket>
ThumbnailPosterQueue::request(const QString &path, int longestSide, Answer answer)
{
    const quint64 id = m_nextID++;
    m_requests.push_back({id, path, longestSide, std::move(answer), nullptr});
    startWaiting();
    return std::unique_ptr<Ticket>(new Ticket(*this, id));
}

void ThumbnailPosterQueue::withdraw(quint64 id)
{
    const auto found = std::find_if(m_requests.begin(), m_requests.end(),
                                    [id](const Request &request) { return request.id == id; });
    if (found == m_requests.end())
        return;
    // Destroying the job stops it; its answer never comes.
    m_requests.erase(found);
    startWaitingLater();
}

void ThumbnailPosterQueue::answer(quint64 id, const QImage &frame)
{
    const auto found = std::find_if(m_requests.begin(), m_requests.end(),
                                    [id](const Request &request) { return request.id == id; });
    if (found == m_requests.end())
        return;
    // Called last, from a local: the callback may drop its ticket or make a new request, and by
    // then the entry is gone and the list is settled.
    const Answer answer = std::move(found->answer);
    // The job is still on the stack of its own answer: let it go once that has returned.
    found->job.release()->deleteLater();
    m_requests.erase(found);
    startWaiting();
    answer(frame);
}

void ThumbnailPosterQueue::startWaiting()
{
    // Given requests A, B and C, the first two get jobs; once A is answered and erased the count
    // is 1 and C starts.
    int running = int(std::count_if(m_requests.cbegin(), m_requests.cend(),
                                    [](const Request &request) { return bool(request.job); }));
    for (Request &request : m_requests) {
        if (running >= runningLimit)
            return;
        if (request.job)
            continue;
        const quint64 id = request.id;
        // The tool must not answer before it returns, as answer() takes the job out of the entry
        // and it is stored there only now.
        request.job = m_tool.poster(request.path, request.longestSide,
                                    [this, id](std::expected<QImage, MediaToolError> frame) {
                                        answer(id, frame.value_or(QImage()));
                                    });
        ++running;
    }
}

void ThumbnailPosterQueue::startWaitingLater()
{
    if (m_startIsPosted)
        return;
    // Set until the posted call runs, so several withdrawals share one call. The context object is
    // a member, so a call still pending when the queue goes is dropped.
    m_startIsPosted = true;
    QMetaObject::invokeMethod(
        &m_laterContext,
        [this] {
            m_startIsPosted = false;
            startWaiting();
        },
        Qt::QueuedConnection);
}
