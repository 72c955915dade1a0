/*
 * Maps token kinds to colours and builds the colour sets, either from a palette's hex strings or
 * from the brightness of the text colour. The brightness helpers below serve that choice and the
 * dark test for blocks.
 */
#include "model/codeblocks/SyntaxTheme.h"

#include "model/codeblocks/CodeThemePalette.h"
#include "model/codeblocks/SyntaxHighlighter.h"

Rgb SyntaxTheme::colorOf(SyntaxToken kind) const
{
    switch (kind) {
    case SyntaxToken::plain:
        return plain;
    case SyntaxToken::keyword:
        return keyword;
    case SyntaxToken::type:
        return type;
    case SyntaxToken::string:
        return string;
    case SyntaxToken::number:
        return number;
    case SyntaxToken::comment:
        return comment;
    case SyntaxToken::function:
        return function;
    case SyntaxToken::attribute:
        return attribute;
    }
    // Reached only by a value outside the enumerators, which is drawn as plain text.
    return plain;
}

SyntaxTheme SyntaxTheme::fromPalette(const CodeThemePalette &palette)
{
    const auto c = [](const QString &hex) {
        return CodeThemePalette::colorFromHex(hex);
    };
    // Filled by position, so the order here and in forTextColor must follow the field order of
    // SyntaxTheme.
    return {c(palette.foregroundHex), c(palette.keywordHex), c(palette.typeHex),
            c(palette.stringHex),     c(palette.numberHex),  c(palette.commentHex),
            c(palette.functionHex),   c(palette.attributeHex)};
}

SyntaxTheme SyntaxTheme::forTextColor(const Rgb &text)
{
    // A brightness of exactly 0.5 takes the second set, meant for dark text.
    if (CodeBlockColors::brightness(text) > 0.5)
        return {text,
                {0.988, 0.373, 0.643},
                {0.62, 0.945, 0.867},
                {0.988, 0.416, 0.365},
                {0.816, 0.749, 0.412},
                {0.502, 0.557, 0.608},
                {0.404, 0.718, 0.753},
                {0.988, 0.659, 0.373}};
    return {text,
            {0.608, 0.137, 0.576},
            {0.106, 0.42, 0.459},
            {0.769, 0.102, 0.086},
            {0.11, 0, 0.812},
            {0.275, 0.467, 0.275},
            {0.239, 0.431, 0.463},
            {0.435, 0.29, 0}};
}

namespace CodeBlockColors {

// The weights add up to 1000, so channels of 0.5 give 149.5 + 293.5 + 57 = 500, and then 0.5.
double brightness(const Rgb &color)
{
    // In thousandths first, so that a mid grey lands on exactly 0.5.
    return (299 * color.red + 587 * color.green + 114 * color.blue) / 1000;
}

bool isDarkBlockColor(const Rgb &color)
{
    return brightness(color) < 0.5;
}

} // namespace CodeBlockColors
