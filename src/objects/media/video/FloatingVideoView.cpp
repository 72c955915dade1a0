/*
 * Builds the view, keeps one player on its media file and passes Qt events to the parts concerned.
 * A path goes through setMediaPath into loadMedia, which checks the file, fills or makes the
 * player and then starts a probe; the probe's result turns the picture and may send a measured
 * size to the delegate. Newer records come back through apply, which redoes only the work the
 * changed fields call for. tearDown undoes all of this and leaves a view that can load again.
 */
#include "objects/media/video/FloatingVideoView.h"

#include "editor/host/FloatingAccentColor.h"
#include "editor/textview/EnclosingTextView.h"
#include "editor/textview/reach/TextViewFocus.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "model/values/AssignIfChanged.h"
#include "objects/color/ObjectColorController.h"
#include "objects/footnotes/FloatingFootnoteBadgeView.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"
#include "objects/hosting/views/WhileViewExists.h"
#include "objects/media/video/FloatingAudioControlsView.h"
#include "objects/media/video/FloatingVideoViewDelegate.h"
#include "objects/media/video/VideoPlaybackControls.h"
#include "objects/media/video/VideoPlayerWindow.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/MediaTool.h"
#include "widgets/ScheduledTween.h"

#include <QtCore/QFileInfo>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QLineEdit>
#include <cmath>

namespace {

// A natural size as the view keeps it: a number, at least 1.
double videoViewNaturalSide(double side)
{
    // The finite test has to come first: std::max(NaN, 1.0) gives NaN back, and infinity would
    // pass as well. So NaN and infinity become 1, 0.4 becomes 1 and 1920 stays.
    return std::isfinite(side) ? std::max(side, 1.0) : 1.0;
}

// Both sides must lie within 0.5 of the placeholder: 640.4 × 360 still counts as unmeasured, 641 ×
// 360 does not. A video that really is 640 × 360 counts too.
bool videoViewIsUnmeasured(double width, double height)
{
    return std::abs(width - FloatingVideoView::unmeasuredWidth) <= 0.5 &&
           std::abs(height - FloatingVideoView::unmeasuredHeight) <= 0.5;
}

} // namespace

FloatingVideoView::FloatingVideoView(const FloatingVideo &record, const QString &mediaPath,
                                     FloatingVideoViewDelegate *delegate)
    : FloatingObjectView(record.id), m_record(record), m_delegate(delegate),
      m_delegateLife(dynamic_cast<QObject *>(delegate)),
      m_naturalWidth(videoViewNaturalSide(record.naturalWidth)),
      m_naturalHeight(videoViewNaturalSide(record.naturalHeight)),
      m_controls(std::make_unique<VideoPlaybackControls>(*this)),
      m_footnoteBadge(new FloatingFootnoteBadgeView(this)),
      m_reminderBadge(new FloatingReminderBadgeView(this))
{
    // isAudioOnly reads m_record, and the kind never changes afterwards, so the player bar is made
    // here or not at all.
    if (isAudioOnly())
        m_audioControls = new FloatingAudioControlsView(this);
    // The callbacks hold a bare `this`; their holders belong to the view and must not outlive it.
    m_footnoteBadge->onClick = [this] {
        footnoteBadgeClicked();
    };
    m_reminderBadge->onClick = [this] {
        reminderBadgeClicked();
    };
    m_controls->onFullScreen = [this] {
        if (isPresentingPlayerWindow())
            closePlayerWindow();
        else
            presentPlayerWindow(true);
    };
    // Loading comes after the controls and the player bar exist, since makePlayer hands the new
    // player to both.
    loadMedia(mediaPath);
    updateAccessibility();
}

FloatingVideoView::~FloatingVideoView()
{
    tearDown();
}

MediaPlayer *FloatingVideoView::player() const
{
    return m_player;
}

VideoPlayerWindow *FloatingVideoView::playerWindow() const
{
    return m_playerWindow;
}

QLineEdit *FloatingVideoView::captionEditor() const
{
    return m_captionEditor;
}

