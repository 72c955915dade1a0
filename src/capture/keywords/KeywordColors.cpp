/*
 * Works out colours from a hex string or from the palette passed in, keeping no state. The fainter
 * label colours are the primary one at lower opacity, so they follow the palette by themselves.
 */
#include "capture/keywords/KeywordColors.h"

#include "model/values/Rgb.h"
#include "widgets/painting/ColorMixing.h"

#include <QtCore/QString>
#include <QtGui/QPalette>

namespace KeywordColors {

QColor accent()
{
    return fromHex(u"47A8A4");
}

QColor fromHex(QStringView hex)
{
    QString digits = hex.toString();
    digits.remove(u'#');
    const std::optional<Rgb> rgb = Rgb::fromHex(digits);
    return rgb ? rgb->toQColor() : QColor::fromRgbF(0.5f, 0.5f, 0.5f);
}

QColor primary(const QPalette &palette)
{
    return palette.color(QPalette::WindowText);
}

QColor secondary(const QPalette &palette)
{
    return ColorMixing::withOpacity(primary(palette), 0.55);
}

QColor tertiary(const QPalette &palette)
{
    return ColorMixing::withOpacity(primary(palette), 0.3);
}

bool isDark(const QPalette &palette)
{
    // Judged by the window colour itself; a lightness of exactly 0.5 counts as light.
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

QColor hairline(const QPalette &palette)
{
    // Alpha runs to 255: 23 / 255 is about 0.09 and 26 / 255 about 0.10.
    return isDark(palette) ? QColor(255, 255, 255, 23) : QColor(0, 0, 0, 26);
}

} // namespace KeywordColors
