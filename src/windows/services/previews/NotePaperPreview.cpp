#include "windows/services/previews/NotePaperPreview.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteOutlineEffect.h"
#include "model/appearance/StickyColor.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "windows/window/NotePaperPainter.h"
#include "windows/window/NoteRootViewState.h"

#include <QtCore/QRectF>

void NotePaperPreview::paint(QPainter &painter, const QRectF &bounds, const Paper &paper)
{
    const bool glass = paper.stockColor == StickyColor::Glassworks;
    const StickySurfaceStyle surface{paper.topHex, paper.bottomHex, paper.opacity, glass,
                                     AccessibilitySettings::reduceTransparency()};
    const bool flat = paper.stockColor && NoteRootViewState::drawsFlatBorder(*paper.stockColor);
    const NoteChromeStyle chrome{
        ColorMath::colorFromHex(paper.borderHex), paper.opacity, flat, glass,
        paper.stockColor ? StickyPalette::outlineEffect(*paper.stockColor) : std::nullopt};
    NotePaperPainter::paintSurface(painter, bounds, surface);
    NotePaperPainter::paintChrome(painter, bounds, chrome);
}