// The QPointer empties itself when the delegate is destroyed, while m_delegate would dangle; go
// through this method instead of the raw pointer. A delegate that is not a QObject fails the
// constructor's dynamic_cast and reads as none from the start.
FloatingVideoViewDelegate *FloatingVideoView::delegate() const
{
    return m_delegateLife ? m_delegate : nullptr;
}

std::function<void()> FloatingVideoView::guarded(Command command) const
{
    return whileViewExists(*this, std::move(command));
}

// The delegate is looked up when the command runs, not when it is built, so a command kept past
// the delegate's life does nothing.
FloatingVideoView::Command
FloatingVideoView::delegated(void (FloatingVideoViewDelegate::*operation)(FloatingVideoView &))
{
    return [operation](FloatingVideoView &view) {
        if (FloatingVideoViewDelegate *host = view.delegate())
            (host->*operation)(view);
    };
}

void FloatingVideoView::deleteObject()
{
    if (FloatingVideoViewDelegate *host = delegate())
        host->deleteFloatingVideo(videoID());
}

MirvoTextView *FloatingVideoView::hostTextView() const
{
    return enclosingTextView(*this);
}

Scheduler &FloatingVideoView::scheduler() const
{
    return textViewSchedulerOrMain(hostTextView());
}

void FloatingVideoView::apply(const FloatingVideo &record)
{
    // The whole record is swapped in at once; the old one stays at hand to tell which follow-up
    // work is needed.
    const FloatingVideo old = std::exchange(m_record, record);
    // The view keeps its kind: it never turns from a picture into a player bar.
    m_record.isAudioOnly = old.isAudioOnly;
    // Measured against the kept size, not the old record: from 640, a new 640.5 is ignored and 641
    // is taken. NaN fails the comparison and leaves the kept size alone.
    if (std::abs(record.naturalWidth - m_naturalWidth) > 0.5)
        m_naturalWidth = videoViewNaturalSide(record.naturalWidth);
    if (std::abs(record.naturalHeight - m_naturalHeight) > 0.5)
        m_naturalHeight = videoViewNaturalSide(record.naturalHeight);
    // The old caption goes back first so that setCaption sees a difference; otherwise it would
    // return early and skip the layout and the accessibility update.
    if (old.caption != record.caption) {
        m_record.caption = old.caption;
        setCaption(record.caption);
    }
    if (old.footnoteID != record.footnoteID || old.isOutlined != record.isOutlined)
        updateAccessibility();
    if (old.footnoteID != record.footnoteID)
        layOutBadges();
    update();
}

void FloatingVideoView::setCaption(const std::optional<QString> &caption)
{
    if (!assignIfChanged(m_record.caption, caption))
        return;
    update();
    layoutChildren();
    updateAccessibility();
}

void FloatingVideoView::setHasReminder(bool hasReminder)
{
    if (!assignIfChanged(m_hasReminder, hasReminder))
        return;
    layoutChildren();
    update();
}

void FloatingVideoView::setMediaPath(const QString &path)
{
    if (path == m_mediaPath)
        recheckMissingMedia();
    else
        loadMedia(path);
}

void FloatingVideoView::loadMedia(const QString &path)
{
    m_mediaPath = path;
    // The saved position belongs to the previous file and must not carry over to this one.
    m_savedPosition.reset();
    m_frames.clear();
    // An empty path means there is no file at all, which is different from a missing one, so
    // recheckMissingMedia has nothing to look for.
    if (path.isEmpty()) {
        m_mediaMissing = false;
        releasePlayer();
        return;
    }
    m_mediaMissing = !QFileInfo(path).isFile();
    if (m_mediaMissing) {
        // Nothing plays until the file arrives; the next look for it loads it.
        releasePlayer();
        return;
    }
    // A player already there only changes its source, so the controls and the picture connection
    // stay attached to it.
    if (m_player)
        m_player->setSource(path);
    else
        makePlayer();
    probeMedia();
}

