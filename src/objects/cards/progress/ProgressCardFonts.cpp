/*
 * Builds each unscaled font once, on first use, and keeps it in a function-local static.
 */
#include "objects/cards/progress/ProgressCardFonts.h"

#include "platform/desktop/fonts/Fonts.h"

namespace ProgressCardFonts {

const QFont &title()
{
    static const QFont font = Fonts::system(12, QFont::DemiBold);
    return font;
}

const QFont &barLabel()
{
    return title();
}

QFont amount(double pulse)
{
    static const QFont unpulsed = Fonts::system(13, QFont::DemiBold);
    // Only a pulsing amount builds a font per call: 1.1 asks for 14.3 pt.
    return pulse == 1 ? unpulsed : Fonts::system(13 * pulse, QFont::DemiBold);
}

const QFont &goal()
{
    static const QFont font = Fonts::system(12);
    return font;
}

} // namespace ProgressCardFonts
