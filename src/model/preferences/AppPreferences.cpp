/*
 * Works out what a new note starts with from the stored preference fields, and refuses numbers
 * that are not finite before they reach those fields. In the colour getters a valid custom paper
 * colour takes precedence over the stored default colour. The two order getters complete a stored
 * order with whatever it lacks. The getters change nothing in the record; the text of new notes is
 * read from and written to user defaults instead.
 */
#include "model/preferences/AppPreferences.h"

#include "model/appearance/NoteChromeAccentPalette.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/SystemColors.h"
#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/values/DisplayNameOrder.h"
#include "model/values/HexColorText.h"
#include "platform/defaults/UserDefaults.h"

#include <QtCore/QRandomGenerator>
#include <cmath>

// The colour getters below test this result rather than the raw field, so a stored text that does
// not normalize counts as no custom colour.
std::optional<QString> AppPreferences::validCustomDefaultColorHex() const
{
    return normalizedSixDigitHex(customDefaultColorHex);
}

std::optional<QString> AppPreferences::validCustomDefaultTextColorHex() const
{
    return normalizedSixDigitHex(customDefaultTextColorHex);
}

NoteChromeAccentPalette AppPreferences::defaultChromeAccentPalette() const
{
    const auto customColor = validCustomDefaultColorHex();
    // A theme's own palette is returned before the custom text colour is looked at, so that colour
    // has no effect here while a theme is the paper. A valid custom paper colour turns the theme's
    // palette off.
    if (!customColor && StickyPalette::isTheme(defaultColor))
        return StickyPalette::chromeAccentPalette(defaultColor);
    // The custom text colour wins over the automatic one, and the single result fills all four
    // places of the palette.
    const QString hex = validCustomDefaultTextColorHex().value_or(automaticDefaultTextColorHex());
    return {hex, hex, hex, hex};
}

QString AppPreferences::automaticDefaultTextColorHex() const
{
    if (const auto customColor = validCustomDefaultColorHex())
        return NoteTheme::fromCustomHex(*customColor).textHex;
    // Outside dark mode, or for a colour without a dark accent, control falls through to the
    // ordinary text colour.
    if (const auto darkAccent = StickyPalette::darkAccentHex(defaultColor); isDarkMode && darkAccent)
        return *darkAccent;
    return StickyPalette::textHex(defaultColor);
}

std::optional<QStringList> AppPreferences::defaultRainbowTextHexes() const
{
    if (validCustomDefaultTextColorHex() || validCustomDefaultColorHex())
        return std::nullopt;
    // Large text reads at a lower ratio.
    const double minimumRatio =
        !std::isfinite(defaultFontSize) || defaultFontSize >= 18 ? 3.0 : 4.5;
    // A dark paper colour stands in for both the top and the bottom colour, making the two
    // backgrounds equal. Without one, the palette is asked to contrast with both ends of the light
    // paper.
    const auto darkPaper = isDarkMode ? StickyPalette::darkPaperHex(defaultColor) : std::nullopt;
    const QStringList backgrounds = {darkPaper.value_or(StickyPalette::topHex(defaultColor)),
                                     darkPaper.value_or(StickyPalette::bottomHex(defaultColor))};
    return StickyPalette::contrastingRainbowTextHexes(defaultColor, backgrounds, minimumRatio);
}

std::optional<QString> AppPreferences::defaultTitleDividerHex() const
{
    // The divider colour belongs to the stored default colour, so it does not apply once a custom
    // paper replaces that colour.
    if (validCustomDefaultColorHex())
        return std::nullopt;
    return StickyPalette::titleDividerHex(defaultColor);
}

StickyColor AppPreferences::randomDefaultColor() const
{
    QList<StickyColor> pool = StickyPalette::paperColors();
    if (randomIncludesThemes)
        pool += StickyPalette::listedThemes();
    // The draw below needs at least one entry, since an empty list has no valid index.
    if (pool.isEmpty())
        return defaultColor;
    // The upper bound is exclusive, so the index runs from 0 to size - 1 and each colour or theme
    // in the pool has one chance per entry.
    return pool.at(qsizetype(QRandomGenerator::global()->bounded(quint32(pool.size()))));
}

// The opacity a new note gets from a stored value: at least 0.1; a value of 1 or more (or not
// finite) means opaque when chosen, else automatic; the special value counts as automatic
// unless chosen.
static double effectiveOpacity(double stored, bool chosen, double specialValue, double automatic)
{
    // With a special value of 0.95 and an automatic one of 0.9, a stored 0.95 gives 0.9, or 0.95
    // if chosen. A stored 0.05 is raised to 0.1, and 0.5 stays 0.5 either way. A stored 1.0 skips
    // the inner return and gives 0.9, or 1.0 if chosen.
    if (std::isfinite(stored)) {
        const double x = std::max(0.1, stored);
        if (x < 1)
            return x == specialValue && !chosen ? automatic : x;
    }
    return chosen ? 1.0 : automatic;
}

double AppPreferences::effectiveDefaultOpacity() const
{
    return effectiveOpacity(defaultOpacity, hasCustomDefaultOpacity, 0.95, isDarkMode ? 0.9 : 1.0);
}

double AppPreferences::effectiveDefaultTextOpacity() const
{
    // While linked, the text follows the paper's opacity, and its own stored value and chosen flag
    // are ignored.
    if (isDefaultTextOpacityLinked)
        return effectiveDefaultOpacity();
    return effectiveOpacity(defaultTextOpacity, hasCustomDefaultTextOpacity, 0.8,
                            isDarkMode ? 0.85 : 1.0);
}

