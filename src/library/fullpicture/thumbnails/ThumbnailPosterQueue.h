#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <functional>
#include <list>
#include <memory>

class MediaTool;
class MediaToolJob;

// The still frames of videos asked for through a media tool, at most two at a time; the rest
// wait in the order they came. A request is withdrawn by destroying its ticket, which stops its
// job when it runs. Main thread only.
class ThumbnailPosterQueue
{
public:
    static constexpr int runningLimit = 2;
    // The frame, or a null image when the video gives none.
    using Answer = std::function<void(const QImage &)>;

    class Ticket
    {
    public:
        ~Ticket();
        Ticket(const Ticket &) = delete;
        Ticket &operator=(const Ticket &) = delete;

    private:
        friend class ThumbnailPosterQueue;
        Ticket(ThumbnailPosterQueue &queue, quint64 id) : m_queue(queue), m_id(id) {}
        ThumbnailPosterQueue &m_queue;
        quint64 m_id;
    };

    // `tool` outlives the queue.
    explicit ThumbnailPosterQueue(MediaTool &tool);
    ~ThumbnailPosterQueue();

    // The frame of the video at `path`, at most `longestSide` pixels each way, upright. The
    // answer comes on the main thread, never inside this call, and not once the ticket is gone.
    std::unique_ptr<Ticket> request(const QString &path, int longestSide, Answer answer);

private:
    struct Request
    {
        quint64 id = 0;
        QString path;
        int longestSide = 0;
        Answer answer;
        std::unique_ptr<MediaToolJob> job;
    };
    using Requests = std::list<Request>;

    void withdraw(quint64 id);
    void answer(quint64 id, const QImage &frame);
    void startWaiting();
    // On the next turn, so that withdrawing several at once never starts one only to stop it.
    void startWaitingLater();

    MediaTool &m_tool;
    Requests m_requests;
    quint64 m_nextID = 1;
    QObject m_laterContext;
    bool m_startIsPosted = false;
};
