/*
 * Decides for each user-perceived character of a text whether a backslash goes before it. The mark
 * that would open a block is found once, as an index, while inline marks are judged one at a time
 * from their neighbours, or for an entity from the characters up to its semicolon. The helpers
 * share a list of views into one string, which has to outlive that list.
 */
#include "model/richtext/MarkdownEscaping.h"

#include "model/values/text/TextCharacters.h"

#include <QtCore/QList>
#include <algorithm>

namespace {

// The first scalar of a user-perceived character.
char32_t leadingScalar(QStringView character)
{
    if (character.size() > 1 && character[0].isHighSurrogate() && character[1].isLowSurrogate())
        return QChar::surrogateToUcs4(character[0], character[1]);
    return character[0].unicode();
}

// Null stands for a missing neighbour and matches nothing, so callers can ask about either edge of
// the text without a check of their own.
bool isCharacter(const QStringView *character, char16_t c)
{
    return character && character->size() == 1 && character->front() == c;
}

bool isSpaceOrTab(const QStringView *character)
{
    return isCharacter(character, u' ') || isCharacter(character, u'\t');
}

bool isLetterOrDigit(const QStringView *character)
{
    if (!character)
        return false;
    const char32_t scalar = leadingScalar(*character);
    return QChar::isLetter(scalar) || QChar::isNumber(scalar);
}

bool isASCIIAlphanumeric(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// Printable ASCII that is neither a letter nor a digit.
bool isASCIIPunctuation(const QStringView *character)
{
    if (!character || character->size() != 1)
        return false;
    const QChar c = character->front();
    return c.unicode() >= 0x21 && c.unicode() <= 0x7E && !isASCIIAlphanumeric(c);
}

// "&name;", "&#38;": an ampersand that a reader would take as the start of an entity.
bool startsEntity(const QList<QStringView> &characters, qsizetype ampersand)
{
    // In "&amp;" the scan reaches the semicolon at index 4 and succeeds; in "&;" it meets it at
    // once, with no name between, and fails. A blank or other punctuation ends the scan.
    qsizetype index = ampersand + 1;
    while (index < characters.size()) {
        const QStringView character = characters[index];
        if (character.size() != 1)
            return false;
        const QChar c = character.front();
        if (c == u';')
            return index > ampersand + 1;
        if (!isASCIIAlphanumeric(c) && c != u'#')
            return false;
        ++index;
    }
    return false;
}

bool isSpaceTabOrAbsent(const QList<QStringView> &characters, qsizetype index)
{
    return index >= characters.size() || isSpaceOrTab(&characters[index]);
}

bool allCharactersAre(const QList<QStringView> &characters, char16_t mark)
{
    return std::all_of(characters.begin(), characters.end(), [mark](QStringView character) {
        return isCharacter(&character, mark) || isSpaceOrTab(&character);
    });
}

bool isASCIIDigit(QStringView character)
{
    return character.size() == 1 && character.front() >= u'0' && character.front() <= u'9';
}

// The one position whose mark would open a block at the start of a line ("# ", "> ", "- ",
// "+ ", a setext "===", "1. "); -1 when there is none.
qsizetype lineStartMark(const QList<QStringView> &characters)
{
    if (characters.isEmpty())
        return -1;
    const QStringView first = characters.front();
    if (isCharacter(&first, u'#')) {
        qsizetype hashes = 0;
        while (hashes < characters.size() && isCharacter(&characters[hashes], u'#'))
            ++hashes;
        // Seven hashes are no heading in Markdown, so "####### a" needs nothing, while a lone "#"
        // counts because the end of the text serves as the blank.
        return hashes <= 6 && isSpaceTabOrAbsent(characters, hashes) ? 0 : -1;
    }
    if (isCharacter(&first, u'>'))
        return 0;
    // Beside the list item "- ", a line of dashes alone such as "---" or "- - -" would become a
    // rule or a heading underline.
    if (isCharacter(&first, u'-'))
        return isSpaceTabOrAbsent(characters, 1) || allCharactersAre(characters, u'-') ? 0 : -1;
    if (isCharacter(&first, u'+'))
        return isSpaceTabOrAbsent(characters, 1) ? 0 : -1;
    if (isCharacter(&first, u'='))
        return allCharactersAre(characters, u'=') ? 0 : -1;
    qsizetype digits = 0;
    while (digits < characters.size() && isASCIIDigit(characters[digits]))
        ++digits;
    // Markdown list numbers have at most nine digits, and a bare number without a delimiter opens
    // no list.
    if (digits < 1 || digits > 9 || digits == characters.size())
        return -1;
    const QStringView *delimiter = &characters[digits];
    if (!isCharacter(delimiter, u'.') && !isCharacter(delimiter, u')'))
        return -1;
    // The index is that of the delimiter, since a backslash before a digit would show up as text:
    // "12. a" gives 2 and ends up as "12\. a".
    return isSpaceTabOrAbsent(characters, digits + 1) ? digits : -1;
}

bool needsEscape(const QList<QStringView> &characters, qsizetype index, bool preEscaped)
{
    const QStringView character = characters[index];
    if (character.size() != 1)
        return false;
    const QStringView *previous = index > 0 ? &characters[index - 1] : nullptr;
    const QStringView *next = index + 1 < characters.size() ? &characters[index + 1] : nullptr;
    switch (character.front().unicode()) {
    case u'`':
        return true;
    // A tag needs a letter, "/", "!" or "?" right after the bracket, so "a < b" stays as it is.
    case u'<':
        return next && (isCharacter(next, u'/') || isCharacter(next, u'!') ||
                        isCharacter(next, u'?') || QChar::isLetter(leadingScalar(*next)));
    // Escaping the closing bracket is enough to break a link: "[a](b)" becomes "[a\](b)". A
    // bracket followed by anything else is left alone.
    case u']':
        return isCharacter(next, u'(') || isCharacter(next, u'[') || isCharacter(next, u':');
    case u'&':
        return startsEntity(characters, index);
    // A final backslash is doubled because it would otherwise act on whatever comes after the
    // text. Before a letter it is already literal.
    case u'\\':
        return !next || isASCIIPunctuation(next);
    // A mark at the very start has no previous character and so is escaped even before a blank,
    // which covers the "* " bullet that lineStartMark does not look for.
    case u'*':
    case u'~':
        // Already-escaped text has its emphasis marks escaped by its writer.
        if (preEscaped)
            return false;
        // A lone mark between blanks opens no emphasis.
        return !(isSpaceOrTab(previous) && (!next || isSpaceOrTab(next)));
    case u'_':
        if (preEscaped)
            return false;
        // Inside a word ("snake_case") an underscore opens no emphasis.
        return !(isLetterOrDigit(previous) && isLetterOrDigit(next));
    default:
        return false;
    }
}

// Only these characters are ever escaped; text without them needs no look at its characters.
bool mayNeedEscapes(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        // These cases must match those of needsEscape; a mark added only there would be missed in
        // texts that hold none of these.
        switch (c.unicode()) {
        case u'`':
        case u'<':
        case u']':
        case u'&':
        case u'\\':
        case u'*':
        case u'~':
        case u'_':
            return true;
        default:
            return false;
        }
    });
}

} // namespace

QString escapeMarkdownCharacters(QStringView text, bool atLineStart, bool preEscaped)
{
    const QString source = text.toString();
    // The shortcut is barred at a line start, because block marks such as "#" and "1." are not
    // among the characters it looks for.
    if (!atLineStart && !mayNeedEscapes(source))
        return source;
    // The views point into source, so it must stay alive and unchanged until the loop ends.
    const QList<QStringView> characters = TextCharacters::graphemes(source);
    const qsizetype marked = atLineStart ? lineStartMark(characters) : -1;
    QString escaped;
    escaped.reserve(source.size() + source.size() / 8);
    for (qsizetype index = 0; index < characters.size(); ++index) {
        const QStringView character = characters[index];
        // The pair is copied and its second character skipped, so "\*" gains no further backslash.
        // A backslash with nothing after it falls through to the test below.
        if (preEscaped && isCharacter(&character, u'\\') && index + 1 < characters.size()) {
            escaped.append(character);
            escaped.append(characters[++index]);
            continue;
        }
        // One condition covers both reasons, so a character that is a block mark and an inline
        // mark still gets a single backslash.
        if (index == marked || needsEscape(characters, index, preEscaped))
            escaped.append(u'\\');
        escaped.append(character);
    }
    return escaped;
}
