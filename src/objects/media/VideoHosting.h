#pragma once

#include "model/objects/FloatingVideo.h"
#include "objects/hosting/Corner.h"
#include "objects/hosting/FloatingCopyShare.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/media/FloatingVideoView.h"

#include <QtCore/QObject>
#include <functional>
#include <optional>

class FloatingObjectHost;
class PrivateTemporaryRoot;
class QMimeData;

// Video and audio objects on a note's text view: the kind's slot with their views, selection,
// every change as one named undo step, the frames that follow the records, a move or resize
// as one step, caption, outline, footnotes, deletion, and opening, revealing, copying and
// dragging the media file out of the note. The views are made by `viewFactory` (the plain
// stand-in until the full media view comes) and play through `playerFactory`.
class VideoHosting final : public QObject
{
    Q_OBJECT

public:
    using Slot = FloatingKindSlot<FloatingVideo, FloatingVideoView>;
    using ViewFactory = std::function<FloatingVideoView *(const FloatingVideo &, VideoHosting &)>;

    static VideoHosting &install(FloatingObjectHost &host);
    static VideoHosting *of(const FloatingObjectHost &host);

    Slot &slot() const { return m_slot; }
    FloatingObjectHost &host() const { return m_host; }
    ViewFactory viewFactory;
    FloatingVideoView::PlayerFactory playerFactory;
    // The stored file of a record (its id and file extension); by default the note's
    // attachment store, none without one.
    std::function<QString(const QUuid &id, const QString &fileExtension)> sidecarPath;

    void select(const std::optional<QUuid> &id);
    // A click: Ctrl toggles the object in the multi-selection, otherwise it is selected alone.
    void selectFromView(FloatingVideoView &view, bool extendsSelection);
    void apply(const QList<FloatingVideo> &videos,
               const std::optional<QString> &actionName = std::nullopt);
    Rect frameFor(const FloatingVideo &video) const;

    // Draws every view again in the note's colours, the audio bars included.
    void redrawViews();

    // Gestures (VideoHosting+Gestures.cpp): live steps change the view's frame (a resize also
    // the record's width, without undo); the end stores the whole gesture as one step.
    void beginGesture(FloatingVideoView &view);
    void moveLive(FloatingVideoView &view, Point proposedOrigin);
    void resizeLive(FloatingVideoView &view, Corner corner, double proposedBodyWidth,
                    const Rect &startFrame);
    void endGesture(FloatingVideoView &view);

    // Structure (VideoHosting+Structure.cpp).
    // Stores the caption (an empty one is none), lays the view out again and ends every
    // floating selection.
    void setCaption(FloatingVideoView &view, const std::optional<QString> &caption);
    void relayoutView(FloatingVideoView &view);
    void toggleOutline(FloatingVideoView &view);
    void insertFootnote(const QUuid &id);
    void removeFootnote(const QUuid &id);
    // Asks first when the object carries a footnote or a reminder; one step with its footnote.
    void deleteVideo(const QUuid &id);
    bool deleteSelected();

    // The media file (VideoHosting+Files.cpp): each does nothing while the file is missing.
    std::optional<QString> existingMediaPath(const QUuid &id) const;
    void openInDefaultApp(const FloatingVideoView &view);
    void revealInFileManager(const FloatingVideoView &view);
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
    // The pointer left the note sideways during a move: the object stays, its file goes out
    // as a copy.
    void dragOutOfNote(FloatingVideoView &view);

private:
    VideoHosting(FloatingObjectHost &host, Slot &slot);
    FloatingVideoView *makeView(const FloatingVideo &video);
    void updateView(FloatingVideoView &view, const FloatingVideo &video);
    QString mediaPathOf(const FloatingVideo &video) const;
    // Only audio objects show badges beside their body.
    bool showsReminderBadge(const FloatingVideo &video) const;
    const PrivateTemporaryRoot *stagingRoot() const;
    // A copy of the records with the object changed; none without it.
    std::optional<QList<FloatingVideo>>
    changed(const QUuid &id, const std::function<void(FloatingVideo &)> &change) const;

    FloatingObjectHost &m_host;
    Slot &m_slot;
    std::optional<QList<FloatingVideo>> m_preGestureSnapshot;
};
