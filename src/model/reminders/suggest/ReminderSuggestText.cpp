/*
 * Classifies characters for the suggestion rules. The two unit checks reject surrogates first, so
 * a letter beyond U+FFFF counts only when its pair is joined and passed to isAlphanumericScalar.
 */
#include "model/reminders/suggest/ReminderSuggestText.h"

#include "model/values/text/TextCharacters.h"

namespace SuggestText {

bool isSpaceUnit(QChar c)
{
    return !c.isSurrogate() && TextCharacters::isWhitespaceOrNewline(c.unicode());
}

bool isAlphanumericUnit(QChar c)
{
    return !c.isSurrogate() && isAlphanumericScalar(c.unicode());
}

bool isAlphanumericScalar(uint scalar)
{
    return QChar::isLetterOrNumber(char32_t(scalar)) || QChar::isMark(char32_t(scalar));
}

QString trimmedSpace(const QString &text)
{
    return TextCharacters::trimmedWhitespaceAndNewlines(text);
}

} // namespace SuggestText
