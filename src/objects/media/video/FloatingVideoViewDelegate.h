#pragma once

#include "model/values/Corner.h"
#include "model/values/Geometry.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

struct FloatingObjectColorSelection;
class FloatingVideoView;
class MediaPlayer;
class MediaTool;
class QObject;

// What a video or audio object's view hands its note: every change it makes goes here, and the
// note stores it (a gesture as one undo step at its end). The view never writes its record.
// The video hosting of the note's text view implements it.
class FloatingVideoViewDelegate
{
public:
    virtual ~FloatingVideoViewDelegate() = default;

    // A click: with `extendsSelection` (Ctrl) the object joins or leaves the multi-selection,
    // otherwise it alone is selected.
    virtual void floatingVideoViewDidClick(FloatingVideoView &view, bool extendsSelection) = 0;
    // A move or resize begins: the view comes to the front and the note remembers its records.
    virtual void floatingVideoViewWillBeginGesture(FloatingVideoView &view) = 0;
    // The view moves to the origin, held inside the text area; the record stays.
    virtual void floatingVideoViewDidMove(FloatingVideoView &view, Point proposedOrigin) = 0;
    // The body takes the width (held to the text column) with the corner opposite `corner`
    // where it was in `startFrame`.
    virtual void floatingVideoViewDidResize(FloatingVideoView &view, Corner corner,
                                            double proposedBodyWidth, const Rect &startFrame) = 0;
    // The gesture ends: its place and width are stored as one step, none without a change.
    virtual void floatingVideoViewDidEndGesture(FloatingVideoView &view) = 0;
    virtual void floatingVideoViewSetCaption(FloatingVideoView &view,
                                             const std::optional<QString> &caption) = 0;
    // The view's frame follows its record again (the caption band came or went).
    virtual void floatingVideoViewDidChangeLayout(FloatingVideoView &view) = 0;
    // The media file, each doing nothing while it is missing.
    virtual void floatingVideoViewOpen(FloatingVideoView &view) = 0;
    virtual void floatingVideoViewShowInFolder(FloatingVideoView &view) = 0;
    virtual void floatingVideoViewCopy(FloatingVideoView &view) = 0;
    virtual void floatingVideoViewToggleOutline(FloatingVideoView &view) = 0;
    virtual void floatingVideoViewSetColor(FloatingVideoView &view,
                                           const FloatingObjectColorSelection &color,
                                           const QString &actionName) = 0;
    // Asks first when the object carries a footnote or a reminder.
    virtual void deleteFloatingVideo(const QUuid &id) = 0;
    virtual void insertFloatingVideoFootnote(const QUuid &id) = 0;
    virtual void removeFloatingVideoFootnote(const QUuid &id) = 0;
    virtual void showFloatingVideoFootnote(const QUuid &footnoteID) = 0;
    // The pointer left the note sideways during a move: the media file goes out as a copy.
    virtual void beginFloatingVideoDragOut(FloatingVideoView &view) = 0;
    // The size a measurement found for a record still at the unmeasured 640 × 360: stored
    // without an undo step.
    virtual void updateFloatingVideoNaturalSize(const QUuid &id, Size size) = 0;

    // The player of a media file (with its picture for a video); `parent` owns it.
    virtual MediaPlayer *makeMediaPlayer(const QString &path, bool showsPicture,
                                         QObject *parent) const = 0;
    // Probes and posters; none where there is no tool.
    virtual MediaTool *mediaTool() const = 0;
};
