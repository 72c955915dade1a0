/*
 * Answers questions about note colours from constant tables: ids, names, hex strings, theme
 * groups, outlines, rainbow text and close-button styles. The main table is indexed by the enum
 * value, while the smaller ones are searched by colour, and a colour without a row there gets a
 * fallback or no value. Strings made from table text point into the tables instead of copying
 * them. Lookups that take work to build are function-local statics, filled on first use and shared
 * from then on. The JSON reader and writer at the end store a colour as its id.
 */
#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteChromeAccentPalette.h"
#include "model/appearance/NoteOutlineEffect.h"
#include "model/appearance/StickyPaletteTable.h"
#include "model/values/DisplayNameOrder.h"

#include <QtCore/QHash>
#include <algorithm>

using namespace StickyPaletteTable;

namespace {

// The enum value is the row number, so the rows of the table must stand in the order of
// StickyColor. Nothing is checked here: a value cast from an integer outside the table would read
// past its end.
const PaletteEntry &entry(StickyColor color)
{
    return entries[int(color)];
}

// The table's own text, without a copy.
QString text(const char16_t *hex)
{
    // The string borrows the characters, so the source must outlive it, as the static tables do.
    // The length is found by scanning for the terminator, so hex must not be null.
    return QString::fromRawData(reinterpret_cast<const QChar *>(hex),
                                qsizetype(std::char_traits<char16_t>::length(hex)));
}

// An empty column is a null pointer, which text() would read through, so it becomes an absent
// value here.
std::optional<QString> optionalText(const char16_t *hex)
{
    return hex ? std::optional(text(hex)) : std::nullopt;
}

// Searches from the top, so the first of two rows for one colour wins. The pointer leads into the
// static table and stays valid; it is null when the colour has no row.
template<class Entry, std::size_t N> const Entry *find(const Entry (&table)[N], StickyColor color)
{
    const auto it = std::find_if(std::begin(table), std::end(table),
                                 [color](const Entry &e) { return e.color == color; });
    return it == std::end(table) ? nullptr : it;
}

QList<StickyColor> colorsIn(PaletteGroup group)
{
    QList<StickyColor> colors;
    for (const PaletteEntry &e : entries)
        if (e.group == group)
            colors.append(e.color);
    return colors;
}

} // namespace

