/*
 * Looks up in ICU's property tables the character classes the keyword rules test; the header's
 * inline tests settle ASCII letters, digits and white space without coming here.
 */
#include "model/keywords/KeywordCharacters.h"

#include <unicode/uchar.h>

namespace KeywordCharacters {

bool isLetterOrNumberBeyondAscii(char32_t c)
{
    const auto scalar = UChar32(c);
    return u_hasBinaryProperty(scalar, UCHAR_ALPHABETIC) ||
           u_getIntPropertyValue(scalar, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool isWhiteSpaceBeyondAscii(char32_t c)
{
    return u_isUWhiteSpace(UChar32(c));
}

bool isControlOrFormat(char32_t c)
{
    const int8_t type = u_charType(UChar32(c));
    return type == U_CONTROL_CHAR || type == U_FORMAT_CHAR;
}

} // namespace KeywordCharacters
