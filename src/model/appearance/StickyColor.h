#pragma once

#include "model/values/Json.h"
#include "model/values/Rgb.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

struct NoteChromeAccentPalette;
struct NoteOutlineEffect;
enum class CloseButtonXStyle;

// The closed palette of note colours: seven paper colours, then the themes. The stored form is
// the id (StickyPalette::id), which never changes, whatever a case is shown as.
enum class StickyColor : quint8 {
    Yellow,
    Blue,
    Pink,
    Green,
    Gray,
    Lavender,
    Cream,
    Nord,
    Unicorn1,
    Unicorn2,
    Matrix,
    Dracula,
    TokyoNight,
    Catppuccin,
    Vaporwave,
    RosePine,
    Forest,
    WhiteOnBlack,
    Solarized,
    OceanGirl,
    AmberCRT,
    Sakura,
    Galaxy,
    Cyberpunk,
    Porcelain,
    Matcha,
    Espresso,
    BloodMoon,
    Blueprint,
    AcidPaper,
    CopperPatina,
    Afterglow,
    Kintsugi,
    Terracotta,
    Glacier,
    LavanderTown,
    RisoPress,
    Mossfire,
    Cinder,
    Aegean,
    Limoncello,
    Glassworks,
    NeonFlux,
    Phosphor,
    Hologram,
    Aurora,
    Blacklight,
    Supernova,
    Biolume,
    Moonstone,
    CandyRift,
    Sunset,
    Midnight,
    Morning,
};

// Read as its id; an unknown id fails and the record holding it picks the fallback.
MIRVO_DECLARE_JSON(StickyColor)

// Every colour is six upper-case hex digits without "#". Lookups are constant and may run on
// any thread.
namespace StickyPalette {

QString id(StickyColor color);
// Exact and case-sensitive over every id, themes included.
std::optional<StickyColor> fromId(QStringView id);
QString displayName(StickyColor color);

QList<StickyColor> everyColor();           // all 54, in case order
QList<StickyColor> paperColors();          // the seven paper colours
QList<StickyColor> listedThemes();         // the themes offered for new choices, in case order
const QSet<StickyColor> &unlistedThemes(); // kept when stored, never offered
bool isTheme(StickyColor color);
// The listed themes less the hidden ids, by display name in the user's collation.
QList<StickyColor> pickerThemes(const QStringList &hiddenThemeIds);

QString topHex(StickyColor color);
QString bottomHex(StickyColor color);
QString headerHex(StickyColor color);
QString accentHex(StickyColor color);
QString textHex(StickyColor color);
// Dark-mode variants: paper colours only.
std::optional<QString> darkPaperHex(StickyColor color);
std::optional<QString> darkAccentHex(StickyColor color);
std::optional<QString> darkHeaderHex(StickyColor color);
// What choosing a theme sets the note's opacity to; none for paper colours.
std::optional<double> defaultOpacity(StickyColor color);

NoteChromeAccentPalette chromeAccentPalette(StickyColor color);
std::optional<QStringList> rainbowTextHexes(StickyColor color);
// The rainbow colours raised until each reaches the minimum contrast against every background.
std::optional<QStringList> contrastingRainbowTextHexes(StickyColor color,
                                                       const QStringList &backgroundHexes,
                                                       double minimumRatio);
std::optional<CloseButtonXStyle> themeCloseButtonStyle(StickyColor color);
// A paper colour's swatch when notes are shown dark; none for themes.
std::optional<QString> darkSwatchHex(StickyColor color);
std::optional<NoteOutlineEffect> outlineEffect(StickyColor color);
// The line under a note's title, for the themes that draw their own; none for the rest.
std::optional<QString> titleDividerHex(StickyColor color);

// Every colour the palette paints text with, so recolouring can recognise such runs.
const QSet<QString> &paletteTextColorHexes();
const QList<Rgb> &paletteTextColorComponents();
// Whether a text colour is one the palette painted: by hex, or within 3/255 on each channel.
bool isPaletteTextColor(const Rgb &color);

} // namespace StickyPalette
