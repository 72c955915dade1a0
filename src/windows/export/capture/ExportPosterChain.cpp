/*
 * Steps through the videos by callback: each step starts one poster and returns, and either its
 * completion or the view's destruction starts the next, until the list is used up.
 */
#include "windows/export/capture/ExportPosterChain.h"

#include "objects/hosting/views/FloatingViewReach.h"
#include "objects/media/video/VideoExportReach.h"

#include <QtWidgets/QWidget>

void ExportPosterChain::start(const QList<FloatingObjectView *> &videos, std::function<void()> done)
{
    (new ExportPosterChain(videos, std::move(done)))->next();
}

ExportPosterChain::ExportPosterChain(const QList<FloatingObjectView *> &videos,
                                     std::function<void()> done)
    : m_done(std::move(done))
{
    for (FloatingObjectView *video : videos)
        m_videos.append(floatingViewWidget(video));
}

void ExportPosterChain::next()
{
    disconnect(m_watch);
    while (m_step < m_videos.size()) {
        QWidget *video = m_videos.at(m_step++);
        if (!video)
            continue;
        // A view that goes takes its poster work with it: its end moves the chain on.
        const int step = m_step;
        // Completion and destruction can both be reported for one video; once a later step has
        // begun, the late call does nothing instead of skipping a video.
        const auto advance = [this, step] {
            if (m_step == step)
                next();
        };
        m_watch = connect(video, &QObject::destroyed, this, advance);
        prepareVideoExportPoster(*asFloatingView(video), advance);
        return;
    }
    // The callback is taken out before it runs, so coming here again cannot run it twice.
    if (const std::function<void()> done = std::exchange(m_done, nullptr))
        done();
    deleteLater();
}
