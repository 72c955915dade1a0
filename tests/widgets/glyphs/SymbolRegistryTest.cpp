/*
 * Asks the symbol registry for tinted images and icons and judges the images by their fully opaque
 * pixels. Known names must give art that is neither nearly empty nor a filled square, in the tint
 * asked for; unknown ones must give null results. Images are cached, and the image's cache key
 * tells a cached answer from a fresh drawing.
 */
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace {

// Every symbol name the note popover's rows, menus, buttons and Note Info face use.
const char *const popoverSymbols[] = {
    "alarm", "alarm.fill", "archivebox", "arrow.counterclockwise",
    "arrow.counterclockwise.circle.fill", "arrowshape.right", "bold", "bolt", "chart.bar.fill",
    "checklist", "checklist.checked", "checkmark", "chevron.left",
    "chevron.left.forwardslash.chevron.right", "chevron.right", "curlybraces", "diamond", "doc",
    "doc.on.clipboard", "doc.on.doc", "doc.plaintext", "doc.richtext", "doc.text",
    "doc.text.magnifyingglass", "eye", "eye.fill", "eye.slash.fill", "face.smiling",
    "face.smiling.inverse", "film", "folder", "folder.badge.plus", "gearshape", "house",
    "info.circle", "iphone", "italic", "link", "list.bullet", "list.number", "lock",
    "lock.fill", "magnifyingglass", "mic", "minus", "minus.circle.fill", "note.text", "oval",
    "paintpalette", "person.crop.circle", "photo", "pin", "plus", "plusminus",
    "plusminus.circle", "point.3.connected.trianglepath.dotted", "rectangle", "rectangle.fill",
    "rectangle.roundedtop", "rectangle.slash", "scope", "square.and.arrow.down",
    "square.and.arrow.up", "square.grid.2x2", "square.on.circle", "square.on.square", "star",
    "star.fill", "stop.circle.fill", "strikethrough", "tablecells", "text.alignleft",
    "text.bubble", "text.viewfinder", "textformat.size", "timer", "trash",
    "tray.and.arrow.down", "triangle", "underline", "video", "waveform", "xmark", "zzz"};

// Counts only fully opaque pixels, which leaves out soft, partly transparent edges. colour
// receives the last one found in row order and stays as it was when there is none.
int paintedPixels(const QImage &image, QRgb *colour = nullptr)
{
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb pixel = image.pixel(x, y); qAlpha(pixel) == 255) {
                ++painted;
                if (colour)
                    *colour = pixel;
            }
    return painted;
}

} // namespace

TEST(SymbolRegistry, EveryPopoverSymbolResolvesToVisibleArt)
{
    for (const char *name : popoverSymbols) {
        // Adds the symbol's name to each failure below, since the loop runs the same checks for
        // all of them.
        SCOPED_TRACE(name);
        const QString symbol = QString::fromLatin1(name);
        EXPECT_TRUE(SymbolRegistry::contains(symbol));
        EXPECT_TRUE(SymbolRegistry::names().contains(symbol));
        const QImage image = SymbolRegistry::tintedImage(symbol, 32, Qt::red);
        // ASSERT leaves the whole test, so the symbols after a null image go unchecked.
        ASSERT_FALSE(image.isNull());
        // Drawn, but not a filled square: some of the art, never all of it.
        const int painted = paintedPixels(image);
        EXPECT_GT(painted, 20);
        // 32 * 32 * 9 / 10 is 921 in whole numbers, out of 1024 pixels.
        EXPECT_LT(painted, 32 * 32 * 9 / 10);
        EXPECT_FALSE(SymbolRegistry::icon(symbol, Qt::black, 16).isNull());
    }
}

TEST(SymbolRegistry, TheLinkVideoAndCodeMinisSymbolsResolveToVisibleArt)
{
    for (const char *name :
         {"globe", "arrow.up.right", "waveform", "play.rectangle.fill", "doc.on.doc"}) {
        SCOPED_TRACE(name);
        const QImage image = SymbolRegistry::tintedImage(QString::fromLatin1(name), 32, Qt::red);
        ASSERT_FALSE(image.isNull());
        const int painted = paintedPixels(image);
        EXPECT_GT(painted, 20);
        EXPECT_LT(painted, 32 * 32 * 9 / 10);
    }
}

TEST(SymbolRegistry, ArtIsDrawnInTheGivenColourOnly)
{
    QRgb colour = 0;
    // The three channels differ, so two swapped ones would show. The count is asserted first
    // because colour is still 0 when no opaque pixel was found.
    ASSERT_GT(paintedPixels(SymbolRegistry::tintedImage(u"trash", 48, QColor(10, 200, 30)),
                            &colour),
              0);
    EXPECT_EQ(QColor::fromRgba(colour), QColor(10, 200, 30));
}

TEST(SymbolRegistry, ClearedCachesDrawTheSameArtAnew)
{
    const QImage first = SymbolRegistry::tintedImage(u"trash", 24, Qt::blue);
    EXPECT_EQ(SymbolRegistry::tintedImage(u"trash", 24, Qt::blue).cacheKey(), first.cacheKey())
        << "a second ask is answered from the cache";
    // first holds its own share of the pixels, so it stays valid when the caches let go of theirs.
    // The redrawn image has a new key, while == compares the pixels themselves.
    SymbolRegistry::clearCaches();
    const QImage redrawn = SymbolRegistry::tintedImage(u"trash", 24, Qt::blue);
    EXPECT_NE(redrawn.cacheKey(), first.cacheKey());
    EXPECT_EQ(redrawn, first);
}

TEST(SymbolRegistry, AnUnknownNameGivesNothing)
{
    EXPECT_FALSE(SymbolRegistry::contains(u"no.such.symbol"));
    // A known name behind a path is still unknown: the whole string has to match, and directory
    // steps are not followed.
    EXPECT_FALSE(SymbolRegistry::contains(u"../symbols/trash"));
    EXPECT_TRUE(SymbolRegistry::tintedImage(u"no.such.symbol", 16, Qt::black).isNull());
    EXPECT_TRUE(SymbolRegistry::icon(u"no.such.symbol", Qt::black, 16).isNull());
}
