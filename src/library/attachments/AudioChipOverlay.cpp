/*
 * Draws an audio chip's symbol and, while its audio is loaded, a wash and a progress ring. The
 * state is first copied from the playback controller into a small value, and painting then reads
 * only that value, so two states can be compared without asking the controller again.
 */
#include "library/attachments/AudioChipOverlay.h"

#include "library/attachments/GridAudioPlaybackController.h"
#include "library/attachments/ProgressRing.h"
#include "model/attachments/GridAttachmentCategory.h"
#include "model/values/Rgb.h"
#include "widgets/CardSymbols.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QPainter>
#include <algorithm>

AudioChipOverlay AudioChipOverlay::of(const GridAudioPlaybackController &playback,
                                      const QUuid &chipID)
{
    // An inactive chip gets the default value, which stays equal while another chip's progress
    // moves.
    if (!playback.isActive(chipID))
        return {};
    return {true, playback.isPlaying(), playback.progress()};
}

QString AudioChipOverlay::glyph(GridAttachmentCategory category) const
{
    if (!active)
        return GridAttachmentCategories::systemImage(category);
    return playing ? QStringLiteral("pause.fill") : QStringLiteral("play.fill");
}

double AudioChipOverlay::ringLineWidth(double chipWidth)
{
    // The minimum applies below a width of 50: a chip 40 wide gets 2 rather than 1.6, one 100 wide
    // gets 4.
    return std::max(0.04 * chipWidth, 2.0);
}

void AudioChipOverlay::paint(QPainter &painter, const QRectF &chip, GridAttachmentCategory category,
                             double iconPoints) const
{
    const QColor color = GridAttachmentCategories::symbolColor(category).toQColor();
    CardSymbols::draw(painter, glyph(category), chip.center(), iconPoints, color);
    if (!active)
        return;
    // The wash covers the symbol too; the ring comes last so that it is not dimmed.
    painter.fillRect(chip, ColorMixing::withOpacity(Qt::black, washOpacity));
    ProgressRing::paint(painter, chip.adjusted(ringInset, ringInset, -ringInset, -ringInset),
                        progress, ringLineWidth(chip.width()), color);
}
