#include "windows/export/capture/ExportPosterChain.h"

#include "objects/media/video/FloatingVideoView.h"

void ExportPosterChain::start(const QList<FloatingVideoView *> &videos,
                              std::function<void()> done)
{
    (new ExportPosterChain(videos, std::move(done)))->next();
}

ExportPosterChain::ExportPosterChain(const QList<FloatingVideoView *> &videos,
                                     std::function<void()> done)
    : m_done(std::move(done))
{
    for (FloatingVideoView *video : videos)
        m_videos.append(video);
}

void ExportPosterChain::next()
{
    disconnect(m_watch);
    while (m_step < m_videos.size()) {
        FloatingVideoView *video = m_videos.at(m_step++);
        if (!video)
            continue;
        // A view that goes takes its poster work with it: its end moves the chain on.
        const int step = m_step;
        const auto advance = [this, step] {
            if (m_step == step)
                next();
        };
        m_watch = connect(video, &QObject::destroyed, this, advance);
        video->prepareExportPoster(advance);
        return;
    }
    if (const std::function<void()> done = std::exchange(m_done, nullptr))
        done();
    deleteLater();
}
