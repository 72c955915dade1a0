/*
 * Decides when the video plays, when it holds its file and when it gives the file up, and makes
 * the still picture used for export. Scrolling and window changes lead to
 * updatePlaybackForVisibility, which pauses a hidden player, empties its source after a delay and
 * brings both back when the view is seen again. The position waits in m_savedPosition and the wish
 * to resume in m_didPauseForOffscreen, so both outlive the player itself. While the separate
 * player window is showing, the source is kept even if the view is hidden. The free functions let
 * callers that hold only a FloatingObjectView reach the export picture.
 */
#include "objects/media/video/FloatingVideoView.h"

#include "editor/textview/reach/TextViewPlacement.h"
#include "objects/media/video/FloatingAudioControlsView.h"
#include "objects/media/video/FloatingVideoViewDelegate.h"
#include "objects/media/video/VideoExportReach.h"
#include "objects/media/video/VideoPlaybackControls.h"
#include "objects/media/video/VideoPlayerWindow.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/MediaTool.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QFileInfo>
#include <QtGui/QWindow>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace {

constexpr int posterSmallestSide = 320;
constexpr int posterLargestSide = 1600;

} // namespace

// May be called again when the view has changed its text view or window: the old connections and
// filters go first, so one change does not run the check twice.
void FloatingVideoView::installVisibilityObservers()
{
    removeVisibilityObservers();
    const auto evaluate = [this] {
        updatePlaybackForVisibility();
    };
    if (MirvoTextView *textView = hostTextView()) {
        if (QScrollArea *area = enclosingScrollArea(*textView)) {
            m_visibilityConnections
                << connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, evaluate)
                << connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, this, evaluate);
        }
    }
    QWidget *topLevel = window();
    // window() returns the widget itself when it has no parent window, and then there is no other
    // window to watch.
    if (topLevel == this)
        return;
    m_observedTopLevel = topLevel;
    topLevel->installEventFilter(this);
    // The handle is null until the native window exists. Until then only the event filter on the
    // top-level widget is in place.
    if (QWindow *handle = topLevel->windowHandle()) {
        m_observedWindow = handle;
        handle->installEventFilter(this);
        m_visibilityConnections << connect(handle, &QWindow::visibleChanged, this, evaluate)
                                // The note's fade sets its opacity step by step: one look
                                // after the step is enough.
                                << connect(handle, &QWindow::opacityChanged, this, [this] {
                                       scheduler().post(this,
                                                        [this] { updatePlaybackForVisibility(); });
                                   });
    }
}

void FloatingVideoView::removeVisibilityObservers()
{
    for (const auto &connection : std::as_const(m_visibilityConnections))
        disconnect(connection);
    m_visibilityConnections.clear();
    // Each pointer is tested by itself: the top-level widget can have been watched without a
    // native handle.
    if (m_observedWindow)
        m_observedWindow->removeEventFilter(this);
    if (m_observedTopLevel)
        m_observedTopLevel->removeEventFilter(this);
    m_observedWindow.clear();
    m_observedTopLevel.clear();
}

// One reason is enough to count as hidden. With a viewport 400 high, a view placed at y 450 does
// not meet it and is hidden, while one at y 399 still shares its last row and counts as seen.
bool FloatingVideoView::isHiddenFromView() const
{
    if (MirvoTextView *textView = hostTextView()) {
        if (QScrollArea *area = enclosingScrollArea(*textView)) {
            const QRect placed(mapTo(area->viewport(), QPoint(0, 0)), size());
            if (!placed.intersects(area->viewport()->rect()))
                return true;
        }
    }
    const QWidget *topLevel = window();
    if (!topLevel->isVisible())
        return true;
    if (const QWindow *handle = topLevel->windowHandle(); handle && !handle->isExposed())
        return true;
    // A window faded out by its opacity still reports itself visible, so the opacity needs its own
    // test.
    return topLevel->windowOpacity() <= hiddenWindowOpacity;
}

