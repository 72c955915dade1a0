/*
 * Classifies characters, trims text, and counts or cuts it by user-perceived characters. The
 * trimming functions share one template that takes the character class as a predicate, and the
 * grapheme functions share one walk over cluster ends, which uses ICU or, failing that, code
 * points. The control-character tests decode surrogate pairs and judge each scalar by its general
 * category. Functions that return a `QStringView` point into the caller's text, so that text must
 * outlive the result.
 */
#include "model/values/text/TextCharacters.h"

#include <QtCore/QChar>
#include <QtCore/QList>
#include <memory>
#include <unicode/uchar.h>
#include <unicode/ubrk.h>

namespace TextCharacters {

bool isWhitespace(char32_t c)
{
    // The tab is a control character by category, so it needs its own test; U+2028 and U+2029 are
    // not Zs and stay newlines only.
    return c == U'\t' || QChar::category(c) == QChar::Separator_Space;
}

bool isNewline(char32_t c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isWhitespaceOrNewline(char32_t c)
{
    return isNewline(c) || isWhitespace(c);
}

namespace {

// Every character of both classes lies in the Basic Multilingual Plane, so trimming by code
// unit is trimming by scalar.
template<class Predicate> QStringView trimmed(QStringView text, Predicate inClass)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // On text wholly of the class `begin` reaches `end`, the second loop does nothing and the view
    // is empty.
    while (begin < end && inClass(text[begin].unicode()))
        ++begin;
    while (end > begin && inClass(text[end - 1].unicode()))
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

QString trimmedWhitespace(QStringView text)
{
    return trimmed(text, isWhitespace).toString();
}

QString trimmedWhitespaceAndNewlines(QStringView text)
{
    return trimmedViewOfWhitespaceAndNewlines(text).toString();
}

QStringView trimmedViewOfWhitespaceAndNewlines(QStringView text)
{
    return trimmed(text, isWhitespaceOrNewline);
}

std::optional<QString> trimmedOrNone(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    QString trimmedText = trimmedWhitespaceAndNewlines(*text);
    // A text of nothing but whitespace and an absent text give the same answer, so callers have
    // one empty case to handle.
    if (trimmedText.isEmpty())
        return std::nullopt;
    return trimmedText;
}

bool isBlank(QStringView text)
{
    for (QChar c : text)
        if (!isWhitespaceOrNewline(c.unicode()))
            return false;
    return true;
}

namespace {

// Qt 6.4's boundary finder splits a flag that follows a joined emoji sequence, so grapheme
// clusters come from ICU. One iterator per thread, reused.
struct BreakIteratorCloser
{
    void operator()(UBreakIterator *iterator) const { ubrk_close(iterator); }
};

// Calls `boundary(end)` for the end of each cluster until it returns false.
template<class Visitor> void forEachClusterEnd(QStringView text, Visitor boundary)
{
    if (text.isEmpty())
        return;
    // As a static of a template, the iterator exists once per visitor type on each thread. A
    // visitor must not start another walk of its own type, which would replace the text under this
    // one.
    thread_local std::unique_ptr<UBreakIterator, BreakIteratorCloser> iterator;
    UErrorCode status = U_ZERO_ERROR;
    if (!iterator)
        iterator.reset(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
    status = U_ZERO_ERROR;
    // ICU keeps a pointer to the text rather than a copy, so the text must stay alive and
    // unchanged during the walk. Each walk sets its own text before it reads a boundary.
    if (iterator)
        ubrk_setText(iterator.get(), reinterpret_cast<const UChar *>(text.utf16()),
                     int32_t(text.size()), &status);
    if (!iterator || U_FAILURE(status)) {
        // Without ICU every code point counts as one character.
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A proper surrogate pair is stepped over as one; an unpaired surrogate counts as a
            // character by itself.
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            if (!boundary(i + 1))
                return;
        }
        return;
    }
    // Moves to boundary 0 without reporting it, so the first end passed on is that of the first
    // cluster.
    ubrk_first(iterator.get());
    for (int32_t end = ubrk_next(iterator.get()); end != UBRK_DONE;
         end = ubrk_next(iterator.get())) {
        if (!boundary(qsizetype(end)))
            return;
    }
}

} // namespace

QList<QStringView> graphemes(const QString &text)
{
    QList<QStringView> clusters;
    qsizetype start = 0;
    forEachClusterEnd(text, [&](qsizetype end) {
        // Clusters touch each other, so the end of one is the start of the next. The views refer
        // to `text` and not to copies.
        clusters.append(QStringView(text).sliced(start, end - start));
        start = end;
        return true;
    });
    return clusters;
}

qsizetype graphemeCount(QStringView text)
{
    qsizetype count = 0;
    forEachClusterEnd(text, [&](qsizetype) {
        ++count;
        return true;
    });
    return count;
}

QString leadingGraphemes(const QString &text, qsizetype count)
{
    if (count <= 0)
        return {};
    // A cluster takes at least one code unit, so a text of no more than `count` units cannot hold
    // more than `count` clusters.
    if (text.size() <= count)
        return text;
    // Below U+0300 nothing combines with what comes before it, and only CR LF pairs up: such
    // a head needs no break iterator, which matters for the library's previews.
    const qsizetype head = count + 1;
    bool simpleHead = true;
    // The unit after the cut is checked too, since it may belong to the last character taken: for
    // "e" and U+0301 with a count of 1, the accent at index 1 sends the text to the full walk,
    // which keeps both units. The size check above keeps that index in range.
    for (qsizetype i = 0; i < head && simpleHead; ++i)
        simpleHead = text[i].unicode() < 0x300 && text[i] != u'\r';
    if (simpleHead)
        return text.left(count);
    qsizetype taken = 0;
    // Stays at the full length when the text has fewer clusters than asked for, as when its units
    // outnumber `count` but its clusters do not.
    qsizetype cut = text.size();
    forEachClusterEnd(text, [&](qsizetype end) {
        if (++taken < count)
            return true;
        cut = end;
        return false;
    });
    return text.left(cut);
}

bool containsNonASCIIAlphanumeric(QStringView text)
{
    // Code units are enough here: both halves of a surrogate pair lie outside the ASCII ranges, so
    // such a character is reported at its first half.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool asciiAlphanumeric =
            (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
        if (!asciiAlphanumeric)
            return true;
    }
    return false;
}

namespace {

template<class Test> bool containsScalar(QStringView text, Test test)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t scalar = text[i].unicode();
        if (QChar::isHighSurrogate(scalar) && i + 1 < text.size() &&
            text[i + 1].isLowSurrogate()) {
            scalar = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        } else if (QChar::isSurrogate(scalar))
            scalar = 0xFFFD;
        // The test receives the general category, not the scalar itself.
        if (test(u_charType(static_cast<UChar32>(scalar))))
            return true;
    }
    return false;
}

bool isControlCategory(int8_t type)
{
    return type == U_CONTROL_CHAR || type == U_FORMAT_CHAR;
}

} // namespace

bool containsControlCharacters(QStringView text)
{
    return containsScalar(text, isControlCategory);
}

bool containsWhitespaceOrControlCharacters(QStringView text)
{
    return containsScalar(text, [](int8_t type) {
        return isControlCategory(type) || type == U_SPACE_SEPARATOR ||
               type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
    });
}

QString newlinesAsSpaces(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isNewline(text[i].unicode())) {
            result.append(text[i]);
            continue;
        }
        // Steps over the LF so that the pair yields one space: "a", CR LF, LF, "b" becomes "a",
        // two spaces and "b".
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        result.append(u' ');
    }
    return result;
}

} // namespace TextCharacters
