/*
 * Makes names comparable and decides which texts may serve as names or labels. normalize() takes a
 * short route for ASCII and otherwise composes, folds width and case, collapses white space and
 * finally replaces typographic marks, so spellings that differ only in these give one key. The
 * label checks work on clusters from CharacterArray and share one rule for punctuation inside a
 * name. The remaining functions strip list markers, order definitions by position and key, and
 * match words and exponents.
 */
#include "model/smartcalc/CalcText.h"

#include "model/richtext/NoteListPrefix.h"
#include "model/smartcalc/CalcCharacters.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <utility>

namespace SmartCalc {

namespace {

bool isAscii(QStringView text)
{
    for (QChar unit : text)
        if (unit.unicode() >= 0x80)
            return false;
    return true;
}

// A space is only noted when met and written before the next visible character, so leading and
// trailing white space vanish.
QString collapsedWhitespace(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool pendingSpace = false;
    for (qsizetype i = 0; i < text.size();) {
        const QChar unit = text.at(i);
        const bool pair = unit.isHighSurrogate() && i + 1 < text.size()
                          && text.at(i + 1).isLowSurrogate();
        const char32_t scalar = pair ? QChar::surrogateToUcs4(unit, text.at(i + 1))
                                     : unit.unicode();
        const qsizetype length = pair ? 2 : 1;
        if (u_isUWhiteSpace(UChar32(scalar))) {
            pendingSpace = !out.isEmpty();
        } else {
            if (pendingSpace)
                out.append(u' ');
            pendingSpace = false;
            out.append(QStringView(text).mid(i, length));
        }
        i += length;
    }
    return out;
}

// Lower case with white space collapsed as above, in one pass: in ASCII only tab to carriage
// return and the space are white space.
QString asciiKey(QStringView text)
{
    // The buffer starts uninitialized at full input size. At most one unit is written per unit
    // read, so it cannot overflow, and truncate() drops the unwritten tail. "  Total\tCost "
    // becomes "total cost".
    QString key(text.size(), Qt::Uninitialized);
    QChar *out = key.data();
    qsizetype length = 0;
    bool pendingSpace = false;
    for (const QChar unit : text) {
        const char16_t c = unit.unicode();
        if (c == u' ' || (c >= u'\t' && c <= u'\r')) {
            pendingSpace = length > 0;
            continue;
        }
        if (std::exchange(pendingSpace, false))
            out[length++] = u' ';
        out[length++] = c >= u'A' && c <= u'Z' ? QChar(c + 32) : unit;
    }
    key.truncate(length);
    return key;
}

// Width folding touches only characters whose decomposition is wide or narrow, so diacritics
// and compatibility forms such as "½" stay.
QString widthAndCaseFolded(const icu::UnicodeString &composed)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfkc = icu::Normalizer2::getNFKCInstance(status);
    icu::UnicodeString folded;
    for (int32_t i = 0; i < composed.length();) {
        const UChar32 scalar = composed.char32At(i);
        i += U16_LENGTH(scalar);
        const int type = u_getIntPropertyValue(scalar, UCHAR_DECOMPOSITION_TYPE);
        icu::UnicodeString piece(scalar);
        // A full-width "Ａ" becomes "A" here and "a" below, while "½" has another decomposition
        // type and passes unchanged.
        if (U_SUCCESS(status) && (type == U_DT_WIDE || type == U_DT_NARROW))
            piece = nfkc->normalize(piece, status);
        for (int32_t j = 0; j < piece.length();) {
            const UChar32 inner = piece.char32At(j);
            j += U16_LENGTH(inner);
            // Folds scalar by scalar, so one scalar gives exactly one: "ß" stays and does not
            // become "ss".
            folded.append(u_foldCase(inner, U_FOLD_CASE_DEFAULT));
        }
    }
    return QString(reinterpret_cast<const QChar *>(folded.getBuffer()), folded.length());
}

// Replaces one unit by one unit, so the key can be edited in place. The em dash and the minus sign
// U+2212 are not folded and remain distinct from "-".
QChar foldedMark(QChar c)
{
    switch (c.unicode()) {
    case 0x2019:
    case 0x2018:
    case 0x02BC:
        return u'\'';
    case 0x2010:
    case 0x2011:
    case 0x2013:
        return u'-';
    default:
        return c;
    }
}

bool isApostrophe(const Character &c)
{
    return c.is(U'\'') || c.is(0x2019) || c.is(0x2018) || c.is(0x02BC);
}

bool isHyphen(const Character &c)
{
    return c.is(U'-') || c.is(0x2010) || c.is(0x2011) || c.is(0x2013);
}

bool isPlainLabelCharacter(const Character &c)
{
    return isLetter(c) || isNumeric(c) || c.is(U' ') || c.is(U'_');
}

} // namespace

