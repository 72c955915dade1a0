/*
 * Turns styled text into inline Markdown, line by line. When a base font size above 0 is given,
 * each line first gets a heading level or none. The lines are then cut at their attribute runs,
 * and one writer merges neighbouring pieces of equal style and writes the marks. Heading prefixes
 * come last and are matched to the finished Markdown by line index, so the writer has to keep the
 * text's line feeds.
 */
#include "model/export/markdown/MarkdownInline.h"

#include "model/note/HeadingRun.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/NoteListPrefix.h"
#include "model/values/text/TextCharacters.h"

#include <algorithm>

namespace {

// Characters of equal style collected until the style changes, then written as one run so
// that neighbouring runs that differ only in size or colour share one pair of marks.
class MarkdownRunWriter
{
public:
    void add(const MarkdownRunStyle &style, QStringView characters)
    {
        // An equal style only lengthens the pending text: neighbouring pieces "ab" and "cd" of one
        // style are written once as "abcd".
        if (!m_style || !(*m_style == style)) {
            flush();
            m_style = style;
        }
        m_pending.append(characters);
    }

    // Each line of the pending text is written on its own, so marks close at the end of a
    // line and open again on the next; an object character splits the text without ending
    // a line, and stays in its place.
    void flush()
    {
        if (!m_style)
            return;
        // Read before anything is appended below. It counts for segment 0 only, because a later
        // segment follows an object character and so is no longer at the start of its line.
        const bool startsLine = m_output.isEmpty() || m_output.endsWith(u'\n');
        const QList<QStringView> segments =
            QStringView(m_pending).split(AttributedText::attachmentCharacter);
        for (qsizetype s = 0; s < segments.size(); ++s) {
            if (s > 0)
                m_output.append(AttributedText::attachmentCharacter);
            const QList<QStringView> lines = segments[s].split(u'\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    m_output.append(u'\n');
                const bool atLineStart = i > 0 || (s == 0 && startsLine);
                m_output.append(markdownStyledRun(lines[i], *m_style, atLineStart));
            }
        }
        m_pending.clear();
    }

    // Call flush() first, or the last collected run is missing. The output is moved out, so take
    // it once.
    QString take() { return std::move(m_output); }

private:
    QString m_output;
    QString m_pending;
    std::optional<MarkdownRunStyle> m_style;
};

// A numbered row gives false, so it can still become a heading.
bool isBulletOrChecklistRow(QStringView line)
{
    const auto row = NoteListPrefix::parseRow(line);
    return row && row->kind.type != NoteListPrefix::RowKind::Type::Numbered;
}

// Every piece that is not blank must carry a level, or the line is no heading. The largest level
// wins, so pieces of level 1 and 2 give 2. Blank pieces are passed over, so a trailing space
// without a level changes nothing.
std::optional<int> headingLevelOfLine(const AttributedText &text, MarkdownLineRange range)
{
    const QStringView line = QStringView(text.text()).sliced(range.location, range.length);
    if (TextCharacters::trimmedWhitespace(line).isEmpty() ||
        line.contains(AttributedText::attachmentCharacter) || isBulletOrChecklistRow(line))
        return std::nullopt;
    std::optional<int> level;
    const qsizetype end = range.location + range.length;
    for (qsizetype position = range.location; position < end;) {
        const AttributeRun &run = text.runAt(position);
        const qsizetype pieceEnd = std::min(run.end(), end);
        const QStringView piece = QStringView(text.text()).sliced(position, pieceEnd - position);
        position = pieceEnd;
        if (TextCharacters::trimmedWhitespaceAndNewlines(piece).isEmpty())
            continue;
        const AttributeValue *value = run.attributes.value(TextAttribute::HeadingLevel);
        const auto runLevel = HeadingRun::levelFromAttribute(
            value ? std::optional<AttributeValue>(*value) : std::nullopt);
        if (!runLevel)
            return std::nullopt;
        level = std::max(level.value_or(0), *runLevel);
    }
    return level;
}

QString withHeadingPrefixes(const QString &markdown, const QList<std::optional<int>> &levels)
{
    QStringList lines = markdown.split(u'\n');
    // Lines that no longer match the text's lines get no prefixes rather than wrong ones.
    if (lines.size() != levels.size())
        return markdown;
    for (qsizetype i = 0; i < lines.size(); ++i)
        lines[i] = markdownHeadingLine(lines[i], levels[i]);
    return lines.join(u'\n');
}

} // namespace

// The line feed belongs to no range: "ab\n\nc" gives {0, 2}, {3, 0} and {4, 1}. Text that ends in
// a line feed gets a last, empty range at its length.
QList<MarkdownLineRange> markdownLineRanges(QStringView text)
{
    QList<MarkdownLineRange> ranges;
    qsizetype location = 0;
    for (const QStringView piece : text.split(u'\n')) {
        ranges.append({location, piece.size()});
        location += piece.size() + 1;
    }
    return ranges;
}

QList<std::optional<int>> markdownLineHeadingLevels(const AttributedText &text)
{
    QList<std::optional<int>> levels;
    for (const MarkdownLineRange &range : markdownLineRanges(text.text()))
        levels.append(headingLevelOfLine(text, range));
    return levels;
}

QString markdownFromAttributedText(const AttributedText &text,
                                   std::optional<double> baseFontSize)
{
    const QList<std::optional<int>> levels = baseFontSize && *baseFontSize > 0
                                                 ? markdownLineHeadingLevels(text)
                                                 : QList<std::optional<int>>{};
    if (text.isEmpty())
        return {};
    const QList<MarkdownLineRange> lines = markdownLineRanges(text.text());
    MarkdownRunWriter writer;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const bool isHeadingLine = k < levels.size() && levels[k].has_value();
        const qsizetype start = lines[k].location;
        // Takes in the line feed, so that it reaches the output with its line. The last line has
        // none, and min() keeps the end inside the text; if that line is empty, start equals end
        // and runAt() is not called.
        const qsizetype end = std::min(start + lines[k].length + 1, text.length());
        for (qsizetype position = start; position < end;) {
            const AttributeRun &run = text.runAt(position);
            const qsizetype pieceEnd = std::min(run.end(), end);
            writer.add(MarkdownRunStyle(run.attributes, isHeadingLine),
                       QStringView(text.text()).sliced(position, pieceEnd - position));
            position = pieceEnd;
        }
    }
    // The last run is still pending, since add() writes only when the style changes.
    writer.flush();
    const QString markdown = writer.take();
    if (std::none_of(levels.begin(), levels.end(), [](auto level) { return level.has_value(); }))
        return markdown;
    return withHeadingPrefixes(markdown, levels);
}
