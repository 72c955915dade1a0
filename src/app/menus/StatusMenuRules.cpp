/*
 * Decides how the status menu shortens titles, orders notes and tints their symbols. The functions
 * work from their arguments alone and keep no state, so the menu can call them in any order.
 */
#include "app/menus/StatusMenuRules.h"

#include "app/menus/StatusMenuSource.h"
#include "model/appearance/ColorMath.h"
#include "model/values/Identifier.h"
#include "model/values/text/TextCharacters.h"

#include <algorithm>

namespace StatusMenuRules {

namespace {

// The plain weighted sum of the channels, as the menu's rule states it (not linearised).
double menuLuminance(double hue, double saturation, double brightness)
{
    const Rgb color = ColorMath::rgbFromHsv(hue, saturation, brightness);
    return 0.2126 * color.red + 0.7152 * color.green + 0.0722 * color.blue;
}

QString trimmedSpacesAndTabs(const QString &text)
{
    const auto isBlank = [](QChar c) {
        return c == u' ' || c == u'\t';
    };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

QString cutTitle(const QString &title)
{
    // Counting graphemes keeps an emoji made of several code units whole. The ellipsis comes on
    // top of the 44 that are kept.
    if (TextCharacters::graphemeCount(title) <= maximumTitleLength)
        return title;
    return trimmedSpacesAndTabs(TextCharacters::leadingGraphemes(title, maximumTitleLength)) + u'…';
}

bool recentlyViewedFirst(const StatusMenuNote &a, const StatusMenuNote &b)
{
    // Notes never viewed share the same distant date, so the identifier gives them a fixed order.
    if (a.lastViewed != b.lastViewed)
        return a.lastViewed > b.lastViewed;
    return Identifier::lessByText(a.id, b.id);
}

Rgb legibleSymbolColor(QStringView hex, bool darkAppearance)
{
    const Rgb start = ColorMath::colorFromHex(hex);
    const ColorMath::Hsv hsv = ColorMath::hsvFromRgb(start.red, start.green, start.blue);
    double saturation = hsv.saturation;
    double brightness = hsv.value;
    constexpr int maximumSteps = 12;
    if (darkAppearance) {
        brightness = std::max(brightness, 0.85);
        // Lowering saturation lifts the weaker channels towards the brightest. Pure blue starts at
        // luminance 0.07 and stops after six steps, at saturation 0.52 and luminance 0.52.
        for (int step = 0; step < maximumSteps; ++step) {
            if (menuLuminance(hsv.hue, saturation, brightness) >= 0.45 || saturation <= 0.12)
                break;
            saturation -= 0.08;
        }
    } else {
        brightness = std::min(brightness, 0.58);
        saturation = std::min(1.0, saturation + 0.18);
        // Pure yellow enters at brightness 0.58 with luminance 0.54 and stops after two steps, at
        // brightness 0.50 and luminance 0.46.
        for (int step = 0; step < maximumSteps; ++step) {
            if (menuLuminance(hsv.hue, saturation, brightness) <= 0.5 || brightness <= 0.28)
                break;
            brightness -= 0.04;
        }
    }
    return ColorMath::rgbFromHsv(hsv.hue, saturation, brightness);
}

} // namespace StatusMenuRules
