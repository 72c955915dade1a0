#pragma once

#include "model/values/Rgb.h"

struct CodeThemePalette;
enum class SyntaxToken;

// The colours of the eight token kinds a block's code is drawn with.
struct SyntaxTheme
{
    Rgb plain;
    Rgb keyword;
    Rgb type;
    Rgb string;
    Rgb number;
    Rgb comment;
    Rgb function;
    Rgb attribute;

    bool operator==(const SyntaxTheme &) const = default;

    Rgb colorOf(SyntaxToken kind) const;

    // The palette's foreground and its seven syntax colours.
    static SyntaxTheme fromPalette(const CodeThemePalette &palette);
    // For blocks that follow their note: fixed colours picked by whether the text is light
    // (brightness above 0.5) or dark; `plain` is the text colour itself.
    static SyntaxTheme forTextColor(const Rgb &text);
};

namespace CodeBlockColors {

// 0.299 R + 0.587 G + 0.114 B.
double brightness(const Rgb &color);
// The block views' dark test: brightness below 0.5 (the note paper's own test is 0.4).
bool isDarkBlockColor(const Rgb &color);

} // namespace CodeBlockColors