// The player window comes first, because its playback must go on even when the view in the note is
// scrolled away. Otherwise a hidden view pauses and starts the release delay, and a visible one
// stops the delay, restores the source and resumes.
void FloatingVideoView::updatePlaybackForVisibility()
{
    if (isPresentingPlayerWindow()) {
        m_itemRelease.cancel();
        restorePlayerItemIfNeeded();
        return;
    }
    if (isHiddenFromView()) {
        // Only a player this view paused resumes by itself: one the user paused stays so.
        if (m_player && m_player->state() == MediaPlayer::State::playing) {
            // Later checks while still hidden find the player paused and leave this flag as it is,
            // so the resume is not forgotten.
            m_didPauseForOffscreen = true;
            m_player->pause();
        }
        scheduleItemRelease();
        return;
    }
    // Must come before the restore, which does nothing while m_mediaMissing is set.
    recheckMissingMedia();
    m_itemRelease.cancel();
    restorePlayerItemIfNeeded();
    // The flag is cleared as it is read, so one pause leads to one resume. The source is restored
    // above, before play() needs it.
    if (std::exchange(m_didPauseForOffscreen, false) && m_player)
        m_player->play();
}

void FloatingVideoView::scheduleItemRelease()
{
    // A release already pending keeps its first deadline, so repeated checks during scrolling do
    // not push it back.
    if (m_itemRelease.isPending() || !m_player || m_player->source().isEmpty())
        return;
    m_itemRelease = scheduler().schedule(Clock::seconds(itemReleaseSeconds), this,
                                         [this] { releasePlayerItem(); });
}

// Gives up the file but keeps the player object, so restorePlayerItemIfNeeded has only to set the
// source again. The position is read first, while the source is still loaded.
void FloatingVideoView::releasePlayerItem()
{
    m_itemRelease.cancel();
    if (!m_player || m_player->source().isEmpty())
        return;
    m_savedPosition = m_player->position();
    m_player->pause();
    m_player->setSource({});
}

void FloatingVideoView::releasePlayer()
{
    m_itemRelease.cancel();
    MediaPlayer *player = m_player;
    if (!player)
        return;
    // With an empty source the position was already saved by releasePlayerItem, and reading it
    // here would overwrite the good value.
    if (!player->source().isEmpty())
        m_savedPosition = player->position();
    // Cleared before the player is stopped, so anything that pause() or setSource() calls back
    // into finds no player here.
    m_player = nullptr;
    player->pause();
    player->setSource({});
    m_controls->setPlayer(nullptr);
    if (m_audioControls)
        m_audioControls->attachPlayer(nullptr);
    // Both sets of controls have let go of the player by now. Deletion waits for the event loop,
    // so a call still running inside the player can finish.
    player->deleteLater();
}

void FloatingVideoView::suspendForBackground()
{
    m_itemRelease.cancel();
    if (isPresentingPlayerWindow()) {
        restorePlayerItemIfNeeded();
        return;
    }
    // Noted before releasePlayer pauses the player, after which the state would no longer tell.
    // The next check that finds the view visible makes a new player and resumes.
    if (m_player && m_player->state() == MediaPlayer::State::playing)
        m_didPauseForOffscreen = true;
    releasePlayer();
}

// Handles both depths of release: after releasePlayerItem the player only lacks its source, after
// releasePlayer a new one must be made. A source that is still set is left alone, so calling this
// repeatedly does not restart the media.
void FloatingVideoView::restorePlayerItemIfNeeded()
{
    if (m_mediaPath.isEmpty() || m_mediaMissing)
        return;
    if (m_player && !m_player->source().isEmpty())
        return;
    if (m_player) {
        m_player->setSource(m_mediaPath);
        if (m_audioControls)
            m_audioControls->attachPlayer(m_player);
    } else {
        makePlayer();
    }
    // The restore plays nothing: resuming is the visibility check's.
    if (const std::optional<qint64> saved = std::exchange(m_savedPosition, std::nullopt);
        saved && m_player)
        m_player->setPosition(*saved);
}

void FloatingVideoView::presentPlayerWindow(bool fullScreen)
{
    // The window plays the player there is once the file is back.
    m_itemRelease.cancel();
    restorePlayerItemIfNeeded();
    // One window serves until it reports that it closed. playerWindowClosed then clears the
    // pointer and the next call makes another.
    if (!m_playerWindow) {
        m_playerWindow = new VideoPlayerWindow(*this);
        connect(m_playerWindow, &VideoPlayerWindow::closed, this,
                &FloatingVideoView::playerWindowClosed);
    }
    m_playerWindow->present(fullScreen);
}

