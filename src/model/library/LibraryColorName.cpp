/*
 * Names a colour in two steps: libraryColorFamily picks an English family name from hue,
 * saturation and brightness, and libraryColorName translates it. The hex overload only converts
 * and hands on. The names are merely marked for translation where they are picked, so their
 * context must match the one passed to translate.
 */
#include "model/library/LibraryColorName.h"

#include <QtCore/QCoreApplication>

namespace {

constexpr double libraryColorAchromaticSaturation = 0.08;
constexpr double libraryColorDarkBrightness = 0.22;
constexpr double libraryColorLightBrightness = 0.92;
constexpr double libraryColorBrownBrightness = 0.6;

const char *libraryColorFamily(const ColorMath::Hsv &hsb)
{
    // Saturation is tested first because a nearly grey colour has no telling hue. A dark but
    // saturated colour is therefore named by its hue and not Black.
    if (hsb.saturation < libraryColorAchromaticSaturation) {
        if (hsb.value < libraryColorDarkBrightness)
            return QT_TRANSLATE_NOOP("LibraryColorName", "Black");
        if (hsb.value > libraryColorLightBrightness)
            return QT_TRANSLATE_NOOP("LibraryColorName", "White");
        return QT_TRANSLATE_NOOP("LibraryColorName", "Gray");
    }
    // Each band holds its lower bound; a full turn (360) falls through to pink.
    const double degrees = hsb.hue * 360;
    // Red lies on both sides of the wrap: 350 and 10 degrees are both Red.
    if ((degrees >= 0 && degrees < 14) || (degrees >= 346 && degrees < 360))
        return QT_TRANSLATE_NOOP("LibraryColorName", "Red");
    // Brown is dark orange: at 30 degrees a brightness of 0.5 is Brown and 0.6 is already Orange.
    if (degrees >= 14 && degrees < 45)
        return hsb.value < libraryColorBrownBrightness
                   ? QT_TRANSLATE_NOOP("LibraryColorName", "Brown")
                   : QT_TRANSLATE_NOOP("LibraryColorName", "Orange");
    if (degrees >= 45 && degrees < 66)
        return QT_TRANSLATE_NOOP("LibraryColorName", "Yellow");
    if (degrees >= 66 && degrees < 170)
        return QT_TRANSLATE_NOOP("LibraryColorName", "Green");
    if (degrees >= 170 && degrees < 256)
        return QT_TRANSLATE_NOOP("LibraryColorName", "Blue");
    if (degrees >= 256 && degrees < 292)
        return QT_TRANSLATE_NOOP("LibraryColorName", "Purple");
    return QT_TRANSLATE_NOOP("LibraryColorName", "Pink");
}

} // namespace

QString libraryColorName(QStringView hex)
{
    const Rgb color = ColorMath::colorFromHex(hex);
    return libraryColorName(ColorMath::hsvFromRgb(color.red, color.green, color.blue));
}

QString libraryColorName(const ColorMath::Hsv &hsb)
{
    return QCoreApplication::translate("LibraryColorName", libraryColorFamily(hsb));
}
