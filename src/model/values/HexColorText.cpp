/*
 * Accepts or refuses hex colour text by trimming it, setting aside one leading "#" and checking
 * the length and digits of what is left.
 */
#include "model/values/HexColorText.h"

#include "model/values/text/TextCharacters.h"

bool containsNonHexDigit(QStringView text)
{
    for (QChar c : text) {
        const bool isHex =
            (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!isHex)
            return true;
    }
    return false;
}

std::optional<QString> normalizedSixDigitHex(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(*text);
    QStringView digits(trimmed);
    if (digits.startsWith(u'#'))
        digits = digits.sliced(1);
    // "##12ab34" still has seven characters here and is refused.
    if (digits.size() != 6 || containsNonHexDigit(digits))
        return std::nullopt;
    return trimmed;
}
