#pragma once

#include "model/objects/media/FloatingVideo.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/media/video/VideoFramePainter.h"
#include "objects/media/video/VideoViewGeometry.h"
#include "platform/input/CursorStack.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <functional>
#include <memory>
#include <optional>

class FloatingFootnoteBadgeView;
class FloatingReminderBadgeView;
class FloatingAudioControlsView;
class FloatingObjectColorController;
class FloatingVideoViewDelegate;
class MediaPlayer;
class MediaToolJob;
class MirvoTextView;
class QLineEdit;
class QMenu;
class QScrollArea;
class QWindow;
class ScheduledTween;
class Scheduler;
class VideoPlaybackControls;
class VideoPlayerWindow;

// One video or audio object of a note over the note's text. A video shows its picture, painted
// upright from the player's frames into a rounded rectangle, under the program's own controls
// (a bottom bar with play, time, timeline and full screen, mute in the top strip, a play
// button in the middle while paused; shown while hovered or paused); an audio object shows
// its player bar. The view keeps one player for its media file, measures a video that has no
// size yet, pauses while it cannot be seen and lets go of the file after 30 s out of sight.
// It is moved from the bands of the picture that the controls leave free, resized from its
// corner handles once selected, and offers its commands in its own menu. Every change goes to
// its delegate, the note's video hosting (FloatingVideoView+*.cpp: one file per concern).
class FloatingVideoView final : public FloatingObjectView, public FloatingObjectOutlining
{
    Q_OBJECT

public:
    // The size media insertion stores while it knows none.
    static constexpr double unmeasuredWidth = 640;
    static constexpr double unmeasuredHeight = 360;
    static constexpr double outlineRadius = 8;
    static constexpr double itemReleaseSeconds = 30;
    // A window this faint or fainter counts as hidden.
    static constexpr double hiddenWindowOpacity = 0.05;
    static constexpr double badgeHoldSeconds = 3;
    static constexpr double badgeAnimationSeconds = 0.18;

    FloatingVideoView(const FloatingVideo &record, const QString &mediaPath,
                      FloatingVideoViewDelegate *delegate);
    ~FloatingVideoView() override;

    QUuid videoID() const { return objectID(); }
    const FloatingVideo &record() const { return m_record; }
    bool isAudioOnly() const { return m_record.isAudioOnly; }
    // The media's displayed size, each side at least 1.
    double naturalWidth() const { return m_naturalWidth; }
    double naturalHeight() const { return m_naturalHeight; }
    // Takes a newer record of the same object: name, natural size (moves of 0.5 or less
    // ignored), caption, footnote, outline and colour.
    void apply(const FloatingVideo &record);
    // An enabled reminder of the note points at the object (the note tells).
    void setHasReminder(bool hasReminder);
    bool hasReminder() const { return m_hasReminder; }

    // The media file: the same path keeps the player and its position, and looks again for a
    // file that was missing; another path loads it into the same player.
    void setMediaPath(const QString &path);
    QString mediaPath() const { return m_mediaPath; }
    bool isMediaMissing() const { return m_mediaMissing; }
    MediaPlayer *player() const;
    // How far the stored picture is turned to show it upright (0, 90, 180, 270, clockwise).
    int clockwiseRotation() const { return m_frames.clockwiseRotation(); }
    const VideoFramePainter &frames() const { return m_frames; }
    VideoPlaybackControls &controls() const { return *m_controls; }
    FloatingAudioControlsView *audioControls() const { return m_audioControls; }
    // Stops playback as the object leaves.
    void pausePlayback();
    // Lets go of the player, its file and every observer and timer; the view stays inert until
    // it gets a file again. Harmless twice.
    void tearDown();