void FloatingVideoView::closePlayerWindow()
{
    if (VideoPlayerWindow *window = m_playerWindow)
        window->close();
}

bool FloatingVideoView::isPresentingPlayerWindow() const
{
    return m_playerWindow && m_playerWindow->isVisible();
}

void FloatingVideoView::playerWindowClosed()
{
    // Cleared first, so the check below no longer sees a presenting window and treats the view by
    // its own visibility: if it is scrolled out of sight, playback pauses.
    m_playerWindow.clear();
    updatePlaybackForVisibility();
    update();
}

// Where no still can be made, done runs before this returns. Otherwise it waits in m_posterDone
// for the tool's answer or for the next request, whichever comes first.
void FloatingVideoView::prepareExportPoster(std::function<void()> done)
{
    m_posterJob.reset();
    // A still asked for earlier is answered now, without one, so its caller is not left waiting.
    if (const std::function<void()> earlier = std::exchange(m_posterDone, nullptr))
        earlier();
    FloatingVideoViewDelegate *host = delegate();
    MediaTool *tool = host ? host->mediaTool() : nullptr;
    if (isAudioOnly() || m_mediaPath.isEmpty() || !QFileInfo(m_mediaPath).isFile() || !tool) {
        // The old still is dropped, so an export does not show a picture of media that is no
        // longer there.
        m_exportPoster = {};
        if (done)
            done();
        return;
    }
    const QRectF media = mediaRect();
    // Twice the longer side, kept within the limits: media of 480 by 270 asks for 960, one of 100
    // by 60 asks for 320 instead of 200, and one 1000 wide asks for 1600 instead of 2000.
    const int side = std::clamp(int(2 * std::max(media.width(), media.height())),
                                posterSmallestSide, posterLargestSide);
    const QString path = m_mediaPath;
    m_posterDone = std::move(done);
    m_posterJob = tool->poster(path, side, [this, path](auto image) {
        m_posterJob.reset();
        // The media changed while the picture was made: it is not this file's.
        if (path == m_mediaPath)
            m_exportPoster = image ? *image : QImage();
        // m_posterDone is emptied before the call, so a callback that asks for another still does
        // not find itself there and run twice.
        if (const std::function<void()> finished = std::exchange(m_posterDone, nullptr))
            finished();
    });
}

bool isVideoView(const FloatingObjectView &view)
{
    return dynamic_cast<const FloatingVideoView *>(&view);
}

// Objects that are not videos answer at once, so a caller can wait for done without knowing the
// type.
void prepareVideoExportPoster(FloatingObjectView &view, std::function<void()> done)
{
    if (auto *video = dynamic_cast<FloatingVideoView *>(&view))
        video->prepareExportPoster(std::move(done));
    else if (done)
        done();
}

// True means that this call switched the snapshot state on and endVideoExportPoster is due. A
// video already in that state gives false, so a nested caller does not end it early.
bool beginVideoExportPoster(FloatingObjectView &view)
{
    auto *video = dynamic_cast<FloatingVideoView *>(&view);
    if (!video || video->isAudioOnly() || video->isRenderingExportSnapshot())
        return false;
    video->setRenderingExportSnapshot(true);
    return true;
}

void endVideoExportPoster(FloatingObjectView &view)
{
    if (auto *video = dynamic_cast<FloatingVideoView *>(&view))
        video->setRenderingExportSnapshot(false);
}

bool isVideoRenderingExportPoster(const FloatingObjectView &view)
{
    const auto *video = dynamic_cast<const FloatingVideoView *>(&view);
    return video && video->isRenderingExportSnapshot();
}

QImage videoExportPoster(const FloatingObjectView &view)
{
    const auto *video = dynamic_cast<const FloatingVideoView *>(&view);
    return video ? video->exportPoster() : QImage();
}

void FloatingVideoView::setRenderingExportSnapshot(bool rendering)
{
    // Audio has no picture to swap, and an unchanged value needs no repaint.
    if (rendering == m_renderingExportSnapshot || isAudioOnly())
        return;
    m_renderingExportSnapshot = rendering;
    update();
}
