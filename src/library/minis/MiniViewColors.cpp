/*
 * Gathers what the colour rules read from a mini; the values are passed by position, so their
 * order matters.
 */
#include "library/minis/MiniViewColors.h"

#include "library/minis/StructuredCardMiniView.h"
#include "model/previews/minis/MiniColors.h"

MiniColorInputs miniColorInputs(const StructuredCardMiniView &mini)
{
    return {mini.preview,       Rgb::fromQColor(mini.textColor),
            mini.noteBottomHex, mini.noteHeaderHex,
            mini.noteTheme,     mini.referenceWidth};
}