    // Visibility (FloatingVideoView+Playback.cpp). Hidden: outside the note's visible area, in
    // a window that is not shown or not exposed, or one at opacity 0.05 or less. Hidden, a
    // playing player pauses and its file goes after 30 s (its position kept); seen again, the
    // file comes back at that position and playback resumes when this view had paused it.
    void updatePlaybackForVisibility();
    bool isHiddenFromView() const;
    bool didPauseForOffscreen() const { return m_didPauseForOffscreen; }
    bool isItemReleaseScheduled() const { return m_itemRelease.isPending(); }
    void releasePlayerItem();
    void releasePlayer();
    // While the note cannot be seen: the player goes, the file and the position stay, and a
    // video that was playing resumes once it is seen again. A full-screen player keeps playing.
    void suspendForBackground();
    void restorePlayerItemIfNeeded();
    std::optional<qint64> savedPosition() const { return m_savedPosition; }
    // Full screen and the preview: one top-level window painting this view's picture, which
    // counts as seen while it shows.
    void presentPlayerWindow(bool fullScreen);
    void closePlayerWindow();
    bool isPresentingPlayerWindow() const;
    VideoPlayerWindow *playerWindow() const;
    // Export: a still picture at 0.1 s drawn in place of the live picture while a snapshot is
    // taken; `done` runs when it is ready (or there is none).
    void prepareExportPoster(std::function<void()> done);
    const QImage &exportPoster() const { return m_exportPoster; }
    void setRenderingExportSnapshot(bool rendering);
    bool isRenderingExportSnapshot() const { return m_renderingExportSnapshot; }

    // Geometry (FloatingVideoView+Pointer.cpp).
    QRectF bodyRect() const override;
    double captionBandHeight() const;
    QRectF mediaRect() const;
    int audioBadgeCount() const;
    std::optional<Corner> resizeCorner(const QPointF &point) const;
    QWidget *hitTest(const QPointF &point) override;
    // The cursor over a point; none leaves it to the note.
    std::optional<Qt::CursorShape> cursorAt(const QPointF &point) const;
    bool isHovering() const { return m_hovering; }
    void setHovering(bool hovering);
    // The frame at the start of the current gesture.
    Rect dragStartFrame() const { return m_dragStartFrame; }
    bool dragLeadsMultiSelection() const { return m_dragLeadsMultiSelection; }
    // Whether the controls show: while hovered, paused or held by a press on them.
    bool showsControls() const;

    // Badges (FloatingVideoView+Badges.cpp).
    VideoViewGeometry::BadgeFrames badgeFrames() const;
    std::optional<QRectF> footnoteBadgeFrame() const { return badgeFrames().footnote; }
    std::optional<QRectF> footnoteAnchor(const QUuid &footnoteID) const override
    {
        return m_record.footnoteID == footnoteID ? footnoteBadgeFrame() : std::nullopt;
    }
    std::optional<QRectF> reminderBadgeFrame() const { return badgeFrames().reminder; }
    bool badgesRaised() const;
    void holdBadgesUp(double seconds);
    void footnoteBadgeClicked();
    void reminderBadgeClicked();

    // Caption (FloatingVideoView+Caption.cpp).
    bool isEditingCaption() const { return !m_captionEditor.isNull(); }
    QLineEdit *captionEditor() const;
    void beginCaptionEdit();
    void commitCaptionEdit();
    void cancelCaptionEdit();

    // The menu (FloatingVideoView+Menu.cpp), built anew each time.
    std::unique_ptr<QMenu> makeContextMenu();
    void showContextMenu(const QPoint &globalPosition);
    void preview();
    void toggleFootnote();
    void setReminder();
    void removeReminder(const QUuid &reminderID);

    // Colour.
    std::optional<QColor> overrideColor() const;
    FloatingObjectColorController *colorController();
    void refreshOutline() override { update(); }
    // After the note's text colour, paper or text opacity changed.
    void refreshNoteAppearance();

    // Accessibility (FloatingVideoView+Accessibility.cpp).
    AccessibleRole accessibleRole() const override { return AccessibleRole::button; }
    QString accessibleLabel() const override;
    QString accessibleHelp() const override;
    QString accessibleValue() const override;
    QList<AccessibleAction> accessibleActions() const override;
    void activateFromKeyboard(bool preview) override;
    void aboutToBeRemoved() override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintObject(QPainter &painter) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void selectionDidChange() override;

private:
    FloatingVideoViewDelegate *delegate() const;
    // The menu's and assistive tools' commands: each finds the view again when it runs, since
    // it may be gone by then, and does nothing then.
    using Command = std::function<void(FloatingVideoView &)>;
    std::function<void()> guarded(Command command) const;
    static Command delegated(void (FloatingVideoViewDelegate::*operation)(FloatingVideoView &));
    // Asks its note first when it carries a footnote or a reminder.
    void deleteObject();
    MirvoTextView *hostTextView() const;
    Scheduler &scheduler() const;
    // Lets go of the open caption field, which goes on the next turn; none while none is open.
    QLineEdit *closeCaptionEditor();

