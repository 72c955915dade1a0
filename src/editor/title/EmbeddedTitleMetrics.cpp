/*
 * Works out the numbers a title strip is laid out and painted with: its heights, the zone that
 * takes presses, where the line and its baseline fall, how far glyphs overshoot the ascender, and
 * which colour each grapheme gets. The functions build on one another: the strip's height starts
 * from the line height, the line's top from the baseline offset, and a rainbow title from the
 * colour runs. Callers pass plain values and hold no object. The state kept between calls is the
 * line height, computed once, and a font cache without a lock, so glyph measuring has to stay on
 * one thread.
 */
#include "editor/title/EmbeddedTitleMetrics.h"

#include "model/appearance/fonts/TitleFontFitting.h"
#include "model/values/text/TextCharacters.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/desktop/PointPaintDevice.h"

#include <QtCore/QHash>
#include <QtCore/QtEndian>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QRawFont>
#include <cmath>

namespace EmbeddedTitleMetrics {

namespace {

constexpr double minimumTitleLineHeight = 24;
constexpr double clickZoneMinimumWidth = 132;
constexpr double clickZoneTextPadding = 28;

bool finiteRect(const QRectF &rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
           std::isfinite(rect.height());
}

// The top of the font's bounding box above the baseline, from its "head" table.
std::optional<double> fontBoxTop(const QRawFont &raw)
{
    // The table is big-endian, with unitsPerEm at byte 18 and the signed yMax at byte 42, so 44
    // bytes are the least that both reads need.
    const QByteArray head = raw.fontTable("head");
    if (head.size() < 44)
        return std::nullopt;
    const auto unitsPerEm = qFromBigEndian<quint16>(head.constData() + 18);
    const auto yMax = qFromBigEndian<qint16>(head.constData() + 42);
    if (unitsPerEm == 0)
        return std::nullopt;
    // Scales font units to pixels: a yMax of 2000 at 1000 units per em and 18 pixels gives 36.
    return double(yMax) * raw.pixelSize() / unitsPerEm;
}

double fallbackRise(const QRawFont &raw)
{
    // Without a readable table the ascent stands in for the box top, and the rise comes out as 0.
    return fontBoxTop(raw).value_or(raw.ascent()) - raw.ascent();
}

} // namespace

double titleLineHeight()
{
    // Computed on the first call and kept for the life of the process.
    static const double height = std::max(
        minimumTitleLineHeight, TitleFontFitting::lineHeight(Fonts::system(18, QFont::DemiBold)));
    return height;
}

double stripHeight()
{
    // At the minimum line height this is 24 + 8 + 6 + 0.75 + 6 = 44.75.
    return titleLineHeight() + 8 + 6 + 0.75 + 6;
}

std::optional<QRectF> titleClickZone(const QRectF &strip, const std::optional<QRectF> &text,
                                     Qt::Alignment alignment)
{
    if (!finiteRect(strip) || !(strip.width() > 0) || !(strip.height() > 0))
        return std::nullopt;
    const bool usableText = text && finiteRect(*text) && text->width() > 0;
    double width = 0;
    double centre = 0;
    if (usableText) {
        // Text 80 wide gives 108 and is raised to 132, text 200 wide gives 228, and neither may
        // exceed the strip.
        width = std::min(std::max(text->width() + clickZoneTextPadding, clickZoneMinimumWidth),
                         strip.width());
        centre = text->center().x();
    } else {
        width = std::min(clickZoneMinimumWidth, strip.width());
        if (alignment & Qt::AlignHCenter)
            centre = strip.center().x();
        else if (alignment & Qt::AlignRight)
            centre = strip.right() - 0.5 * width;
        else
            centre = strip.left() + 0.5 * width;
    }
    // The width is already capped to the strip, so both edges can hold at once. In a strip from 0
    // to 300, a zone 132 wide centred on 30 would start at -36 and is moved to 0.
    const double x = std::min(strip.right() - width, std::max(strip.left(), centre - 0.5 * width));
    return QRectF(x, strip.top(), width, strip.height());
}

double titleBaselineOffset(const QFont &font)
{
    // Measures a line that is really laid out. The width of 10000 keeps the two letters from
    // wrapping.
    QTextLayout layout(QStringLiteral("Ag"), font, &PointPaintDevice::shared());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(10000);
    layout.endLayout();
    return line.isValid() ? line.ascent() : QFontMetricsF(font).ascent();
}

double titleLineTop(const QFont &font, double top, double height)
{
    const QFontMetricsF metrics(font, &PointPaintDevice::shared());
    const double capHeight = metrics.capHeight() > 0 ? metrics.capHeight() : 0.7 * metrics.ascent();
    // With top 0, height 24, capitals 12 high and a baseline offset of 17, the result is 18 - 17 -
    // 1.5 = -0.5. The baseline then lies at 16.5 and the capitals' middle at 10.5, which is 1.5
    // above 12.
    return top + (height + capHeight) * 0.5 - titleBaselineOffset(font) - 1.5;
}

namespace {

// A font as the first lines of notes measure it, with the tops of the glyphs measured so far:
// every note window asks about its own first line, mostly in the same few fonts and letters.
struct MeasuredFont
{
    QRawFont raw;
    QHash<quint32, double> glyphTops;

