/*
 * Translates title info and sizes into the runs and glyph that the title label paints, keeping no
 * state of its own. `render` appends the runs in drawing order, each optional part preceded by a
 * run of spaces, and then has `titlebarGlyph` choose the picture. Positions are left to the
 * painter; spacing and raising travel with the runs as kerning and baseline offset.
 * `emojiGlyphImage` is also called while painting, when the device pixel ratio no longer matches
 * the image.
 */
#include "library/window/LibraryTitlebarRendering.h"

#include "library/list/LibraryListTextStyles.h"
#include "library/window/LibraryTitlebarInfo.h"
#include "library/window/LibraryTitlebarLayout.h"
#include "model/appearance/ColorMath.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double titlebarCountAlpha = 0.48;
constexpr double titlebarSelectionPointSize = 14;
constexpr double titlebarSelectionRaise = 6;
constexpr double titlebarLockShrink = 1.5; // the lock reads large beside the other symbols

// Sets both variants, because light or dark is chosen only at paint time. The grey is a copy, so
// the shared label style keeps its own alpha.
AppearanceGrey titlebarWithAlpha(AppearanceGrey grey, double alpha)
{
    grey.light.alpha = alpha;
    grey.dark.alpha = alpha;
    return grey;
}

LibraryTitlebarGlyph titlebarGlyph(const LibraryTitlebarInfo &info,
                                   const LibraryTitlebarLayout &layout, double devicePixelRatio)
{
    LibraryTitlebarGlyph glyph;
    if (info.emoji) {
        glyph.kind = LibraryTitlebarGlyph::Kind::emoji;
        glyph.name = *info.emoji;
        glyph.pointSize = layout.glyphPointSize;
        glyph.emojiImage = LibraryTitlebarRenderer::emojiGlyphImage(
            *info.emoji, layout.glyphPointSize, devicePixelRatio);
        return glyph;
    }
    // A missing or unregistered name returns the default glyph of kind `none`, for which nothing
    // is painted.
    if (!info.glyphName || !SymbolRegistry::contains(*info.glyphName))
        return glyph;
    glyph.kind = LibraryTitlebarGlyph::Kind::symbol;
    glyph.name = *info.glyphName;
    glyph.pointSize = layout.glyphPointSize;
    // At the standard 22 points the lock comes out at 20.5.
    if (glyph.name == u"lock")
        glyph.pointSize -= titlebarLockShrink;
    if (info.glyphColorHex)
        glyph.tint = ColorMath::colorFromHex(*info.glyphColorHex);
    return glyph;
}

} // namespace

// Spacer runs count as text: "Notes", "(12)" and "2 selected" give "Notes (12)  2 selected", with
// one space and then two.
QString LibraryTitlebarRendering::text() const
{
    QString text;
    for (const LibraryTitlebarRun &run : runs)
        text += run.text;
    return text;
}

namespace LibraryTitlebarRenderer {

LibraryTitlebarRendering render(const LibraryTitlebarInfo &info,
                                const LibraryTitlebarLayout &layout, double devicePixelRatio)
{
    const QFont titleFont = Fonts::system(layout.titlePointSize, QFont::Bold);
    const QFont countFont = Fonts::system(layout.countPointSize, QFont::Medium);
    const AppearanceGrey label = LibraryListTextStyles::primary;

    LibraryTitlebarRendering rendering;
    rendering.runs.append({info.section, titleFont, label});
    if (layout.showsCount && info.count) {
        const double space = QFontMetricsF(countFont).horizontalAdvance(u' ');
        // The space's own advance is part of the gap. With a gap of 8 and a space 4.5 wide the
        // kerning is 3.5; a space wider than the gap gets 0, not a negative value.
        rendering.runs.append(
            {QStringLiteral(" "), countFont, label, std::max(layout.countGap - space, 0.0)});
        rendering.runs.append(
            {*info.count, countFont, titlebarWithAlpha(label, titlebarCountAlpha)});
    }
    if (info.selection) {
        rendering.runs.append({QStringLiteral("  "), titleFont, label});
        // The 0 is the kerning, written out because the raise is the field after it.
        rendering.runs.append({*info.selection,
                               Fonts::system(titlebarSelectionPointSize, QFont::Medium),
                               LibraryListTextStyles::secondary, 0, titlebarSelectionRaise});
    }
    rendering.glyph = titlebarGlyph(info, layout, devicePixelRatio);
    return rendering;
}

QImage emojiGlyphImage(const QString &emoji, double pointSize, double devicePixelRatio)
{
    const QFont font = Fonts::system(pointSize);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(emoji);
    const double height = metrics.height();
    // Rounded up to whole points: a width of 27.3 and a height of 26.1 give a side of 28, which at
    // a ratio of 1.5 makes 42 pixels.
    const double side = std::ceil(std::max({width, height, 1.0}));
    // A ratio of zero or less counts as 1, so the image always has pixels.
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    const int pixels = int(std::ceil(side * ratio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that drawing below is in points and not in pixels.
    image.setDevicePixelRatio(ratio);
    // A new QImage has undefined contents, so it must be cleared before drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QPointF origin((side - width) / 2, (side - height) / 2);
    // `drawText` places the baseline, not the top, so the ascent is added to the top of the
    // centred box.
    painter.drawText(QPointF(origin.x(), origin.y() + metrics.ascent()), emoji);
    return image;
}

} // namespace LibraryTitlebarRenderer
