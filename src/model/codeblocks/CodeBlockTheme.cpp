/*
 * Compares themes through one tuple of references; a field missing from that tuple would not count
 * towards equality.
 */
#include "model/codeblocks/CodeBlockTheme.h"

#include "model/values/ValueEquality.h"

static auto fields(const CodeBlockTheme &theme)
{
    return std::tie(theme.headerHex, theme.textHex, theme.opacity, theme.textOpacity,
                    theme.baseFontSize, theme.rainbowTextHexes);
}

bool CodeBlockTheme::operator==(const CodeBlockTheme &other) const
{
    return sameFields(fields(*this), fields(other));
}
