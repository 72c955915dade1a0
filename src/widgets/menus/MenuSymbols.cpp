/*
 * Turns a symbol name into an image or a menu icon. A name goes first to the glyph table and then
 * to the symbol registry, which yields a black shape. The icon is built by asking for that shape
 * at each screen ratio and recolouring it for each icon mode, so the colours are those of the
 * QMenu palette at the time of the call.
 */
#include "widgets/menus/MenuSymbols.h"

#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/menus/MenuGlyphs.h"

#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <cmath>

namespace {

QImage tintedSymbol(const QImage &mask, const QColor &color)
{
    QImage image = mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // SourceIn replaces the mask's colour with the fill and keeps its alpha, so soft edges stay
    // soft.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    return image;
}

QList<double> menuScreenPixelRatios()
{
    QList<double> ratios{1.0};
    for (const QScreen *screen : QGuiApplication::screens())
        ratios.append(screen->devicePixelRatio());
    // std::unique drops only neighbouring duplicates, hence the sort first: screens at 2, 1 and 2
    // give 1 and 2.
    std::sort(ratios.begin(), ratios.end());
    ratios.erase(std::unique(ratios.begin(), ratios.end()), ratios.end());
    return ratios;
}

} // namespace

namespace MenuSymbols {

QImage mask(QStringView name, double points, double devicePixelRatio)
{
    if (const std::optional<MenuGlyph> glyph = menuGlyphNamed(name))
        return menuGlyphMask(*glyph, points, devicePixelRatio);
    // Rounded up to whole pixels: 14 points at a ratio of 1.25 are 17.5, so 18 are asked for.
    QImage art = SymbolRegistry::tintedImage(name, int(std::ceil(points * devicePixelRatio)),
                                             QColor(Qt::black));
    if (!art.isNull())
        art.setDevicePixelRatio(devicePixelRatio);
    return art;
}

QIcon icon(QStringView name, double points)
{
    const QPalette palette = QApplication::palette("QMenu");
    const std::pair<QIcon::Mode, QColor> looks[] = {
        {QIcon::Normal, palette.color(QPalette::Active, QPalette::WindowText)},
        {QIcon::Disabled, palette.color(QPalette::Disabled, QPalette::WindowText)},
        {QIcon::Active, palette.color(QPalette::Active, QPalette::HighlightedText)},
        {QIcon::Selected, palette.color(QPalette::Active, QPalette::HighlightedText)},
    };
    QIcon result;
    for (const double ratio : menuScreenPixelRatios()) {
        const QImage shape = mask(name, points, ratio);
        // One missing size gives up the whole icon, so callers get a null icon and not a partly
        // filled one.
        if (shape.isNull())
            return {};
        for (const auto &[mode, color] : looks) {
            QPixmap pixmap = QPixmap::fromImage(tintedSymbol(shape, color));
            pixmap.setDevicePixelRatio(ratio);
            result.addPixmap(pixmap, mode);
        }
    }
    return result;
}

} // namespace MenuSymbols