void FloatingVideoView::recheckMissingMedia()
{
    if (!m_mediaMissing || m_mediaPath.isEmpty() || !QFileInfo(m_mediaPath).isFile())
        return;
    releasePlayer();
    // The argument is m_mediaPath itself, passed by reference, so loadMedia must not clear that
    // member while it still reads `path`.
    loadMedia(m_mediaPath);
}

// Without a delegate, or when it gives no player, null is passed on to the controls and the player
// bar, so neither keeps an earlier player.
void FloatingVideoView::makePlayer()
{
    FloatingVideoViewDelegate *host = delegate();
    MediaPlayer *player = host ? host->makeMediaPlayer(m_mediaPath, !isAudioOnly(), this) : nullptr;
    m_player = player;
    if (player && !isAudioOnly())
        connect(player, &MediaPlayer::videoPictureChanged, this, [this] {
            // tearDown empties m_player before it pauses and unloads the player, so a picture
            // signal sent during those calls finds none here.
            if (m_player)
                m_frames.setPicture(m_player->videoPicture());
            update();
        });
    m_controls->setPlayer(player);
    if (m_audioControls)
        m_audioControls->attachPlayer(player);
}

void FloatingVideoView::probeMedia()
{
    // An audio object has no picture to turn or measure.
    FloatingVideoViewDelegate *host = delegate();
    MediaTool *tool = host ? host->mediaTool() : nullptr;
    if (isAudioOnly() || !tool || m_probedPath == m_mediaPath)
        return;
    // The callback keeps its own copy of the path and compares it with the current one, so a
    // result for a file since replaced is dropped.
    const QString path = m_mediaPath;
    m_probe = tool->probe(path, [this, path](auto probe) {
        m_probe.reset();
        const MediaStreamInfo *picture = probe ? probe->picture() : nullptr;
        // A failed measurement is not tried again until the file is loaded anew.
        if (path != m_mediaPath || !picture)
            return;
        // Set only after a result with a picture: loading the same path again then skips the
        // probe, while a failed one is repeated.
        m_probedPath = path;
        mediaProbed(picture->displayedSize().value_or(Size{}), picture->clockwiseRotation);
    });
}

// The rotation applies every time, the size only under the conditions below. With 640 × 360 kept
// and 1920 × 1080 found, the delegate gets the new size; with 800 × 600 kept, nothing is sent.
// m_naturalWidth and m_naturalHeight stay as they are here and change when the updated record
// arrives through apply.
void FloatingVideoView::mediaProbed(Size displayed, int rotation)
{
    m_frames.setClockwiseRotation(rotation);
    update();
    // Only a record that was never measured takes the size; the note stores it without a step.
    if (displayed.width > 1 && displayed.height > 1 &&
        videoViewIsUnmeasured(m_naturalWidth, m_naturalHeight) && hostTextView()) {
        if (FloatingVideoViewDelegate *host = delegate())
            host->updateFloatingVideoNaturalSize(videoID(), displayed);
    }
}

void FloatingVideoView::pausePlayback()
{
    if (m_player)
        m_player->pause();
}

void FloatingVideoView::tearDown()
{
    m_itemRelease.cancel();
    m_badgeHoldRelease.cancel();
    m_probe.reset();
    m_posterJob.reset();
    // Gone without a word back: the view may be on its way out.
    if (VideoPlayerWindow *window = m_playerWindow) {
        disconnect(window, nullptr, this, nullptr);
        window->close();
    }
    if (MediaPlayer *player = m_player) {
        // Cleared first, so that code run by the calls below no longer reaches this player through
        // the view.
        m_player = nullptr;
        player->pause();
        // The empty source lets go of the file now; the player object itself goes later, from the
        // event loop.
        player->setSource({});
        player->deleteLater();
    }
    m_controls->setPlayer(nullptr);
    if (m_audioControls)
        m_audioControls->attachPlayer(nullptr);
    m_frames.clear();
    // With the path empty, setMediaPath sees even the former file as a new one and loads it; the
    // cleared m_probedPath lets it be probed again.
    m_mediaPath.clear();
    m_probedPath.clear();
    m_savedPosition.reset();
    m_didPauseForOffscreen = false;
    removeVisibilityObservers();
}

