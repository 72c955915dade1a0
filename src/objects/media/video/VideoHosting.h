#pragma once

#include "model/objects/media/FloatingVideo.h"
#include "model/values/Corner.h"
#include "objects/hosting/FloatingCopyShare.h"
#include "objects/hosting/KindSlotHosting.h"
#include "objects/media/video/FloatingVideoViewDelegate.h"

#include <functional>
#include <memory>
#include <optional>

class FloatingObjectHost;
class FloatingVideoView;
class PrivateTemporaryRoot;
class QMimeData;

// Video and audio objects on a note's text view: the kind's slot with their views, selection,
// every change as one named undo step, the frames that follow the records, a move or resize
// as one step, caption, outline, colour, footnotes, deletion, the measured size of a new video,
// and opening, revealing, copying and dragging the media file out of the note. It is the
// delegate of every FloatingVideoView; players come from `playerFactory`, probes and posters
// from `mediaTool`.
class VideoHosting final : public KindSlotHosting<FloatingVideo, FloatingVideoView>,
                           public FloatingVideoViewDelegate
{
    Q_OBJECT

public:
    using PlayerFactory =
        std::function<MediaPlayer *(const QString &path, bool showsPicture, QObject *parent)>;

    static VideoHosting &install(FloatingObjectHost &host);
    static VideoHosting *of(const FloatingObjectHost &host);

    FloatingObjectHost &host() const { return m_host; }
    PlayerFactory playerFactory;
    std::shared_ptr<MediaTool> mediaToolInstance;
    // The stored file of a record (its id and file extension); by default the note's
    // attachment store, none without one.
    std::function<QString(const QUuid &id, const QString &fileExtension)> sidecarPath;

    Rect frameFor(const FloatingVideo &video) const;

    // Draws every view again in the note's colours, the audio bars included.
    void redrawViews();

    // FloatingVideoViewDelegate. Gestures (VideoHosting+Gestures.cpp): live steps change the
    // view's frame (a resize also the record's width, without undo); the end stores the whole
    // gesture as one step.
    void floatingVideoViewDidClick(FloatingVideoView &view, bool extendsSelection) override;
    void floatingVideoViewWillBeginGesture(FloatingVideoView &view) override;
    void floatingVideoViewDidMove(FloatingVideoView &view, Point proposedOrigin) override;
    void floatingVideoViewDidResize(FloatingVideoView &view, Corner corner,
                                    double proposedBodyWidth, const Rect &startFrame) override;
    void floatingVideoViewDidEndGesture(FloatingVideoView &view) override;
    // Structure (VideoHosting+Structure.cpp). The caption (an empty one is none) is stored, the
    // view laid out again and the object selected.
    void floatingVideoViewSetCaption(FloatingVideoView &view,
                                     const std::optional<QString> &caption) override;
    void floatingVideoViewDidChangeLayout(FloatingVideoView &view) override;
    void floatingVideoViewToggleOutline(FloatingVideoView &view) override;
    void floatingVideoViewSetColor(FloatingVideoView &view,
                                   const FloatingObjectColorSelection &color,
                                   const QString &actionName) override;
    // Asks first when the object carries a footnote or a reminder; one step with its footnote.
    void deleteFloatingVideo(const QUuid &id) override;
    void insertFloatingVideoFootnote(const QUuid &id) override;
    void removeFloatingVideoFootnote(const QUuid &id) override;
    void showFloatingVideoFootnote(const QUuid &footnoteID) override;
    void updateFloatingVideoNaturalSize(const QUuid &id, Size size) override;
    bool deleteSelected();
    // The media file (VideoHosting+Files.cpp): each does nothing while the file is missing.
    void floatingVideoViewOpen(FloatingVideoView &view) override;
    void floatingVideoViewShowInFolder(FloatingVideoView &view) override;
    void floatingVideoViewCopy(FloatingVideoView &view) override;
    // The pointer left the note sideways during a move: the object stays, its file goes out
    // as a copy.
    void beginFloatingVideoDragOut(FloatingVideoView &view) override;
    MediaPlayer *makeMediaPlayer(const QString &path, bool showsPicture,
                                 QObject *parent) const override;
    MediaTool *mediaTool() const override { return mediaToolInstance.get(); }

    std::optional<QString> existingMediaPath(const QUuid &id) const;
    // The object on the clipboard: the staged file's URL, its name and the caption, outline
    // and width strings (the bytes only when asked for, and only up to 16 MiB). False when
    // the file is missing.
    bool copy(const QUuid &id);
    // The object's part of a copy of several objects: its media file under its name; none
    // when the file is missing.
    std::optional<FloatingCopyShare> copyShare(const QUuid &id) const;
    // What a copy or a drag out carries (the drag leaves the name out).
    QMimeData *mimeData(const FloatingVideo &video, const QString &filePath,
                        bool withFileName) const;

private:
    template<class> friend struct KindInstall;
    VideoHosting(FloatingObjectHost &host, Slot &slot);
    FloatingVideoView *makeView(const FloatingVideo &video);
    void updateView(FloatingVideoView &view, const FloatingVideo &video);
    QString mediaPathOf(const FloatingVideo &video) const;
    bool hasReminder(const QUuid &id) const;
    const PrivateTemporaryRoot *stagingRoot() const;

    std::optional<QList<FloatingVideo>> m_preGestureSnapshot;
};
