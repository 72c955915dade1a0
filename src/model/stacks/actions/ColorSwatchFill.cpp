/*
 * Turns a colour row's hex text into its swatch fill, with a gray fallback.
 */
#include "model/stacks/actions/ColorSwatchFill.h"

#include <QtCore/QString>

Rgb colorSwatchFill(QStringView hexText)
{
    constexpr Rgb middleGray{0.5, 0.5, 0.5, 1};
    return Rgb::fromHex(hexText.toString().remove(u'#')).value_or(middleGray);
}
