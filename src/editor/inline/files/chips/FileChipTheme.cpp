/*
 * Derives a chip's colours and name size from the note's text settings. The ink depends on the
 * finished body colour, so a change to bodyColor can flip the contrast too.
 */
#include "editor/inline/files/chips/FileChipTheme.h"

#include <algorithm>

QColor FileChipTheme::colorFromHex(const QString &hex)
{
    QString digits = hex;
    digits.remove(u'#');
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok || digits.size() != 6)
        return QColor::fromRgbF(0.5f, 0.5f, 0.5f);
    // "#3366cc" becomes red 51, green 102, blue 204.
    return QColor::fromRgb((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff);
}

QColor FileChipTheme::bodyColor() const
{
    QColor body = colorFromHex(textHex);
    body.setAlphaF(float(std::max(textOpacity, 0.88)));
    return body;
}

QColor FileChipTheme::inkColor() const
{
    const QColor body = bodyColor().toRgb();
    // Alpha plays no part here: white text gives 1 and black ink, while the fallback grey gives
    // about 0.5 and white ink.
    const double luminance = 0.299 * body.redF() + 0.587 * body.greenF() + 0.114 * body.blueF();
    return luminance > 0.55 ? QColor::fromRgbF(0, 0, 0, 0.82f) : QColor::fromRgbF(1, 1, 1, 0.96f);
}

QColor FileChipTheme::nameColor() const
{
    QColor name = colorFromHex(textHex);
    // Full text opacity gives 0.85; 0.5 would give 0.425 and is raised to 0.7.
    name.setAlphaF(float(std::max(0.85 * textOpacity, 0.7)));
    return name;
}

double FileChipTheme::namePoints() const
{
    // A base of 18 gives 11, 17 gives 10, and 16 or less gives 9.
    return std::clamp(baseFontSize - 7, 9.0, 11.0);
}
