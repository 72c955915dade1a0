/*
 * Paints a note's paper, border and shadow from a set of colours, using the note window's own
 * painter. Paper and shadow both derive their surface from surfaceOf, so they agree on how clear
 * the paper is. The drawn shadow and its reported reach share one shape, so a change to it alters
 * both together.
 */
#include "windows/services/previews/NotePaperPreview.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteOutlineEffect.h"
#include "model/appearance/StickyColor.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/painting/RoundedRectShadow.h"
#include "windows/window/NotePaperPainter.h"
#include "windows/window/NoteRootViewState.h"

#include <QtCore/QRectF>
#include <algorithm>

namespace {

StickySurfaceStyle surfaceOf(const NotePaperPreview::Paper &paper)
{
    // Only the Glassworks stock paper is glass: an absent stock colour compares unequal, so party
    // and custom colours never are.
    return {paper.topHex, paper.bottomHex, paper.opacity,
            paper.stockColor == StickyColor::Glassworks,
            AccessibilitySettings::reduceTransparency()};
}

RoundedRectShadow::Shape shadowShape()
{
    return {NoteShadowStyle::blurRadius, PaperStyle::cornerRadius,
            QPointF(0, NoteShadowStyle::downwardOffset)};
}

} // namespace

void NotePaperPreview::paint(QPainter &painter, const QRectF &bounds, const Paper &paper)
{
    const StickySurfaceStyle surface = surfaceOf(paper);
    const bool glass = surface.isGlass;
    // The stock colour is tested before it is read; without one the border is neither flat nor
    // given an outline effect.
    const bool flat = paper.stockColor && NoteRootViewState::drawsFlatBorder(*paper.stockColor);
    const NoteChromeStyle chrome{
        ColorMath::colorFromHex(paper.borderHex), paper.opacity, flat, glass,
        paper.stockColor ? StickyPalette::outlineEffect(*paper.stockColor) : std::nullopt};
    // The surface goes first, as the border is drawn over it.
    NotePaperPainter::paintSurface(painter, bounds, surface);
    NotePaperPainter::paintChrome(painter, bounds, chrome);
}

void NotePaperPreview::paintShadow(QPainter &painter, const QRectF &bounds, const Paper &paper)
{
    // As strong as a note window's: faint, and fainter as the paper clears.
    const double alpha = 0.16 * paper.opacity * std::clamp(surfaceOf(paper).paperOpacity(), 0.0, 1.0);
    // An opacity of 0.5 with a paper opacity of 0.8 gives 0.16 * 0.5 * 0.8 = 0.064. Written as a
    // negation, the test also turns away a value that is not a number.
    if (!(alpha > 0) || bounds.isEmpty())
        return;
    RoundedRectShadow::paint(painter, bounds, shadowShape(),
                             ColorMath::colorFromHex(paper.shadowHex).toQColor(), alpha);
}

double NotePaperPreview::shadowReach()
{
    return RoundedRectShadow::reach(shadowShape());
}