QString normalize(QStringView text)
{
    if (isAscii(text))
        return asciiKey(text);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfc = icu::Normalizer2::getNFCInstance(status);
    // This constructor borrows the caller's buffer without copying it, so text must stay alive
    // while source is in use.
    icu::UnicodeString source(false, reinterpret_cast<const char16_t *>(text.utf16()),
                              int32_t(text.size()));
    icu::UnicodeString composed = U_SUCCESS(status) ? nfc->normalize(source, status) : source;
    if (U_FAILURE(status))
        composed = source;
    QString key = collapsedWhitespace(widthAndCaseFolded(composed));
    // Width folding can leave pure ASCII, as "Ｔａｘ" gives "tax", and then there is no typographic
    // mark to replace.
    if (isAscii(key))
        return key;
    for (QChar &unit : key)
        unit = foldedMark(unit);
    return key;
}

QString stripListPrefix(const QString &line)
{
    qsizetype start = 0;
    while (start < line.size() && (line.at(start) == u' ' || line.at(start) == u'\t'))
        ++start;
    // A blank line has no first character, so it must leave before rest[0] is read.
    if (start == line.size())
        return line;
    const CharacterArray rest(line.mid(start));
    const Character &c = rest[0];
    // Most prose ends here: a line whose first visible character is a letter is returned whole,
    // indentation included, without trying the list parser.
    if (isLetter(c))
        return line;
    const bool dashOrStar = c.is(U'-') || c.is(U'*');
    if (dashOrStar || isNumeric(c) || (c.single && NoteListPrefix::isMarkerCharacter(QChar(c.first)))) {
        if (const auto row = NoteListPrefix::parseRow(line))
            return row->content;
    }
    // Reached when the row parser found no list row. "  - milk" gives "milk", but "-5" has no
    // space after the dash and keeps its sign.
    if (dashOrStar && rest.size() > 1 && rest[1].is(U' '))
        return rest.source().mid(rest[1].start + 1);
    return line;
}

// An empty text passes, since no character breaks the rule.
bool isNameText(const QString &text)
{
    const CharacterArray chars(text);
    for (qsizetype i = 0; i < chars.size(); ++i)
        if (!isPlainLabelCharacter(chars[i]))
            return false;
    return true;
}

// Punctuation needs a letter or number before it and something fitting after it, so it cannot
// begin or end a name.
bool isAllowedInnerPunctuation(const Character &c, const Character *previous,
                               const Character *next)
{
    if (!previous || !next)
        return false;
    if (!isLetter(*previous) && !isNumeric(*previous))
        return false;
    // Allows "Bob's" and the plural "parents' car"; in "5' wide" the mark follows a number and is
    // refused.
    if (isApostrophe(c))
        return isLetter(*next) || (isLetter(*previous) && next->is(U' '));
    // "2024-25" passes, while "a - b" fails because of the space before the dash.
    if (isHyphen(c))
        return isLetter(*next) || isNumeric(*next);
    // "km/h" and "approx. cost" pass, but "3.5" does not, as a digit follows the point.
    if (c.is(U'.') || c.is(U'/'))
        return isLetter(*next) || next->is(U' ');
    return false;
}

