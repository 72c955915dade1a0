/*
 * Holds the fixed colours and names of the code themes and derives an accent colour from them.
 * palette() is the base: accentColor() takes its hex strings from there, parses them with
 * colorFromHex() and compares their luminances. The default preset has no palette, so code that
 * calls palette() must handle an empty optional. The lookups keep no state and build their result
 * anew on each call.
 */
#include "model/codeblocks/CodeThemePalette.h"

#include "model/appearance/ColorMath.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace {

// Fills the struct by position, so the order of the twelve strings must match the order of the
// fields in CodeThemePalette: index 0 is the background, 10 the function colour. Reordering the
// fields would shift colours without a compile error. A list of more than twelve does not compile,
// but a shorter one does and leaves null strings at the end, which colorFromHex() turns into grey.
CodeThemePalette paletteOf(const char *const (&hexes)[12])
{
    const auto s = [&](int i) {
        return QString::fromLatin1(hexes[i]);
    };
    return {s(0), s(1), s(2), s(3), s(4), s(5), s(6), s(7), s(8), s(9), s(10), s(11)};
}

} // namespace

Rgb CodeThemePalette::colorFromHex(QStringView hex)
{
    const QString digits = hex.toString().remove(u'#');
    // Checked by hand because toULongLong() in base 16 would also accept a sign, surrounding
    // blanks or a "0x" prefix. Empty input passes this test and is stopped by the size test below.
    const bool allHex = std::all_of(digits.begin(), digits.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
    if (!allHex || (digits.size() != 6 && digits.size() != 8))
        return {0.5, 0.5, 0.5, 1};
    const qulonglong value = digits.toULongLong(nullptr, 16);
    // Picks one channel by its bit offset and scales it to 0..1. "#FF9E64" gives byte(16) = 255 /
    // 255 = 1, byte(8) = 158 / 255, about 0.62, and byte(0) = 100 / 255, about 0.39.
    const auto byte = [value](int shift) {
        return double((value >> shift) & 0xFF) / 255;
    };
    if (digits.size() == 6)
        return {byte(16), byte(8), byte(0), 1};
    // With eight digits every colour channel sits eight bits higher and alpha takes the lowest
    // byte: "#035BD626" has alpha 0x26 = 38 / 255, about 0.15.
    return {byte(24), byte(16), byte(8), byte(0)};
}

double CodeThemePalette::relativeLuminance(const Rgb &color)
{
    return ColorMath::paletteRelativeLuminance(color);
}

namespace CodeThemes {

std::optional<CodeThemePalette> palette(CodeThemePreset preset)
{
    using P = CodeThemePreset;
    // Lists every preset and has no default label, so a compiler that warns about unhandled
    // enumerators points here when one is added. The return after the switch serves only values
    // outside the enumeration.
    switch (preset) {
    case P::mirvoDefault:
        return std::nullopt;
    case P::catppuccinLatte:
        return paletteOf({"#EFF1F5", "#4C4F69", "#ACB0BE", "#9CA0B0", "#BCC0CC", "#8839EF",
                          "#DF8E1D", "#40A02B", "#FE640B", "#9CA0B0", "#1E66F5", "#179299"});
    case P::catppuccinFrappe:
        return paletteOf({"#303446", "#C6D0F5", "#626880", "#737994", "#51576D", "#CA9EE6",
                          "#E5C890", "#A6D189", "#EF9F76", "#737994", "#8CAAEE", "#81C8BE"});
    case P::catppuccinMacchiato:
        return paletteOf({"#24273A", "#CAD3F5", "#5B6078", "#6E738D", "#494D64", "#C6A0F6",
                          "#EED49F", "#A6DA95", "#F5A97F", "#6E738D", "#8AADF4", "#8BD5CA"});
    case P::catppuccinMocha:
        return paletteOf({"#1E1E2E", "#CDD6F4", "#585B70", "#6C7086", "#45475A", "#CBA6F7",
                          "#F9E2AF", "#A6E3A1", "#FAB387", "#6C7086", "#89B4FA", "#94E2D5"});
    case P::tokyoNight:
        return paletteOf({"#1A1B26", "#A9B1D6", "#515C7E", "#363B54", "#363B54", "#BB9AF7",
                          "#2AC3DE", "#9ECE6A", "#FF9E64", "#51597D", "#7AA2F7", "#73DACA"});
    case P::rosePine:
        return paletteOf({"#191724", "#E0DEF4", "#403D52", "#6E6A86", "#524F67", "#31748F",
                          "#9CCFD8", "#F6C177", "#EB6F92", "#6E6A86", "#EBBCBA", "#C4A7E7"});
    case P::dracula:
        return paletteOf({"#282A36", "#F8F8F2", "#44475A", "#6272A4", "#44475A", "#FF79C6",
                          "#8BE9FD", "#F1FA8C", "#BD93F9", "#6272A4", "#50FA7B", "#FFB86C"});
    case P::oneDarkPro:
        return paletteOf({"#282C34", "#ABB2BF", "#677696", "#495162", "#3E4452", "#C678DD",
                          "#E5C07B", "#98C379", "#D19A66", "#5C6370", "#61AFEF", "#56B6C2"});
    case P::ayuLight:
        // The selection, line number and border colours here have eight digits, so they are
        // translucent: the border's 0x1F is 31 / 255, about 0.12. Code that draws these must keep
        // the alpha.
        return paletteOf({"#FCFCFC", "#5C6166", "#035BD626", "#828E9F66", "#6B7D8F1F", "#FA8532",
                          "#55B4D4", "#86B300", "#A37ACC", "#ADAEB1", "#EBA400", "#EBA400"});
    case P::ayuMirage:
        return paletteOf({"#242936", "#CCCAC2", "#409FFF40", "#707A8C80", "#171B24", "#FFA659",
                          "#5CCFE6", "#D5FF80", "#DFBFFF", "#6E7C8F", "#FFCD66", "#FFCD66"});
    case P::ayuDark:
        return paletteOf({"#10141C", "#BFBDB6", "#3388FF40", "#5A6378A6", "#1B1F29", "#FF8F40",
                          "#39BAE6", "#AAD94C", "#D2A6FF", "#5A6673", "#FFB454", "#FFB454"});
    case P::nightOwl:
        return paletteOf({"#011627", "#D6DEEB", "#1D3B53", "#4B6479", "#011627", "#C792EA",
                          "#FFCB8B", "#ECC48D", "#F78C6C", "#637777", "#82AAFF", "#C5E478"});
    case P::monokai:
        return paletteOf({"#272822", "#F8F8F2", "#878B9180", "#90908A", "#34352F", "#F92672",
                          "#66D9EF", "#E6DB74", "#AE81FF", "#88846F", "#A6E22E", "#A6E22E"});
    case P::solarizedLight:
        return paletteOf({"#FDF6E3", "#657B83", "#EEE8D5", "#93A1A1", "#DDD6C1", "#859900",
                          "#CB4B16", "#2AA198", "#D33682", "#93A1A1", "#268BD2", "#93A1A1"});
    case P::solarizedDark:
        return paletteOf({"#002B36", "#839496", "#274642", "#586E75", "#00212B", "#859900",
                          "#CB4B16", "#2AA198", "#D33682", "#586E75", "#268BD2", "#93A1A1"});
    case P::gruvboxDark:
        return paletteOf({"#282828", "#EBDBB2", "#665C54", "#7C6F64", "#504945", "#FB4934",
                          "#FABD2F", "#B8BB26", "#D3869B", "#928374", "#B8BB26", "#8EC07C"});
    case P::nord:
        return paletteOf({"#2E3440", "#D8DEE9", "#434C5E", "#4C566A", "#3B4252", "#81A1C1",
                          "#8FBCBB", "#A3BE8C", "#B48EAD", "#4C566A", "#88C0D0", "#D08770"});
    }
    return std::nullopt;
}

QString displayName(CodeThemePreset preset)
{
    using P = CodeThemePreset;
    switch (preset) {
    case P::mirvoDefault:
        return QCoreApplication::translate("CodeThemes", "Default");
    case P::catppuccinLatte:
        return QStringLiteral("Catppuccin Latte");
    case P::catppuccinFrappe:
        return QStringLiteral("Catppuccin Frapp\u00E9");
    case P::catppuccinMacchiato:
        return QStringLiteral("Catppuccin Macchiato");
    case P::catppuccinMocha:
        return QStringLiteral("Catppuccin Mocha");
    case P::tokyoNight:
        return QStringLiteral("Tokyo Night");
    case P::rosePine:
        return QStringLiteral("Ros\u00E9 Pine");
    case P::dracula:
        return QStringLiteral("Dracula");
    case P::oneDarkPro:
        return QStringLiteral("One Dark Pro");
    case P::ayuLight:
        return QStringLiteral("Ayu Light");
    case P::ayuMirage:
        return QStringLiteral("Ayu Mirage");
    case P::ayuDark:
        return QStringLiteral("Ayu Dark");
    case P::nightOwl:
        return QStringLiteral("Night Owl");
    case P::monokai:
        return QStringLiteral("Monokai");
    case P::solarizedLight:
        return QStringLiteral("Solarized Light");
    case P::solarizedDark:
        return QStringLiteral("Solarized Dark");
    case P::gruvboxDark:
        return QStringLiteral("Gruvbox Dark");
    case P::nord:
        return QStringLiteral("Nord");
    }
    return {};
}

QString variantName(CodeThemePreset preset)
{
    using P = CodeThemePreset;
    // Only family members whose short name differs from the display name are listed. Everything
    // else, the default preset included, falls through to displayName(), so a new member of a
    // family needs a case here to get a short entry.
    switch (preset) {
    case P::catppuccinLatte:
    case P::ayuLight:
    case P::solarizedLight:
        return QCoreApplication::translate("CodeThemes", "Light");
    case P::ayuDark:
    case P::solarizedDark:
        return QCoreApplication::translate("CodeThemes", "Dark");
    case P::catppuccinFrappe:
        return QStringLiteral("Frapp\u00E9");
    case P::catppuccinMacchiato:
        return QStringLiteral("Macchiato");
    case P::catppuccinMocha:
        return QStringLiteral("Mocha");
    case P::ayuMirage:
        return QStringLiteral("Mirage");
    default:
        return displayName(preset);
    }
}

Rgb accentColor(CodeThemePreset preset, const Rgb &fallback)
{
    const std::optional<CodeThemePalette> colours = palette(preset);
    // The default preset ends here, so the code below can dereference the optional.
    if (!colours)
        return fallback;
    const Rgb function = CodeThemePalette::colorFromHex(colours->functionHex);
    const Rgb background = CodeThemePalette::colorFromHex(colours->backgroundHex);
    const double a = CodeThemePalette::relativeLuminance(function);
    const double b = CodeThemePalette::relativeLuminance(background);
    // The WCAG contrast ratio, from 1 for equal luminances to 21 for black and white (1.05 /
    // 0.05). Taking max and min makes it work for light and dark backgrounds alike, and the 0.05
    // keeps the divisor above zero for black.
    const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    // Solarized Light falls short: its background luminance is about 0.92 and its function
    // colour's about 0.24, so the ratio is near 3.4 and the foreground #657B83 is used. The
    // foreground is not measured itself.
    return ratio >= 4 ? function
               : CodeThemePalette::colorFromHex(colours->foregroundHex);
}

} // namespace CodeThemes
