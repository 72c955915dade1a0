#pragma once

#include "library/attachments/AudioChipOverlay.h"
#include "model/previews/FullPictureThumbnailSource.h"

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>
#include <optional>

class HoverFade;
class MiniThumbnails;
class Scheduler;
enum class GridAttachmentCategory;

// One square of a card's attachment row: a typed chip (its category's colours and symbol, or
// the picture of an image or video) or the overflow chip ("+8" on a tinted glass), both with a
// thin inner edge. Hovering darkens, desaturates and shrinks it a little, easing over 0.14 s
// (no shrinking and no easing with Reduce Motion); pressing darkens and fades it slightly. Only
// presses on its rounded square are its own; the rest reach the widget below. It draws at any
// scale of its 44-point design. An audio chip draws its playback (AudioChipOverlay) in place of
// its symbol.
class GridAttachmentChipButton final : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr double side = 44;
    static constexpr double cornerRadius = 11;
    static constexpr double symbolPoints = 17;
    static constexpr double overflowFontPoints = 13;
    static constexpr double hoverSeconds = 0.14;

    struct Typed
    {
        GridAttachmentCategory category;
        std::optional<FullPictureThumbnailSource> thumbnailSource;
        // The chip's background when set; its symbol is then drawn in `inkColor`.
        std::optional<QColor> accentTint;
        QColor inkColor;
    };
    struct Overflow
    {
        qsizetype remaining = 0;
        QColor textColor;
        QColor edgeTint;
    };
    // The colour steps of the chip's current state, applied to its whole picture.
    struct Look
    {
        double brightness = 0;
        double saturation = 1;
        double opacity = 1;
        double scale = 1;
        bool operator==(const Look &) const = default;
    };

    GridAttachmentChipButton(Scheduler &scheduler, MiniThumbnails &thumbnails, QWidget *parent);
    ~GridAttachmentChipButton() override;

    void showTyped(const Typed &typed);
    void showOverflow(const Overflow &overflow);
    // What an audio chip shows of the in-place playback; idle until set.
    void setAudioOverlay(const AudioChipOverlay &overlay);
    AudioChipOverlay audioOverlay() const { return m_audio; }
    // Points of the design per widget pixel: 0.89 draws the chip 39.16 wide.
    void setScale(double scale);

    bool isOverflow() const { return m_overflow.has_value(); }
    double hoverProgress() const;
    Look look() const;
    // The look `hover` of the way to hovered (0...1), pressed or not.
    static Look lookAt(double hover, bool pressed, bool reduceMotion);

protected:
    bool hitButton(const QPoint &position) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    void loadThumbnail();
    QImage renderFace() const;
    void paintTyped(QPainter &painter) const;
    void paintOverflow(QPainter &painter) const;
    void paintEdge(QPainter &painter) const;

    MiniThumbnails &m_thumbnails;
    std::optional<Typed> m_typed;
    std::optional<Overflow> m_overflow;
    QImage m_thumbnail;
    AudioChipOverlay m_audio;
    double m_scale = 1;
    HoverFade *m_hover;
};
