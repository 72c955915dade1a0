/*
 * Finds colour codes in note text and chooses the colours for their swatches. scan() jumps from
 * one "#" to the next and lets startsCode() test the digits and both neighbours, moving past the
 * whole code on a match and by one character otherwise.
 */
#include "model/inline/InlineHexColorToken.h"

namespace {

bool isCodeBoundaryBreaker(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
           u == u'_';
}

bool isUpperHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F');
}

// Needs seven characters from i onwards, as the digits are read without a bounds check; scan()
// ensures this by stopping at its last possible start.
bool startsCode(QStringView text, qsizetype i)
{
    if (text[i] != u'#')
        return false;
    if (i > 0 && isCodeBoundaryBreaker(text[i - 1]))
        return false;
    const qsizetype end = i + InlineHexColorToken::codeLength;
    if (end < text.size() && isCodeBoundaryBreaker(text[end]))
        return false;
    for (qsizetype k = i + 1; k < end; ++k) {
        if (!isUpperHexDigit(text[k]))
            return false;
    }
    return true;
}

} // namespace

QList<InlineHexColorToken> InlineHexColorToken::scan(QStringView text)
{
    QList<InlineHexColorToken> tokens;
    // Negative for a text shorter than a code, so the loop does not run.
    const qsizetype last = text.size() - codeLength;
    qsizetype i = 0;
    while (i <= last) {
        const qsizetype hash = text.indexOf(u'#', i);
        if (hash < 0 || hash > last)
            break;
        if (!startsCode(text, hash)) {
            // Moves on by one character, so in "##1E90FF" the second "#" is still found.
            i = hash + 1;
            continue;
        }
        tokens.append({TextRange{hash, codeLength}, text.sliced(hash + 1, 6).toString()});
        i = hash + codeLength;
    }
    return tokens;
}

Rgb InlineHexColorToken::swatchColor(QStringView hex)
{
    QString digits = hex.toString();
    digits.remove(u'#');
    if (const std::optional<Rgb> colour = Rgb::fromHex(digits))
        return colour->withAlpha(1);
    return Rgb{0.5, 0.5, 0.5, 1};
}

Rgb InlineHexColorToken::swatchOutline(const Rgb &fill)
{
    // Weights green most and blue least: pure yellow gives about 0.93 and a dark outline, pure
    // blue about 0.07 and a light one.
    const double luminance = 0.2126 * fill.red + 0.7152 * fill.green + 0.0722 * fill.blue;
    return luminance > 0.55 ? Rgb{0, 0, 0, 0.32} : Rgb{1, 1, 1, 0.46};
}
