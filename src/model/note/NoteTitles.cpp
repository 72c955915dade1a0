/*
 * Turns body text into a title and recognises the placeholder titles given to new notes. The two
 * recognisers trim their input first but differ in what they accept: localizedUntitled needs ASCII
 * digits it can convert, as it formats the number again, while isPlaceholderTitle only classifies
 * characters and computes no value.
 */
#include "model/note/NoteTitles.h"

#include "model/richtext/NoteListPrefix.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <algorithm>

namespace NoteTitles {

namespace {

constexpr int wordsInBodyTitle = 4;

} // namespace

std::optional<QString> fromBodyText(QStringView text)
{
    // Line by line up to the first with content: a long body is neither copied nor split.
    const QStringView trimmed = TextCharacters::trimmedViewOfWhitespaceAndNewlines(text);
    // Past this check some character is neither white space nor a line break, yet the loop may
    // still find nothing, for instance when list markers are all there is.
    if (trimmed.isEmpty())
        return std::nullopt;
    for (qsizetype start = 0; start <= trimmed.size();) {
        qsizetype end = start;
        while (end < trimmed.size() && !TextCharacters::isNewline(trimmed[end].unicode()))
            ++end;
        // The marker goes before the emptiness test, so a line left blank without it is passed
        // over.
        const QString content = TextCharacters::trimmedWhitespace(
            NoteListPrefix::strippingPrefix(trimmed.sliced(start, end - start).toString()));
        if (!content.isEmpty()) {
            // Only U+0020 separates words: "one  two three four five" gives "one two three four",
            // while a tab stays inside its word.
            const QStringList words = content.split(u' ', Qt::SkipEmptyParts);
            return words.mid(0, wordsInBodyTitle).join(u' ');
        }
        // Steps over the line break. After the last line this is size + 1, which ends the loop.
        start = end + 1;
    }
    return std::nullopt;
}

std::optional<QString> localizedUntitled(QStringView title)
{
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(title);
    if (trimmed == untitled)
        return localizedUntitledTitle();
    const QStringView prefix = u"Untitled ";
    if (!trimmed.startsWith(prefix))
        return std::nullopt;
    const QStringView digits = QStringView(trimmed).sliced(prefix.size());
    if (digits.isEmpty())
        return std::nullopt;
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    // "Untitled 007" becomes number 7; "Untitled 9223372036854775808" exceeds qint64 and gives
    // nothing.
    bool fits = false;
    const qint64 number = digits.toLongLong(&fits);
    if (!fits)
        return std::nullopt;
    return localizedNumberedTitle(number);
}

QString localizedUntitledTitle()
{
    return QCoreApplication::translate("NoteRecord", "Untitled");
}

QString localizedNumberedTitle(qint64 number)
{
    return QCoreApplication::translate("NoteRecord", "Untitled %1").arg(number);
}

bool isPlaceholderTitle(QStringView title)
{
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(title);
    if (trimmed.isEmpty() || trimmed == untitled)
        return true;
    const QString prefix = untitled + u' ';
    if (!trimmed.startsWith(prefix))
        return false;
    // Whole code points are needed because some numeric characters take two UTF-16 units.
    const QList<uint> rest = QStringView(trimmed).sliced(prefix.size()).toUcs4();
    return std::ranges::all_of(rest, [](uint scalar) { return QChar::isNumber(char32_t(scalar)); });
}

} // namespace NoteTitles