// Ends what reaches beyond the view: the colour session, the auto-scroll, the cursor and the
// player window. The player is only paused here; tearDown lets go of it.
void FloatingVideoView::aboutToBeRemoved()
{
    closeColorSession();
    // The auto-scroll is shared, so it is stopped only when the drag is this view's own.
    if (isDragging())
        FloatingDragAutoScroll::shared().stop();
    popCursor();
    pausePlayback();
    closePlayerWindow();
}

std::optional<QColor> FloatingVideoView::overrideColor() const
{
    return FloatingObjectColorSelection::of(m_record).ownColor();
}

// `read` looks at m_record on each call and so follows later records. `commit` leaves m_record
// alone and hands the choice to the delegate; without one, it only repaints.
FloatingObjectColorController *FloatingVideoView::colorController()
{
    return &colorControllerFor(QStringLiteral("Change Video Color"), [this] {
        return FloatingObjectColorController::Binding{
            .read = [this] { return FloatingObjectColorSelection::of(m_record); },
            .commit =
                [this](const FloatingObjectColorSelection &choice, const QString &actionName) {
                    if (FloatingVideoViewDelegate *host = delegate())
                        host->floatingVideoViewSetColor(*this, choice, actionName);
                    update();
                },
            .accent =
                [this] {
                    return Rgb::fromQColor(floatingObjectAccentColor(*this, overrideColor()));
                }};
    });
}

bool FloatingVideoView::event(QEvent *event)
{
    switch (event->type()) {
    // Hover comes from the viewport: the view itself takes no mouse events.
    case QEvent::ParentAboutToChange:
        // At this point parentWidget is still the old parent, the last chance to take the filter
        // off it; at ParentChange it is already the new one.
        if (parentWidget())
            parentWidget()->removeEventFilter(this);
        break;
    case QEvent::ParentChange:
        if (parentWidget())
            parentWidget()->installEventFilter(this);
        break;
    case QEvent::Show:
        installVisibilityObservers();
        updatePlaybackForVisibility();
        break;
    default:
        break;
    }
    return FloatingObjectView::event(event);
}

bool FloatingVideoView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_captionEditor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape) {
            cancelCaptionEdit();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The text takes the keyboard, which ends the field and commits it.
            if (MirvoTextView *textView = hostTextView())
                focusTextView(*textView, Qt::OtherFocusReason);
            // Covers a view without a text view, where no focus change ends the field. Otherwise
            // this can be the second commit for one key press, so commitCaptionEdit has to accept
            // a call with no field open.
            commitCaptionEdit();
            return true;
        }
    } else if (watched == m_captionEditor && event->type() == QEvent::FocusOut) {
        // Not consumed: the event goes on, so the field still handles its own loss of focus.
        commitCaptionEdit();
    } else if (watched == parentWidget()) {
        // The position is in the parent's coordinates: for a view at (100, 50), a pointer at (130,
        // 70) becomes (30, 20). The event passes on, so the parent still gets it.
        if (event->type() == QEvent::MouseMove)
            trackHover(mapFromParent(static_cast<QMouseEvent *>(event)->position()));
        else if (event->type() == QEvent::Leave)
            setHovering(false);
    } else if (watched == m_observedTopLevel || watched == m_observedWindow) {
        // Two objects are watched because Expose goes to a QWindow and not to a widget.
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Expose:
        case QEvent::WindowStateChange:
            updatePlaybackForVisibility();
            break;
        default:
            break;
        }
    }
    return FloatingObjectView::eventFilter(watched, event);
}

void FloatingVideoView::resizeEvent(QResizeEvent *event)
{
    FloatingObjectView::resizeEvent(event);
    layoutChildren();
}

void FloatingVideoView::selectionDidChange()
{
    FloatingObjectView::selectionDidChange();
    // The corner handles work only while selected, so a cursor set for the former state may no
    // longer fit.
    unsetCursor();
}