bool isValidLabel(const QString &text)
{
    // The length in units is tested before the text is split into clusters, which bounds that
    // work; the second limit then counts clusters.
    if (text.isEmpty() || text.size() > 1024)
        return false;
    const CharacterArray chars(text);
    if (chars.size() > 256)
        return false;
    const Character &first = chars[0];
    if (!isLetter(first) && !first.is(U'_') && !isEmojiStart(chars, 0))
        return false;
    bool hasLetter = false;
    bool allPlain = true;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        hasLetter = hasLetter || isLetter(chars[i]);
        allPlain = allPlain && isPlainLabelCharacter(chars[i]);
    }
    // An emoji or underscore may open a label but cannot make one alone: "_1" is refused, "🏠 Rent"
    // is accepted and "2024 rent" already failed on its first character.
    if (!hasLetter)
        return false;
    if (allPlain)
        return true;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const Character &c = chars[i];
        if (isPlainLabelCharacter(c) || c.is(U'\t') || c.is(U'&') || c.is(U'#')
            || isEmojiStart(chars, i))
            continue;
        const Character *previous = i > 0 ? &chars[i - 1] : nullptr;
        const Character *next = i + 1 < chars.size() ? &chars[i + 1] : nullptr;
        if (!isAllowedInnerPunctuation(c, previous, next))
            return false;
    }
    return true;
}

// With a reference of rent, food, food has position 1 and comes before rent at 0. A name not in
// the list gets 0 too, tying with the first entry, and ties are settled by key.
bool definitionOrder(const DefinitionEntry &a, const DefinitionEntry &b,
                     const Definitions &reference)
{
    const auto position = [&](const DefinitionEntry &x) {
        for (qsizetype i = 0; i < reference.size(); ++i)
            if (reference[i].normalized == x.normalized)
                return i;
        return qsizetype(0);
    };
    const qsizetype pa = position(a);
    const qsizetype pb = position(b);
    if (pa != pb)
        return pb < pa;
    // Compared as UTF-32 so the order follows code points; in UTF-16, surrogate pairs would sort
    // before U+E000 to U+FFFF.
    return a.normalized.toUcs4() < b.normalized.toUcs4();
}

std::optional<qsizetype> wordMatchEnd(const QStringList &words, const CharacterArray &chars,
                                      qsizetype start, qsizetype end)
{
    for (const QString &word : words) {
        // The unit count serves as a cluster count, so words are expected to have one UTF-16 unit
        // per character.
        const qsizetype count = word.size();
        if (start + count > end || count == 0)
            continue;
        // A cheap test of the first character avoids building a string for most words that cannot
        // match.
        if (chars[start].first <= 0xFFFF && QChar(chars[start].first).toLower() != word.at(0))
            continue;
        if (chars.view(start, start + count).toString().toLower() != word)
            continue;
        const qsizetype stop = start + count;
        if (stop >= end)
            return stop;
        // A letter or underscore means a longer word: "mod" does not match in "model", but it does
        // in "mod3", since a digit may follow.
        if (!isLetter(chars[stop]) && !chars[stop].is(U'_'))
            return stop;
    }
    return std::nullopt;
}

// Accepts the full-width forms of both cases as well as the ASCII ones.
bool isExponentMarker(const Character &c)
{
    return c.is(U'e') || c.is(U'E') || c.is(0xFF45) || c.is(0xFF25);
}

// Looks for a lower-case ASCII "e" only, so other markers must be converted beforehand. "0.0e5"
// gives "0.0", and a text without an exponent is returned whole.
QStringView textBeforeExponent(QStringView text)
{
    const qsizetype at = text.indexOf(u'e');
    return at < 0 ? text : text.left(at);
}

} // namespace SmartCalc
