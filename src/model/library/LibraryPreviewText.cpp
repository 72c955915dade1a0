/*
 * Splits a body into lines, trims them while collapsing blank runs, then trims the joined text and
 * cuts it to length.
 */
#include "model/library/LibraryPreviewText.h"

#include "model/values/text/TextCharacters.h"

#include <QtCore/QStringList>

namespace {

// The lines of a text; a CR LF pair ends one line.
QList<QStringView> previewTextLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!TextCharacters::isNewline(text[i].unicode()))
            continue;
        lines.append(text.sliced(start, i - start));
        // Skips the LF of a pair; otherwise "a\r\nb" would yield an empty line between "a" and
        // "b".
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    lines.append(text.sliced(start));
    return lines;
}

} // namespace

namespace LibraryPreviewText {

QString of(QStringView body)
{
    QStringList kept;
    for (QStringView line : previewTextLines(body)) {
        QString trimmed = TextCharacters::trimmedWhitespace(line);
        // A blank line stays only at the start or after a non-blank one: "a", "", "", "b" becomes
        // "a", "", "b". A leading blank disappears in the trim after the join.
        if (!trimmed.isEmpty() || kept.isEmpty() || !kept.last().isEmpty())
            kept.append(std::move(trimmed));
    }
    const QString joined = TextCharacters::trimmedWhitespaceAndNewlines(kept.join(u'\n'));
    return TextCharacters::leadingGraphemes(joined, maximumLength);
}

} // namespace LibraryPreviewText