    double glyphTop(quint32 glyph)
    {
        auto found = glyphTops.constFind(glyph);
        // The glyph's rectangle has y growing downwards from the baseline, so its top is negated
        // to give a height above it.
        if (found == glyphTops.cend())
            found = glyphTops.insert(glyph, -raw.boundingRect(glyph).top());
        return *found;
    }
};

// Measured on the GUI thread, where the text views lay out.
MeasuredFont &measuredFont(const QFont &font)
{
    constexpr qsizetype keptFonts = 32;
    static QHash<QString, MeasuredFont> fonts;
    // A family installed meanwhile may stand where a fallback stood.
    static const QMetaObject::Connection forgetOnFontChange =
        qGuiApp ? QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                                   [] { fonts.clear(); })
                : QMetaObject::Connection();
    const QString key = font.key();
    if (const auto found = fonts.find(key); found != fonts.end())
        return *found;
    // A full cache is emptied as a whole, so no order of use has to be tracked.
    if (fonts.size() >= keptFonts)
        fonts.clear();
    // One point to a pixel, as the note text is laid out: the font on that device shares the
    // layout's own font engine, so no second engine is opened and sized for the measure.
    QRawFont raw = QRawFont::fromFont(QFont(font, &PointPaintDevice::shared()));
    // A font sized in points reports a pixel size of -1, and its point size is then used as
    // pixels.
    if (raw.isValid())
        raw.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF());
    return *fonts.insert(key, MeasuredFont{raw, {}});
}

} // namespace

double glyphRiseAboveAscender(const QFont &font, const QString &text)
{
    MeasuredFont &measured = measuredFont(font);
    const QRawFont &raw = measured.raw;
    if (!raw.isValid())
        return 0;
    if (text.isEmpty())
        return fallbackRise(raw);
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    // The text's size counts UTF-16 units, so a surrogate pair that maps to one glyph also ends
    // here, as does glyph 0, the one for a missing character.
    if (glyphs.size() != text.size() || glyphs.contains(0u))
        return fallbackRise(raw);
    // Starting from the ascent makes lower glyphs count for nothing: with an ascent of 17 and a
    // tallest glyph of 19.5 the rise is 2.5.
    double highest = raw.ascent();
    for (const quint32 glyph : glyphs)
        highest = std::max(highest, measured.glyphTop(glyph));
    return std::max(0.0, highest - raw.ascent());
}

QList<QColor> defaultRainbowPalette()
{
    return {QColor(255, 59, 48), QColor(255, 149, 0), QColor(255, 204, 0), QColor(52, 199, 89),
            QColor(0, 122, 255), QColor(88, 86, 214), QColor(175, 82, 222)};
}

QList<QTextLayout::FormatRange> rainbowRuns(const QString &text, const QList<QColor> &palette)
{
    QList<QTextLayout::FormatRange> runs;
    if (palette.isEmpty())
        return runs;
    qsizetype colour = 0;
    qsizetype start = 0;
    // The colour moves on only after a visible grapheme, so in "A b" the A gets colour 0 while the
    // blank and the b both get colour 1. Starts and lengths count UTF-16 units, as the layout's
    // format ranges expect.
    for (const QStringView grapheme : TextCharacters::graphemes(text)) {
        QTextLayout::FormatRange run;
        run.start = int(start);
        run.length = int(grapheme.size());
        run.format.setForeground(palette.at(colour % palette.size()));
        runs.append(run);
        start += grapheme.size();
        if (!TextCharacters::isBlank(grapheme))
            ++colour;
    }
    return runs;
}

StyledTitle makeRainbowTitle(const QString &text, const QFont &font, Qt::Alignment alignment,
                             const std::optional<QList<QColor>> &palette)
{
    // Only an absent palette is replaced by the default one; a palette that is present but empty
    // yields no runs.
    return {text, font, alignment, rainbowRuns(text, palette.value_or(defaultRainbowPalette()))};
}

} // namespace EmbeddedTitleMetrics
