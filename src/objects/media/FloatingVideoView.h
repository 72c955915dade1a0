#pragma once

#include "model/objects/FloatingVideo.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/media/MediaPlayer.h"

#include <QtCore/QPointer>
#include <functional>

class FloatingAudioControlsView;

// What the note's text view needs of a video or audio object's view, whichever view shows it:
// the record's values, the media file and the player made for it, the caption editor, the
// gesture state and the body inside the 8-point margin. The view owns its player.
class FloatingVideoView : public FloatingObjectView
{
    Q_OBJECT

public:
    // Makes the player of a media file; the view becomes its parent.
    using PlayerFactory = std::function<MediaPlayer *(const QString &filePath, QObject *parent)>;

    FloatingVideoView(const FloatingVideo &record, PlayerFactory playerFactory);
    ~FloatingVideoView() override;

    QUuid videoID() const { return objectID(); }
    const FloatingVideo &record() const { return m_record; }
    bool isAudioOnly() const { return m_record.isAudioOnly; }
    // Takes the record's values (file name, natural size, caption, footnote, outline) and
    // redraws.
    void apply(const FloatingVideo &record);

    // The media file: a new path loads a player for it; the same path looks again for a file
    // that was missing, and loads its player once it is there.
    void setMediaPath(const QString &path);
    QString mediaPath() const { return m_mediaPath; }
    MediaPlayer *player() const { return m_player; }
    // Pauses playback as the object leaves (its record is gone).
    void pausePlayback();

    // The player bar of an audio object, when this view shows one.
    virtual FloatingAudioControlsView *audioControls() const { return nullptr; }

    bool isEditingCaption() const { return m_editingCaption; }
    virtual void beginCaptionEditing() = 0;

    // How many badges (footnote, enabled reminder) an audio object shows beside its body.
    int badgeCount() const { return m_badgeCount; }
    void setHasReminder(bool hasReminder);
    // The view's bounds inset by 8, an audio object's narrowed further by its badge strip.
    QRectF bodyRect() const override;

    // The frame when the current move or resize began.
    Rect dragStartFrame() const { return m_dragStartFrame; }

    QString accessibleLabel() const override;

Q_SIGNALS:
    void playerChanged();

protected:
    // After the record's values changed.
    virtual void recordDidChange() { update(); }
    void setEditingCaption(bool editing);
    void setDragStartFrame(const Rect &frame) { m_dragStartFrame = frame; }
    // Whether this view plays its file; one that shows no picture of a video has no use for
    // a player.
    virtual bool usesPlayer() const { return true; }

private:
    void loadPlayer();

    FloatingVideo m_record;
    PlayerFactory m_playerFactory;
    QString m_mediaPath;
    bool m_mediaWasMissing = false;
    QPointer<MediaPlayer> m_player;
    bool m_editingCaption = false;
    bool m_hasReminder = false;
    int m_badgeCount = 0;
    Rect m_dragStartFrame;
};
