/*
 * Paints the two round marks of a video, each as a disc with a symbol centred on the given point.
 * Both functions save the painter and restore it, so the pen, brush, opacity and hints they set do
 * not leak into the caller's painting.
 */
#include "library/minis/media/VideoGlyphs.h"

#include "widgets/CardSymbols.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>

namespace {

constexpr double videoBadgePoints = 13;
constexpr double videoBadgePadding = 8;
constexpr double videoControlPoints = 28;
constexpr double videoControlSide = 64;
// The triangle's weight sits left of its box: moved right it looks centred.
constexpr double videoPlayNudge = 2;

// Expects the caller to have switched the pen off, or the disc would gain an outline. The ellipse
// takes radii, so a diameter of 64 is passed on as 32 each way.
void videoDrawDisc(QPainter &painter, const QPointF &centre, double diameter, const QColor &color)
{
    painter.setBrush(color);
    painter.drawEllipse(centre, diameter / 2, diameter / 2);
}

} // namespace

namespace VideoGlyphs {

void drawStaticBadge(QPainter &painter, const QPointF &centre)
{
    // The disc follows the symbol's natural width, with 8 points of padding on either side: a
    // symbol 12 wide would give a disc of 28.
    const double diameter =
        CardSymbols::naturalSize(videoBadgePoints).width() + 2 * videoBadgePadding;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    videoDrawDisc(painter, centre, diameter, QColor::fromRgbF(0, 0, 0, 0.5));
    CardSymbols::draw(painter, CardSymbols::Symbol::play, centre, videoBadgePoints, Qt::white);
    painter.restore();
}

void drawControl(QPainter &painter, const QPointF &centre, bool pause, double opacity)
{
    if (opacity <= 0)
        return;
    painter.save();
    // Multiplied with the painter's own opacity, so a control at 0.5 on a card drawn at 0.5 comes
    // out at 0.25 and fades along with its card.
    painter.setOpacity(painter.opacity() * opacity);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A frosted disc under a dimming one.
    videoDrawDisc(painter, centre, videoControlSide, QColor::fromRgbF(1, 1, 1, 0.18));
    videoDrawDisc(painter, centre, videoControlSide, QColor::fromRgbF(0, 0, 0, 0.28));
    CardSymbols::draw(painter, pause ? CardSymbols::Symbol::pause : CardSymbols::Symbol::play,
                      centre + QPointF(pause ? 0 : videoPlayNudge, 0), videoControlPoints,
                      Qt::white);
    painter.restore();
}

} // namespace VideoGlyphs
