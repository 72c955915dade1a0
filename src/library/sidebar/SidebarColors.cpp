/*
 * Works out the colours the sidebar paints with. sectionTint gives the base colour of a category
 * or folder, and the appearance variants and selection fills derive from it by limiting saturation
 * and value in HSV while keeping the hue. For a folder with an emoji the base comes from drawing
 * the glyph into a small image and averaging its pixels. Those results are kept in one table for
 * the whole process, so repeated painting does not draw the glyph again.
 */
#include "library/sidebar/SidebarColors.h"

#include "library/sidebar/SidebarCategories.h"
#include "model/appearance/ColorMath.h"
#include "model/library/LibrarySection.h"
#include "model/note/NoteFolder.h"
#include "platform/desktop/fonts/Fonts.h"
#include "store/NoteStore.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <algorithm>

namespace SidebarColors {

namespace {

constexpr int sidebarColorsEmojiCanvas = 32;
constexpr double sidebarColorsEmojiPoints = 26;
// Checked before an insert with "greater than", so the table can reach 257 entries.
constexpr qsizetype sidebarColorsEmojiCacheLimit = 256;

QHash<QString, std::optional<QColor>> &sidebarColorsEmojiCache()
{
    // An entry without a colour records that the emoji gives no tint, which differs from an emoji
    // not looked up yet. The table has no lock, so calls must come from one thread.
    static QHash<QString, std::optional<QColor>> cache;
    return cache;
}

ColorMath::Hsv sidebarColorsHsv(const QColor &color)
{
    const Rgb rgb = Rgb::fromQColor(color.toRgb());
    return ColorMath::hsvFromRgb(rgb.red, rgb.green, rgb.blue);
}

QColor sidebarColorsFromHsv(double hue, double saturation, double value, double alpha = 1)
{
    return ColorMath::rgbFromHsv(hue, saturation, value).withAlpha(alpha).toQColor();
}

QString sidebarColorsCategoryHex(LibrarySection::Kind kind)
{
    using Kind = LibrarySection::Kind;
    // Archived and unfiled have no catalogue entry, so their colours stand here. The others reuse
    // the catalogue's tint, which keeps one source for each category's colour.
    switch (kind) {
    case Kind::archived:
        return QStringLiteral("BCC0C9");
    case Kind::unfiled:
        return QStringLiteral("E7D9B9");
    default:
        break;
    }
    if (const auto *category = SidebarCategories::categoryForSection(LibrarySection(kind)))
        return category->tintHex;
    return {};
}

QFont sidebarColorsEmojiFont()
{
    QFont font = Fonts::system(sidebarColorsEmojiPoints);
    const QString family = QStringLiteral("Noto Color Emoji");
    // Without this family installed the system font stays, and the tint is taken from whatever
    // glyph it draws.
    if (QFontDatabase::families().contains(family))
        font.setFamilies({family});
    return font;
}

} // namespace

const QList<PaletteEntry> &folderColorPalette()
{
    // Built once, so the names keep the language that was active at the first call.
    static const QList<PaletteEntry> palette{
        {QCoreApplication::translate("SidebarColors", "Yellow"), QStringLiteral("E8DC7A")},
        {QCoreApplication::translate("SidebarColors", "Blue"), QStringLiteral("9FC6E8")},
        {QCoreApplication::translate("SidebarColors", "Pink"), QStringLiteral("E8B2C8")},
        {QCoreApplication::translate("SidebarColors", "Green"), QStringLiteral("B1D7AA")},
        {QCoreApplication::translate("SidebarColors", "Gray"), QStringLiteral("BCC0C9")},
        {QCoreApplication::translate("SidebarColors", "Lavender"), QStringLiteral("C2B2EB")},
        {QCoreApplication::translate("SidebarColors", "Cream"), QStringLiteral("E7D9B9")},
    };
    return palette;
}

QColor libraryAccentColor()
{
    return libraryColorFromHex(u"47A8A4");
}

QColor librarySelectedRowForeground()
{
    return libraryColorFromHex(u"EAF6FF");
}

QColor libraryColorFromHex(QStringView hex)
{
    return ColorMath::colorFromHex(hex).toQColor();
}

QColor sidebarMaterial(bool isDark)
{
    return isDark ? QColor(0x2C, 0x2C, 0x2E) : QColor(0xEC, 0xEC, 0xEE);
}

QColor sectionTint(const LibrarySection &section, const NoteStore &store)
{
    if (!section.isFolder())
        return libraryColorFromHex(sidebarColorsCategoryHex(section.kind()));
    // The folder id is dereferenced only after isFolder() held. A folder no longer in the store
    // gets the accent.
    const std::optional<NoteFolder> folder = store.folderByID(*section.folderId());
    if (!folder)
        return libraryAccentColor();
    // The emoji's tint wins over the stored colour. An emoji that yields none falls through to
    // that colour, and then to the accent.
    if (const auto emoji = folderEmoji(folder->glyphEmoji)) {
        if (const auto tint = emojiTintColor(*emoji))
            return *tint;
    }
    // A stored colour that cannot be read shows as grey, not as the accent.
    if (folder->colorHex)
        return libraryColorFromHex(*folder->colorHex);
    return libraryAccentColor();
}

QColor lightAppearanceVariant(const QColor &color, bool isDark)
{
    if (isDark)
        return color;
    // Darkens and strengthens a tint for a light background: saturation 0.3 and value 0.9 become
    // 0.62 and 0.66. Near-greys are raised only to 0.1, so they do not turn into a distinct
    // colour. The result is opaque whatever alpha came in.
    const auto hsv = sidebarColorsHsv(color);
    const double saturation =
        hsv.saturation < 0.12 ? std::max(hsv.saturation, 0.1) : std::max(hsv.saturation, 0.62);
    return sidebarColorsFromHsv(hsv.hue, saturation, std::min(hsv.value, 0.66));
}

QColor darkAppearanceVariant(const QColor &color, bool isDark)
{
    if (!isDark)
        return color;
    const auto hsv = sidebarColorsHsv(color);
    // Only pale colours are strengthened: 0.2 becomes 0.5, while 0.05 and 0.4 stay as they are.
    // Value is raised to at least 0.8, so a dark tint stays readable.
    const double saturation = hsv.saturation >= 0.1 && hsv.saturation < 0.3 ? 0.5 : hsv.saturation;
    return sidebarColorsFromHsv(hsv.hue, saturation, std::max(hsv.value, 0.8));
}

QColor schemeTint(const LibrarySection &section, const NoteStore &store, bool isDark)
{
    const QColor tint = sectionTint(section, store);
    // Each variant returns its input unchanged in the other appearance, so the flag passed must
    // match the function chosen.
    return isDark ? darkAppearanceVariant(tint, true) : lightAppearanceVariant(tint, false);
}

QColor vividSectionTint(const LibrarySection &section, const NoteStore &store)
{
    const auto hsv = sidebarColorsHsv(sectionTint(section, store));
    // Near-greys keep their saturation so they still look grey; the rest get at least 0.5. Value
    // is held in a narrow mid range: 0.9 becomes 0.52 and 0.2 becomes 0.4.
    const double saturation =
        hsv.saturation < 0.12 ? hsv.saturation : std::max(hsv.saturation, 0.5);
    return sidebarColorsFromHsv(hsv.hue, saturation, std::clamp(hsv.value, 0.4, 0.52));
}

QColor selectionFill(const LibrarySection &section, const NoteStore &store, bool isDark)
{
    if (!isDark) {
        QColor fill = vividSectionTint(section, store);
        fill.setAlphaF(0.9f);
        return fill;
    }
    const auto hsv = sidebarColorsHsv(sectionTint(section, store));
    // The dark fill has a fixed value of 0.75 and an opacity of 0.45, so the background shows
    // through. Saturation is bounded on both sides, except for near-greys: 0.9 becomes 0.55.
    const double saturation =
        hsv.saturation < 0.12 ? hsv.saturation : std::clamp(hsv.saturation, 0.4, 0.55);
    return sidebarColorsFromHsv(hsv.hue, saturation, 0.75, 0.45);
}

std::optional<QColor> emojiDominantColor(const QString &emoji)
{
    // This format stores colours not multiplied by alpha, so the channels read below are the true
    // ones. In a premultiplied image half-transparent pixels would read too dark.
    QImage image(sidebarColorsEmojiCanvas, sidebarColorsEmojiCanvas, QImage::Format_ARGB32);
    image.setDevicePixelRatio(1);
    // A new QImage has uninitialised pixels, which would otherwise enter the average.
    image.fill(Qt::transparent);
    {
        // The painter lives in its own scope so that drawing has ended before the pixels are read.
        QPainter painter(&image);
        const QFont font = sidebarColorsEmojiFont();
        painter.setFont(font);
        const QFontMetricsF metrics(font);
        const double width = metrics.horizontalAdvance(emoji);
        const double height = metrics.height();
        // Centres the glyph's box on the canvas: a width of 30 starts at x = 1. A wider one, say
        // 36, starts at -2 and loses both edges.
        const QPointF topLeft(sidebarColorsEmojiCanvas / 2.0 - width / 2,
                              sidebarColorsEmojiCanvas / 2.0 - height / 2);
        painter.drawText(QRectF(topLeft, QSizeF(width, height)), Qt::AlignLeft | Qt::AlignTop,
                         emoji);
    }
    // An image that could not be allocated is null and reports height 0.
    if (image.height() == 0)
        return std::nullopt;
    double red = 0, green = 0, blue = 0, weight = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const double alpha = qAlpha(pixel) / 255.0;
            // Skips faint edge pixels: alpha 63 of 255 is left out, 64 counts.
            if (alpha <= 0.25)
                continue;
            const double r = qRed(pixel) / 255.0;
            const double g = qGreen(pixel) / 255.0;
            const double b = qBlue(pixel) / 255.0;
            const auto hsv = ColorMath::hsvFromRgb(r, g, b);
            // Vivid, bright pixels dominate. An opaque pure red weighs 1.02 × 0.95 = 0.969 and an
            // opaque white 0.02 × 0.95 = 0.019, so about 51 white pixels balance one red. Black
            // weighs nothing, which keeps dark outlines from muddying the tint.
            const double w = alpha * (hsv.saturation + 0.02) * std::min(hsv.value, 0.95);
            red += r * w;
            green += g * w;
            blue += b * w;
            weight += w;
        }
    }
    // Greys and glyphs that draw almost nothing give no tint.
    if (weight <= 2)
        return std::nullopt;
    return Rgb{red / weight, green / weight, blue / weight, 1}.toQColor();
}

std::optional<QColor> emojiTintColor(const QString &emoji)
{
    auto &cache = sidebarColorsEmojiCache();
    // A stored "no tint" is returned as well, so such an emoji is not drawn again on every paint.
    if (const auto found = cache.constFind(emoji); found != cache.constEnd())
        return *found;
    const std::optional<QColor> color = emojiDominantColor(emoji);
    // Empties the whole table instead of evicting single entries: the new emoji that finds 257
    // entries leaves just itself. Dropped tints are worked out again when next asked for.
    if (cache.size() > sidebarColorsEmojiCacheLimit)
        cache.clear();
    cache.insert(emoji, color);
    return color;
}

qsizetype emojiTintCacheSize()
{
    return sidebarColorsEmojiCache().size();
}

bool emojiTintIsCached(const QString &emoji)
{
    // Also true for an emoji stored as having no tint.
    return sidebarColorsEmojiCache().contains(emoji);
}

std::optional<QString> folderEmoji(const std::optional<QString> &glyphEmoji)
{
    return NoteFolder::sanitizedGlyph(glyphEmoji);
}

} // namespace SidebarColors