QList<NoteToolbarIcon> AppPreferences::effectiveNoteToolbarIconOrder() const
{
    QList<NoteToolbarIcon> order;
    for (const QString &name : noteToolbarIconOrder) {
        // The settings button became the folder button.
        const QString raw = name == u"settings" ? QStringLiteral("folder") : name;
        // A name that yields no icon is skipped, so it leaves no gap in the order.
        if (const auto icon = Enums::fromRaw<NoteToolbarIcon>(raw))
            order.append(*icon);
    }
    // Icons the stored list does not name follow in the order of the enum's cases, so an icon
    // added later still appears.
    for (NoteToolbarIcon icon : Enums::allCases<NoteToolbarIcon>())
        if (!order.contains(icon))
            order.append(icon);
    return order;
}

QList<InsertButtonID> AppPreferences::effectiveInsertButtonOrder() const
{
    QList<InsertButtonID> order;
    order.reserve(std::size(EnumTable<InsertButtonID>::cases));
    // The first occurrence of a repeated button sets its place: Link, Table, Link gives Link,
    // Table, and the buttons still missing follow in default order.
    for (InsertButtonID button : insertButtonOrder)
        if (!order.contains(button))
            order.append(button);
    for (InsertButtonID button : defaultInsertButtonOrder())
        if (!order.contains(button))
            order.append(button);
    return order;
}

const QList<InsertButtonID> &AppPreferences::defaultInsertButtonOrder()
{
    // The sorted list is kept for the life of the process, so a later change of language does not
    // reorder it, and the returned reference stays valid.
    static const QList<InsertButtonID> order = [] {
        using B = InsertButtonID;
        QList<B> buttons = {B::Checklist, B::Bullets,  B::Numbered,   B::TextBox, B::NoteEmbed,
                            B::Table,     B::Footnote, B::Divider,    B::File,    B::CodeBlock,
                            B::TextBlock, B::Link,     B::Path,       B::Image,   B::Video,
                            B::Shape,     B::Emoji,    B::Clicker,    B::Tally,   B::Countdown,
                            B::Shortcut,  B::Progress, B::FocusTimer, B::MindMap};
        sortByDisplayName(buttons, Enums::label<B>);
        return buttons;
    }();
    return order;
}

QJsonObject AppPreferences::emptyDefaultFloatingObjects()
{
    return DefaultFloatingObjectSet().toJson();
}

// The setters below call this before assigning anything, so a pair with one bad number is refused
// whole and the old pair stays. Only finiteness is tested; zero and negative numbers pass.
static bool allFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

bool AppPreferences::setDefaultSize(double width, double height)
{
    if (!allFinite({width, height}))
        return false;
    defaultWidth = width;
    defaultHeight = height;
    return true;
}

bool AppPreferences::setGridSidebarOffset(double x, double y)
{
    if (!allFinite({x, y}))
        return false;
    gridSidebarOffsetX = x;
    gridSidebarOffsetY = y;
    return true;
}

bool AppPreferences::setBlockEditorSize(double width, double height)
{
    if (!allFinite({width, height}))
        return false;
    blockEditorWidth = width;
    blockEditorHeight = height;
    return true;
}

bool AppPreferences::setFanBubbleOrigin(const std::optional<Point> &origin)
{
    // No origin is accepted and clears both coordinates, so this setter leaves them either both
    // set or both empty.
    if (origin && !allFinite({origin->x, origin->y}))
        return false;
    fanBubbleOriginX = origin ? std::optional(origin->x) : std::nullopt;
    fanBubbleOriginY = origin ? std::optional(origin->y) : std::nullopt;
    return true;
}

bool AppPreferences::setFanPanelOrigin(const QString &key, const Point &origin)
{
    if (!allFinite({origin.x, origin.y}))
        return false;
    // An origin already kept under the key is replaced.
    fanPanelOrigins.insert(key, origin);
    return true;
}

std::optional<QString> AppPreferences::defaultNewNoteText(const UserDefaults &defaults)
{
    // A missing entry gives no value at all, which callers can tell apart from an entry that reads
    // as empty text.
    if (!defaults.contains(defaultNewNoteTextKey))
        return std::nullopt;
    // A value of another kind reads as no text.
    return defaults.value<QString>(defaultNewNoteTextKey).value_or(QString());
}

void AppPreferences::setDefaultNewNoteText(UserDefaults &defaults, const QString &text)
{
    // Text of nothing but white space removes the entry, so the next read finds none. Other text
    // is stored untrimmed, with its leading and trailing spaces.
    if (text.trimmed().isEmpty())
        defaults.remove(defaultNewNoteTextKey);
    else
        defaults.setValue<QString>(defaultNewNoteTextKey, text);
}

const QList<Rgb> &AppPreferences::defaultRainbowPalette()
{
    // The desktop's usual accent hues, in rainbow order.
    static const QList<Rgb> palette = {
        Rgb::fromBytes(255, 59, 48),  SystemColors::systemOrange,  Rgb::fromBytes(255, 204, 0),
        Rgb::fromBytes(40, 205, 65),  Rgb::fromBytes(0, 122, 255), Rgb::fromBytes(88, 86, 214),
        Rgb::fromBytes(175, 82, 222),
    };
    return palette;
}