namespace StickyPalette {

QString id(StickyColor color)
{
    return text(entry(color).id);
}

std::optional<StickyColor> fromId(QStringView id)
{
    // Built once, on the first call. The match is exact, including case, and if two rows shared an
    // id the later one would replace the earlier.
    static const QHash<QString, StickyColor> byId = [] {
        QHash<QString, StickyColor> table;
        for (const PaletteEntry &e : entries)
            table.insert(text(e.id), e.color);
        return table;
    }();
    const auto it = byId.constFind(id.toString());
    return it == byId.cend() ? std::nullopt : std::optional(*it);
}

QString displayName(StickyColor color)
{
    // Translated on each call, so the name follows the translator installed at that moment.
    return QCoreApplication::translate("StickyColor", entry(color).displayName);
}

QList<StickyColor> everyColor()
{
    QList<StickyColor> colors;
    for (const PaletteEntry &e : entries)
        colors.append(e.color);
    return colors;
}

QList<StickyColor> paperColors()
{
    return colorsIn(PaletteGroup::Paper);
}

QList<StickyColor> listedThemes()
{
    return colorsIn(PaletteGroup::ListedTheme);
}

const QSet<StickyColor> &unlistedThemes()
{
    static const QSet<StickyColor> themes = [] {
        // The list is named because begin and end must come from one container; two calls to
        // colorsIn would give iterators of different lists.
        const QList<StickyColor> list = colorsIn(PaletteGroup::UnlistedTheme);
        return QSet<StickyColor>(list.begin(), list.end());
    }();
    return themes;
}

bool isTheme(StickyColor color)
{
    // Unlisted themes count as themes too.
    return entry(color).group != PaletteGroup::Paper;
}

QList<StickyColor> pickerThemes(const QStringList &hiddenThemeIds)
{
    QList<StickyColor> themes = listedThemes();
    // Ids that match no listed theme have no effect.
    themes.removeIf([&](StickyColor c) { return hiddenThemeIds.contains(id(c)); });
    sortByDisplayName(themes, displayName);
    return themes;
}

QString topHex(StickyColor color)
{
    return text(entry(color).top);
}

QString bottomHex(StickyColor color)
{
    return text(entry(color).bottom);
}

QString headerHex(StickyColor color)
{
    return text(entry(color).header);
}

QString accentHex(StickyColor color)
{
    const PaletteEntry &e = entry(color);
    // An empty accent column means that the header colour serves as the accent.
    return text(e.accent ? e.accent : e.header);
}

QString textHex(StickyColor color)
{
    return text(entry(color).text);
}

std::optional<QString> darkPaperHex(StickyColor color)
{
    return optionalText(entry(color).darkPaper);
}

std::optional<QString> darkAccentHex(StickyColor color)
{
    return optionalText(entry(color).darkAccent);
}

std::optional<QString> darkHeaderHex(StickyColor color)
{
    return optionalText(entry(color).darkHeader);
}

std::optional<double> defaultOpacity(StickyColor color)
{
    return entry(color).defaultOpacity;
}

NoteChromeAccentPalette chromeAccentPalette(StickyColor color)
{
    // A chrome row replaces the whole set. Without one, the first value is the accent for a theme
    // and the text colour for paper, and the other three are the text colour.
    if (const ChromeEntry *c = find(chromeEntries, color))
        return {text(c->resize), text(c->close), text(c->settings), text(c->radio)};
    const QString textColor = textHex(color);
    return {isTheme(color) ? accentHex(color) : textColor, textColor, textColor, textColor};
}

std::optional<QStringList> rainbowTextHexes(StickyColor color)
{
    const RainbowEntry *r = find(rainbowEntries, color);
    if (!r)
        return std::nullopt;
    QStringList hexes;
    // Stops at count because the array has a fixed six slots, and those past count may be null.
    for (int i = 0; i < r->count; ++i)
        hexes.append(text(r->colors[i]));
    return hexes;
}

std::optional<QStringList> contrastingRainbowTextHexes(StickyColor color,
                                                       const QStringList &backgroundHexes,
                                                       double minimumRatio)
{
    auto hexes = rainbowTextHexes(color);
    if (!hexes || hexes->isEmpty())
        return std::nullopt;
    // With nothing to contrast against, the colours go back as the table has them.
    if (backgroundHexes.isEmpty())
        return hexes;
    QList<Rgb> backgrounds;
    for (const QString &hex : backgroundHexes)
        backgrounds.append(ColorMath::colorFromHex(hex));
    const Rgb black{0, 0, 0, 1};
    const Rgb white{1, 1, 1, 1};
    // Picks the end, white or black, whose worst contrast over the backgrounds is higher, white on
    // a tie. It is chosen once, so the colours that need a change all move the same way.
    const Rgb target = ColorMath::lowestContrastRatio(white, backgrounds) >=
                               ColorMath::lowestContrastRatio(black, backgrounds)
                           ? white
                           : black;
    for (QString &hex : *hexes) {
        // Kept apart from hex because every step blends from the starting colour; blending from
        // the last result would compound the steps.
        const Rgb original = ColorMath::colorFromHex(hex);
        if (minimumRatio <= ColorMath::lowestContrastRatio(original, backgrounds))
            continue;
        // Each step is judged as it will be stored: through its hex.
        for (int step = 1; step <= 100; ++step) {
            // The share of the target grows from 0.01 to 1 and the first step that reaches the
            // ratio ends the search, so the colour changes no more than needed. If none reaches
            // it, hex keeps the result of step 100.
            hex = ColorMath::blend(original, target, step / 100.0).hex();
            if (ColorMath::lowestContrastRatio(ColorMath::colorFromHex(hex), backgrounds) >=
                minimumRatio)
                break;
        }
    }
    return hexes;
}

std::optional<CloseButtonXStyle> themeCloseButtonStyle(StickyColor color)
{
    const CloseStyleEntry *c = find(closeStyleEntries, color);
    return c ? std::optional(c->style) : std::nullopt;
}

std::optional<QString> darkSwatchHex(StickyColor color)
{
    const PaletteEntry &e = entry(color);
    // The swatch mixes both dark columns, so a colour lacking either has none.
    if (!e.darkPaper || !e.darkAccent)
        return std::nullopt;
    return ColorMath::blend(ColorMath::colorFromHex(text(e.darkPaper)),
                            ColorMath::colorFromHex(text(e.darkAccent)), 0.55)
        .hex();
}

std::optional<NoteOutlineEffect> outlineEffect(StickyColor color)
{
    const OutlineEntry *o = find(outlineEntries, color);
    if (!o)
        return std::nullopt;
    // The values follow the field order of NoteOutlineEffect; the colour list starts empty and is
    // filled below.
    NoteOutlineEffect effect{
        {},          o->lineWidth, o->glowRadius, o->glowOpacity, o->lightFromTop, o->glowLineWidth,
        o->glowInset};
    for (int i = 0; i < o->count; ++i)
        effect.colors.append(text(o->colors[i]));
    return effect;
}

std::optional<QString> titleDividerHex(StickyColor color)
{
    switch (color) {
    case StickyColor::Biolume:
        return QStringLiteral("29F0D0");
    case StickyColor::Sunset:
        return QStringLiteral("8E2457");
    case StickyColor::Midnight:
        return QStringLiteral("7C96CC");
    case StickyColor::Morning:
        return QStringLiteral("9C5A24");
    default:
        return std::nullopt;
    }
}

const QSet<QString> &paletteTextColorHexes()
{
    static const QSet<QString> hexes = [] {
        QSet<QString> set;
        for (const PaletteEntry &e : entries) {
            // Upper case makes two spellings of one colour a single entry, and lookups must use
            // the same case.
            set.insert(text(e.text).toUpper());
            if (e.darkAccent)
                set.insert(text(e.darkAccent).toUpper());
            // value_or returns the list by value, which keeps it alive for the whole loop.
            for (const QString &hex : rainbowTextHexes(e.color).value_or(QStringList()))
                set.insert(hex.toUpper());
        }
        // The text colours of the Funky theme's controls.
        set.insert(QStringLiteral("00F0FF"));
        set.insert(QStringLiteral("FF00FF"));
        return set;
    }();
    return hexes;
}

const QList<Rgb> &paletteTextColorComponents()
{
    static const QList<Rgb> components = [] {
        QList<Rgb> list;
        for (const QString &hex : paletteTextColorHexes())
            list.append(ColorMath::colorFromHex(hex));
        return list;
    }();
    return components;
}

// Tries the exact hex in the set first and compares channel by channel only when that misses.
bool isPaletteTextColor(const Rgb &color)
{
    if (paletteTextColorHexes().contains(color.hex()))
        return true;
    // Three steps of 255, with room for the rounding of channels read from bytes.
    constexpr double tolerance = 3.0 / 255.0 + 1e-12;
    // Each channel must be close on its own: against a palette channel of 100, 103 matches and 104
    // does not. Alpha is not compared in this pass.
    return std::any_of(paletteTextColorComponents().begin(), paletteTextColorComponents().end(),
                       [&](const Rgb &c) {
                           return std::abs(c.red - color.red) <= tolerance &&
                                  std::abs(c.green - color.green) <= tolerance &&
                                  std::abs(c.blue - color.blue) <= tolerance;
                       });
}

} // namespace StickyPalette

JsonResult<StickyColor> Json<StickyColor>::read(const QJsonValue &value)
{
    // There is no default colour: a value that is not a string and an unknown id both fail, and
    // the caller decides what follows.
    if (!value.isString())
        return jsonFailure(QStringLiteral("expected a string"));
    if (const auto color = StickyPalette::fromId(value.toString()))
        return *color;
    return jsonFailure(QStringLiteral("unknown note colour \"%1\"").arg(value.toString()));
}

QJsonValue Json<StickyColor>::write(const StickyColor &value)
{
    return StickyPalette::id(value);
}
