/*
 * Converts single lines and styled runs to Markdown and puts heading marks on a finished line.
 * Unstyled text goes through markdownEscapedText; a styled run is cut into a leading part, a core
 * and trailing whitespace, and only the core is escaped and wrapped. Escaping has to come before
 * wrapping, or the added marks would be escaped as well. Callers say whether a run begins a line,
 * because indentation and list markers mean something to a reader only there.
 */
#include "model/export/markdown/MarkdownInline.h"

#include "model/export/markdown/MarkdownText.h"
#include "model/richtext/NoteListPrefix.h"
using namespace Qt::StringLiterals;

namespace {

bool isIndentationCharacter(QChar c)
{
    return c == u' ' || c == u'\t';
}

qsizetype leadingWhitespaceLength(QStringView text)
{
    qsizetype length = 0;
    while (length < text.size() && text[length].isSpace())
        ++length;
    return length;
}

// The lower bound stops the scan at the core's start, so the end never falls before it.
qsizetype trailingWhitespaceStart(QStringView text, qsizetype from)
{
    qsizetype end = text.size();
    while (end > from && text[end - 1].isSpace())
        --end;
    return end;
}

// A reader takes two leading spaces or a tab for indentation it may drop or read as code;
// no-break spaces keep the look. A tab stands for four.
QString asNoBreakSpaces(QStringView indentation)
{
    QString spaces;
    for (const QChar c : indentation)
        spaces.append(QString(c == u'\t' ? 4 : 1, NoteListPrefix::noBreakSpace));
    return spaces;
}

bool needsNoBreakSpaces(QStringView indentation)
{
    return indentation.size() >= 2 || indentation.contains(u'\t');
}

// Escapes of the core of a styled run. Emphasis marks are escaped here, so the general
// escaping then runs in its pre-escaped mode; inside HTML tags entities are used instead.
QString escapedStyledCore(QStringView core, const MarkdownRunStyle &style)
{
    QString escaped = core.toString();
    // Backslashes go first: done later, this would double the ones added for the marks, and "a*b"
    // would end as "a\\*b" with a live asterisk.
    escaped.replace(u'\\', u"\\\\"_s);
    escaped.replace(u'*', u"\\*"_s);
    escaped.replace(u'_', u"\\_"_s);
    escaped.replace(u'~', u"\\~"_s);
    if (style.link) {
        escaped.replace(u'[', u"\\["_s);
        escaped.replace(u']', u"\\]"_s);
    }
    if (!style.underline && !style.highlight)
        return escapeMarkdownCharacters(escaped, false, true);
    // The ampersand goes before the angle brackets, otherwise "<" would become "&lt;" and then
    // "&amp;lt;".
    escaped.replace(u'&', u"&amp;"_s);
    escaped.replace(u'<', u"&lt;"_s);
    escaped.replace(u'>', u"&gt;"_s);
    escaped.replace(u'`', u"\\`"_s);
    return escaped;
}

// Marks are added from the inside out, so bold is innermost and the link encloses the rest: bold,
// italic and underlined "x" gives "<u>***x***</u>".
QString wrapped(QString core, const MarkdownRunStyle &style)
{
    if (style.bold)
        core = u"**" + core + u"**";
    if (style.italic)
        core = u'*' + core + u'*';
    if (style.strikethrough)
        core = u"~~" + core + u"~~";
    if (style.underline)
        core = u"<u>" + core + u"</u>";
    if (style.highlight)
        core = u"<mark>" + core + u"</mark>";
    if (style.link)
        core = u'[' + core + u"](" + markdownAutolink(*style.link) + u')';
    return core;
}

bool isHorizontalWhitespace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

} // namespace

QString markdownEscapedText(QStringView text, bool atLineStart, bool detectListPrefix)
{
    if (!atLineStart)
        return escapeMarkdownCharacters(text);
    if (detectListPrefix) {
        if (const auto row = NoteListPrefix::parseRow(text)) {
            const qsizetype prefix = row->prefixLength();
            // The text after the prefix is still treated as a line start, but with detection off,
            // which ends the recursion after one step.
            return text.first(prefix).toString() +
                   markdownEscapedText(text.sliced(prefix), true, false);
        }
    }
    qsizetype indentation = 0;
    while (indentation < text.size() && isIndentationCharacter(text[indentation]))
        ++indentation;
    const QStringView leading = text.first(indentation);
    const QStringView rest = text.sliced(indentation);
    if (needsNoBreakSpaces(leading))
        return asNoBreakSpaces(leading) + escapeMarkdownCharacters(rest);
    // At most one space is left in front here, so the rest still counts as a line start for
    // escaping.
    return leading.toString() + escapeMarkdownCharacters(rest, true);
}

QString markdownStyledRun(QStringView text, const MarkdownRunStyle &style, bool atLineStart)
{
    if (text.isEmpty())
        return {};
    if (style.isUnstyled())
        return markdownEscapedText(text, atLineStart, true);
    qsizetype coreStart = leadingWhitespaceLength(text);
    // Whitespace alone gets no marks, since emphasis around nothing but spaces would show as
    // literal asterisks.
    if (coreStart == text.size())
        return text.toString();
    const qsizetype coreEnd = trailingWhitespaceStart(text, coreStart);
    QString leading = text.first(coreStart).toString();
    // A list marker stays outside the emphasis; a number only at a line start, where it
    // is a marker and not part of the sentence.
    const auto row = NoteListPrefix::parseRow(text.sliced(coreStart));
    if (row && (row->kind.type != NoteListPrefix::RowKind::Type::Numbered || atLineStart)) {
        const qsizetype afterMarker = coreStart + row->marker.size();
        const qsizetype contentStart =
            afterMarker + leadingWhitespaceLength(text.sliced(afterMarker));
        // The run holds a marker and no content: for "- " with the marker "-", the content would
        // start at 2 but the core ends at 1.
        if (contentStart >= coreEnd)
            return text.toString();
        leading = text.first(contentStart).toString();
        coreStart = contentStart;
    } else if (atLineStart && needsNoBreakSpaces(leading)) {
        leading = asNoBreakSpaces(leading);
    }
    const QStringView core = text.sliced(coreStart, coreEnd - coreStart);
    return leading + wrapped(escapedStyledCore(core, style), style) + text.sliced(coreEnd);
}

QString markdownHeadingLine(const QString &line, std::optional<int> level)
{
    if (!level)
        return line;
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && isHorizontalWhitespace(line[start]))
        ++start;
    while (end > start && isHorizontalWhitespace(line[end - 1]))
        --end;
    // Trimming comes before the "#" scan, so that a space after the closing run cannot hide it.
    QString trimmed = line.sliced(start, end - start);
    qsizetype closing = trimmed.size();
    while (closing > 0 && trimmed[closing - 1] == u'#')
        --closing;
    // "Title #" would lose its "#" as a closing sequence; "C#" keeps it.
    if (closing < trimmed.size() && (closing == 0 || trimmed[closing - 1].isSpace()))
        trimmed.insert(closing, u'\\');
    // A closing run is escaped at its first "#": "Title ##" has it at index 6 and becomes "Title
    // \##".
    return QString(*level + 1, u'#') + u' ' + trimmed;
}
