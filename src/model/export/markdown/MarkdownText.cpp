/*
 * Provides the small building blocks that other export code joins into lines: escaping, links,
 * footnote markers, checklist items and translated words. Values are first brought onto one line
 * and then escaped, and markup is added around them afterwards so that it stays active. Footnote
 * numbers are worked out once from the note's list and passed to whatever writes a marker.
 */
#include "model/export/markdown/MarkdownText.h"

#include "model/archive/ArchiveTextHelpers.h"
#include "model/inline/InlineChecklistItem.h"
#include "model/inline/InlineFootnote.h"
#include "model/values/Logging.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView backslashEscapedCharacters = u"\\`*_[]<>!#|~&";

// Only a grapheme of a single unit qualifies, so a listed character joined with a combining mark
// gets no backslash.
bool isBackslashEscaped(QStringView character)
{
    return character.size() == 1 && backslashEscapedCharacters.contains(character.front());
}

} // namespace

MarkdownFootnoteNumbers markdownFootnoteNumbers(const QList<InlineFootnote> &footnotes)
{
    MarkdownFootnoteNumbers numbers;
    int number = 0;
    for (const InlineFootnote &footnote : nonBlankFootnotes(footnotes)) {
        ++number;
        // The first footnote with an id keeps its number, while a repeated one still uses up the
        // next: ids A, A, B give A 1 and B 3.
        if (!numbers.contains(footnote.id))
            numbers.insert(footnote.id, number);
    }
    return numbers;
}

const QString &markdownDividerMarker()
{
    static const QString marker(QChar(0xFDD0));
    return marker;
}

// Newline characters are replaced one by one, so a CR LF pair inside the text leaves two spaces.
QString markdownSingleLine(QStringView text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar c : text)
        line.append(TextCharacters::isNewline(c.unicode()) ? QChar(u' ') : c);
    return TextCharacters::trimmedWhitespace(line);
}

QString markdownBackslashEscaped(QStringView text)
{
    // Text without special characters returns early and is spared the split into graphemes.
    const bool anyEscaped = std::any_of(text.begin(), text.end(), [](QChar c) {
        return backslashEscapedCharacters.contains(c);
    });
    if (!anyEscaped)
        return text.toString();
    const QString source = text.toString();
    QString escaped;
    escaped.reserve(source.size() + 8);
    for (const QStringView character : TextCharacters::graphemes(source)) {
        if (isBackslashEscaped(character))
            escaped.append(u'\\');
        escaped.append(character);
    }
    return escaped;
}

QString markdownValueText(QStringView text)
{
    return markdownBackslashEscaped(markdownSingleLine(text));
}

// "My photo (1).png" gives "attachments/My%20photo%20%281%29.png".
QString markdownAttachmentLink(const QString &fileName)
{
    // The path characters a URL allows unencoded, less "(" and ")".
    const QByteArray encoded = QUrl::toPercentEncoding(fileName, "!$&'*+,/:;=@");
    const QString path = encoded.isEmpty() ? fileName : QString::fromLatin1(encoded);
    return u"attachments/"_s + path;
}

QString markdownMissingLine(const QString &name, const QString &suffix)
{
    // The suffix is appended as it stands, so it must already be valid Markdown; the name is
    // escaped here.
    return u"- "_s + markdownValueText(name) + u" *("_s +
           markdownLocalized("missing") + u")*"_s + suffix;
}

QString markdownNumberText(double value)
{
    if (!std::isfinite(value)) {
        qCWarning(lcExport) << "A number that is not finite was written as 0 in Markdown";
        return u"0"_s;
    }
    return archiveNumberText(value);
}

// Angle brackets inside the address are encoded because a ">" would close the destination early:
// "a>b" becomes "<a%3Eb>".
QString markdownAutolink(const QString &url)
{
    QString escaped = url;
    escaped.replace(u'<', u"%3C"_s);
    escaped.replace(u'>', u"%3E"_s);
    return u'<' + escaped + u'>';
}

QString markdownFootnoteMarker(const std::optional<QUuid> &footnoteID,
                               const MarkdownFootnoteNumbers &numbers)
{
    // An id without a number, such as that of a blank footnote, yields no marker rather than a
    // wrong one.
    if (!footnoteID || !numbers.contains(*footnoteID))
        return {};
    return u" ["_s +
           markdownLocalized("Footnote %1").arg(numbers[*footnoteID]) +
           u']';
}

std::optional<QString> markdownChecklistItemLine(const InlineChecklistItem &item,
                                                 const MarkdownFootnoteNumbers &numbers)
{
    if (TextCharacters::isBlank(item.text))
        return std::nullopt;
    // A negative indent counts as 0; an indent of 2 gives four spaces.
    QString line = QString(u"  "_s).repeated(std::max(item.indent, 0));
    line += item.isChecked ? u"- [x]"_s : u"- [ ]"_s;
    // Line breaks at the ends are trimmed away; those inside become spaces, so the item stays on
    // its one line.
    line += u' ' + markdownValueText(TextCharacters::trimmedWhitespaceAndNewlines(item.text));
    if (item.progressEnabled)
        line += u" *("_s + item.progressLabel() + u")*"_s;
    return line + markdownFootnoteMarker(item.footnoteID, numbers);
}

QStringList markdownChecklistItemLines(const QList<InlineChecklistItem> &items,
                                       const MarkdownFootnoteNumbers &numbers)
{
    QStringList lines;
    for (const InlineChecklistItem &item : items)
        if (auto line = markdownChecklistItemLine(item, numbers))
            lines.append(*std::move(line));
    return lines;
}

// The context is part of the lookup, so strings marked for translation elsewhere must use
// "MarkdownExport" as well.
QString markdownLocalized(const char *text)
{
    return QCoreApplication::translate("MarkdownExport", text);
}

// A missing text and one of only whitespace are treated alike.
QString markdownTrimmedOr(const std::optional<QString> &text, const QString &fallback)
{
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(text.value_or(QString()));
    return trimmed.isEmpty() ? fallback : trimmed;
}

bool isBlankMarkdownLine(QStringView line)
{
    return TextCharacters::trimmedWhitespace(line).isEmpty();
}

// "### T" qualifies; "#tag" and a bare "##" do not, since a space must follow the marks. The
// number of marks has no upper limit here.
bool isMarkdownHeadingLine(QStringView line)
{
    qsizetype hashes = 0;
    while (hashes < line.size() && line[hashes] == u'#')
        ++hashes;
    return hashes > 0 && hashes < line.size() && line[hashes] == u' ';
}