    // Media (FloatingVideoView.cpp).
    void loadMedia(const QString &path);
    void recheckMissingMedia();
    void makePlayer();
    void probeMedia();
    void mediaProbed(Size displayed, int rotation);
    void setCaption(const std::optional<QString> &caption);

    // Playback (FloatingVideoView+Playback.cpp).
    void installVisibilityObservers();
    void removeVisibilityObservers();
    void scheduleItemRelease();
    void playerWindowClosed();

    // Badges: they glide from where they were shown to their place now.
    void animateBadgesFrom(const VideoViewGeometry::BadgeFrames &shown);

    // Drawing (FloatingVideoView+Drawing.cpp).
    void paintPicture(QPainter &painter, const QRectF &media);
    void paintPoster(QPainter &painter, const QRectF &media) const;
    void paintCaption(QPainter &painter) const;
    void paintSelection(QPainter &painter) const;
    // The badges follow their frames as they rise and fall.
    void layOutBadges();
    QColor selectionColor() const;
    QColor textColorOfNote() const;
    void layoutChildren();

    // Pointer (FloatingVideoView+Pointer.cpp).
    enum class PressTarget { nothing, player, handle, footnoteBadge, reminderBadge, object };
    PressTarget pressTargetAt(const QPointF &point) const;
    void press(QMouseEvent &event, bool doubleClick);
    void beginResize(Corner corner, const QPointF &inParent);
    void beginMove(const QPointF &inParent);
    void dragMove(const QPointF &inParent, const QPointF &inView, const QPointF &global);
    void endGesture();
    void pushCursor(Qt::CursorShape shape);
    void popCursor();
    void trackHover(const QPointF &point);

    FloatingVideo m_record;
    FloatingVideoViewDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateLife;
    double m_naturalWidth = 1;
    double m_naturalHeight = 1;
    bool m_hasReminder = false;

    QString m_mediaPath;
    bool m_mediaMissing = false;
    QPointer<MediaPlayer> m_player;
    VideoFramePainter m_frames;
    std::unique_ptr<VideoPlaybackControls> m_controls;
    FloatingAudioControlsView *m_audioControls = nullptr;
    std::unique_ptr<MediaToolJob> m_probe;
    QString m_probedPath;

    // Playback.
    QList<QMetaObject::Connection> m_visibilityConnections;
    QPointer<QWindow> m_observedWindow;
    QPointer<QWidget> m_observedTopLevel;
    bool m_didPauseForOffscreen = false;
    ScheduledWork m_itemRelease;
    std::optional<qint64> m_savedPosition;
    QPointer<VideoPlayerWindow> m_playerWindow;
    QImage m_exportPoster;
    std::unique_ptr<MediaToolJob> m_posterJob;
    std::function<void()> m_posterDone;
    bool m_renderingExportSnapshot = false;

    // Badges.
    bool m_hovering = false;
    bool m_forceBadgesUp = false;
    ScheduledWork m_badgeHoldRelease;
    ScheduledTween *m_badgeTween = nullptr;
    VideoViewGeometry::BadgeFrames m_badgesFrom;
    double m_badgeProgress = 1;
    FloatingFootnoteBadgeView *m_footnoteBadge;
    FloatingReminderBadgeView *m_reminderBadge;

    // Gestures.
    Rect m_dragStartFrame;
    QPointF m_dragStartMouse;
    std::optional<Corner> m_activeResizeCorner;
    bool m_dragLeadsMultiSelection = false;
    CursorStack::Held m_heldCursor;
    bool m_pressOnControls = false;

    QPointer<QLineEdit> m_captionEditor;
};
