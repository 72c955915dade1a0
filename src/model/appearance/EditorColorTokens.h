#pragma once

#include "model/values/Rgb.h"

// The colours of the code-block editor's surface, from its light or dark look and an accent.
struct EditorColorTokens
{
    bool isDark = false;
    Rgb windowBackground;
    Rgb headerBackground;
    Rgb editorSurface;
    Rgb gutterText;
    Rgb toolbarButtonBackground;
    Rgb toolbarButtonBorder;
    Rgb toolbarButtonText;
    Rgb toolbarButtonActiveBackground;
    Rgb toolbarButtonActiveBorder;
    Rgb primaryText;
    Rgb secondaryText;
    Rgb disabledText;
    Rgb divider;
    Rgb dividerStrong;
    Rgb accent;
    Rgb focusRing;
    Rgb saveButtonBackground;
    Rgb saveButtonText;
    Rgb footerDot;

    // The accent is made readable on the surface first (AccentColor::adjusted).
    static EditorColorTokens make(bool dark, const Rgb &accent);
};
