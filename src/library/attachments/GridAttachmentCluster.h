#pragma once

#include "model/previews/FloaterThumb.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class GridAttachmentChipButton;
class GridAudioPlaybackController;
class MiniThumbnails;
class Scheduler;

// A card's row of attachment chips: one 44-point chip per attachment up to three, else two
// chips and an overflow chip counting the rest (GridAttachmentLayout), side by side and
// vertically centred. Each chip names and explains itself to screen readers, may carry its
// tooltip, reports its clicks and, for typed chips, the pointer entering (with the file, if
// any) and leaving. Audio chips show what the playback it follows plays of them. The whole row
// can be drawn at a scale. It keeps no state of its own but the chips' hover.
class GridAttachmentCluster final : public QWidget
{
    Q_OBJECT

public:
    struct Inputs
    {
        QList<FloaterThumb> thumbs;
        // The symbols of tinted chips and the overflow chip's count.
        QColor textColor;
        // The overflow chip's wash.
        QColor edgeTint;
        bool showsTooltips = false;
        double chipGap = 0;
        // Every typed chip's background when set; else each category's own colours.
        std::optional<QColor> accentTint;
        // The row's size against its 44-point design; the chips and gaps scale with it.
        double scale = 1;
    };
    struct Actions
    {
        std::function<void(const FloaterThumb &thumb)> onTapChip;
        std::function<void()> onTapOverflow;
        // The pointer entered a typed chip (its file, which may be none) or left it (none).
        std::function<void(const std::optional<QUrl> &file)> onChipHover;
    };

    GridAttachmentCluster(Scheduler &scheduler, MiniThumbnails &thumbnails,
                          QWidget *parent = nullptr);
    ~GridAttachmentCluster() override;

    void setInputs(Inputs inputs);
    void setActions(Actions actions);
    // The in-place playback the audio chips show, each under its attachment's identifier;
    // none shows every audio chip idle. It must outlive the row.
    void followPlayback(const GridAudioPlaybackController *playback);

    // The row's natural width for `entryCount` chips `gap` apart; 0 without any.
    static double naturalWidth(qsizetype entryCount, double gap);
    // The row's frame at its scale.
    QSizeF rowSize() const;
    QSize sizeHint() const override;

    // The chip buttons, left to right.
    QList<GridAttachmentChipButton *> chips() const { return m_chips; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void layOutChips();
    void showPlayback();
    void tapped(qsizetype entry);

    Scheduler &m_scheduler;
    MiniThumbnails &m_thumbnails;
    Inputs m_inputs;
    Actions m_actions;
    const GridAudioPlaybackController *m_playback = nullptr;
    QMetaObject::Connection m_playbackConnection;
    QList<GridAttachmentChipButton *> m_chips;
};
