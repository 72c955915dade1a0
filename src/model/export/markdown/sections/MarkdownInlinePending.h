/*
 * Provides inline helpers that turn stored text, names, links and checklist items into pieces of
 * Markdown. Titles and names are first reduced to one line and then escaped, and the missing-file
 * and checklist lines build on that result. The helpers keep no state: footnote numbers are passed
 * in, and the results are returned for the caller to place.
 */
#pragma once

// Stand-ins until the Markdown inline escaping (MarkdownInline.h), the export order
// (ExportOrder.h) and the body renderer's text helpers land; they are replaced by those.
// Each is the plainest faithful form: the inline escaping here has no line-start rules and
// formatted text loses its styles.

#include "model/inline/InlineChecklistItem.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/MarkdownEscaping.h"
#include "model/values/TextCharacters.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <algorithm>
#include <optional>

inline QString markdownEscapedText(const QString &text, bool atLineStart, bool detectListPrefix)
{
    Q_UNUSED(atLineStart);
    Q_UNUSED(detectListPrefix);
    return escapeMarkdownCharacters(text);
}

inline QString markdownFromAttributedText(const AttributedText &text,
                                          std::optional<double> baseFontSize)
{
    Q_UNUSED(baseFontSize);
    // Lines are escaped one at a time and joined again, so the line breaks of the text survive.
    QStringList lines = text.text().split(u'\n');
    for (QString &line : lines)
        line = markdownEscapedText(line, true, true);
    return lines.join(u'\n');
}

inline QString markdownSingleLine(QStringView text)
{
    QString joined;
    joined.reserve(text.size());
    // Each newline character becomes one space, so the length does not change until the ends are
    // trimmed.
    for (const QChar unit : text)
        joined.append(TextCharacters::isNewline(unit.unicode()) ? QChar(u' ') : unit);
    return TextCharacters::trimmedWhitespace(joined);
}

inline QString markdownBackslashEscaped(QStringView text)
{
    static constexpr QStringView marks = u"\\`*_[]<>!#|~&";
    QString escaped;
    escaped.reserve(text.size());
    // One pass over the input means that an inserted backslash is not escaped again: "a*b" becomes
    // "a\*b", and a backslash in the text is doubled once.
    for (const QChar unit : text) {
        if (marks.contains(unit))
            escaped.append(u'\\');
        escaped.append(unit);
    }
    return escaped;
}

// The escaped single line of a title, caption, name or label.
inline QString markdownInlineText(QStringView text)
{
    return markdownBackslashEscaped(markdownSingleLine(text));
}

inline QString markdownAttachmentLink(const QString &name)
{
    // The listed characters stay readable while spaces and parentheses are encoded, since they
    // could end the link target early: "a (1).png" becomes "a%20%281%29.png".
    const QByteArray encoded = QUrl::toPercentEncoding(name, "!$&'*+,-./:;=@_~");
    return QStringLiteral("attachments/") +
           (encoded.isEmpty() ? name : QString::fromLatin1(encoded));
}

inline QString markdownMissingLine(const QString &name, const QString &suffix)
{
    return QStringLiteral("- ") + markdownInlineText(name) + QStringLiteral(" *(") +
           QCoreApplication::translate("MarkdownExport", "missing") + QStringLiteral(")*") +
           suffix;
}

inline QString markdownAutolink(QString url)
{
    // An angle bracket inside the URL would break the enclosing pair, so both kinds are
    // percent-encoded before the pair is added.
    url.replace(u'<', QStringLiteral("%3C")).replace(u'>', QStringLiteral("%3E"));
    return u'<' + url + u'>';
}

inline QString markdownFootnoteMarker(const std::optional<QUuid> &footnoteID,
                                      const QHash<QUuid, qint64> &numbers)
{
    // An id without a number gives no marker, just like an absent id.
    if (!footnoteID || !numbers.contains(*footnoteID))
        return {};
    // The leading space lets callers append the marker directly to text.
    return QStringLiteral(" [") +
           QCoreApplication::translate("MarkdownExport", "Footnote %1").arg(numbers.value(*footnoteID)) +
           u']';
}

inline QStringList markdownChecklistItemLines(const QList<InlineChecklistItem> &items,
                                              const QHash<QUuid, qint64> &numbers)
{
    QStringList lines;
    for (const InlineChecklistItem &item : items) {
        // Blank items are dropped, and any footnote marker of theirs goes with them.
        if (TextCharacters::isBlank(item.text))
            continue;
        // Each indent level adds two spaces, so level 2 gives four; a negative level counts as 0.
        // Line breaks inside an item become spaces, which keeps it on one line.
        QString line = QStringLiteral("  ").repeated(std::max(item.indent, 0)) +
                       (item.isChecked ? QStringLiteral("- [x] ") : QStringLiteral("- [ ] ")) +
                       markdownInlineText(TextCharacters::trimmedWhitespaceAndNewlines(item.text));
        if (item.progressEnabled)
            line += QStringLiteral(" *(") + item.progressLabel() + QStringLiteral(")*");
        lines.append(line + markdownFootnoteMarker(item.footnoteID, numbers));
    }
    return lines;
}

template<class T> QList<T> sortedForExport(QList<T> objects)
{
    // Objects are ordered from the smallest y up, and the stable sort keeps the stored order where
    // y is equal. The list was taken by value, so the caller's order is untouched.
    std::ranges::stable_sort(objects, {}, &T::y);
    return objects;
}
