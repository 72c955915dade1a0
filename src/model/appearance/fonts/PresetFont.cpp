/*
 * Picks a font by style through a switch without a default; System and Rounded, like a value that
 * matches no case, reach the system font after it.
 */
#include "model/appearance/fonts/PresetFont.h"

#include "model/appearance/AppearanceEnums.h"
#include "platform/desktop/fonts/Fonts.h"

QFont presetSystemFont(NoteFontStyle style, double points, QFont::Weight weight)
{
    switch (style) {
    case NoteFontStyle::Serif:
        return Fonts::serif(points, weight);
    case NoteFontStyle::Monospaced:
        return Fonts::monospaced(points, weight);
    case NoteFontStyle::System:
    case NoteFontStyle::Rounded:
        break;
    }
    return Fonts::system(points, weight);
}
