/*
 * Collects the mini's preview, text colour, note colours, theme and reference width into one
 * MiniColorInputs.
 */
#include "library/minis/MiniColorsOf.h"

#include "library/minis/StructuredCardMiniView.h"

MiniColorInputs miniColorInputs(const StructuredCardMiniView &mini)
{
    return {mini.preview,     Rgb::fromQColor(mini.textColor), mini.noteBottomHex,
            mini.noteHeaderHex, mini.noteTheme,                 mini.referenceWidth};
}
