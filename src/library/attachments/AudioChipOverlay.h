#pragma once

#include <QtCore/QString>

class GridAudioPlaybackController;
class QPainter;
class QRectF;
class QUuid;
enum class GridAttachmentCategory;

// What an audio chip draws over its fill: its category's symbol while its audio is not loaded;
// once loaded, a pause glyph while playing or a play glyph while paused, a light dark wash over
// the chip and the played fraction as a ring.
struct AudioChipOverlay
{
    static constexpr double washOpacity = 0.08;
    static constexpr double ringInset = 2;

    bool active = false;
    bool playing = false;
    double progress = 0;

    bool operator==(const AudioChipOverlay &) const = default;

    // The chip's look while the controller plays what it plays.
    static AudioChipOverlay of(const GridAudioPlaybackController &playback, const QUuid &chipID);

    // The symbol's name in SymbolRegistry.
    QString glyph(GridAttachmentCategory category) const;
    // A ring line of 4% of the chip's width, at least 2.
    static double ringLineWidth(double chipWidth);
    void paint(QPainter &painter, const QRectF &chip, GridAttachmentCategory category,
               double iconPoints) const;
};
