/*
 * Rewrites the body text line by line into Markdown blocks. Each line is taken as a divider
 * marker, a list row or a plain line, and BodyLines adds it with the empty lines and indentation
 * it needs after what came before. For that it remembers the open list levels and which lines are
 * list rows. Hard breaks are added at the end, because they depend on the line that follows.
 */
#include "model/export/markdown/MarkdownBody.h"

#include "model/richtext/AttributedText.h"
#include "model/richtext/NoteListPrefix.h"

#include <QtCore/QSet>

using namespace Qt::StringLiterals;

namespace {

using NoteListPrefix::RowKind;

// One open list level: the depth of its row and the columns by which deeper rows are indented
// under it.
struct ListNesting
{
    int depth = 0;
    qsizetype width = 0;
};

class BodyLines
{
public:
    void addDivider()
    {
        m_nesting.clear();
        // Directly under text, "---" would turn that text into a heading.
        if (!m_lines.isEmpty() && !isBlankMarkdownLine(m_lines.last()))
            m_lines.append(QString());
        m_lines.append(u"---"_s);
        m_lines.append(QString());
    }

    void addListRow(const NoteListPrefix::Row &row)
    {
        const bool numbered = row.kind.type == RowKind::Type::Numbered;
        // An ordered list that does not start at 1 cannot interrupt a paragraph.
        if (numbered && row.number.value_or(0) != 1 && lastLineIsParagraph() &&
            !isMarkdownHeadingLine(m_lines.last()))
            m_lines.append(QString());
        // Closes the levels as deep as this row or deeper. The indentation is the sum of the
        // widths left, not a multiple of the depth: a row of depth 2 right after a bullet of depth
        // 0 gets 2 spaces.
        while (!m_nesting.isEmpty() && m_nesting.last().depth >= row.depth)
            m_nesting.removeLast();
        qsizetype indentation = 0;
        for (const ListNesting &level : std::as_const(m_nesting))
            indentation += level.width;
        const QString marker = markerOf(row);
        // A checklist row counts 2 although its marker is longer, since to Markdown only "- " is
        // the list marker and the box belongs to the content.
        m_nesting.append({row.depth, numbered ? marker.size() : 2});
        m_listLines.insert(m_lines.size());
        m_lines.append(QString(indentation, u' ') + marker + row.content);
    }

    void addPlainLine(const QString &line)
    {
        if (isBlankMarkdownLine(line)) {
            // A blank line between list items keeps their nesting.
            m_lines.append(line);
            return;
        }
        m_nesting.clear();
        // Without a blank line the paragraph would continue the list item.
        if (m_listLines.contains(m_lines.size() - 1) && !isMarkdownHeadingLine(line))
            m_lines.append(QString());
        m_lines.append(line);
    }

    QString joinedWithHardBreaks() const
    {
        QStringList lines = m_lines;
        for (qsizetype i = 0; i + 1 < m_lines.size(); ++i)
            if (breaksHard(i))
                lines[i].append(u"  "_s);
        return lines.join(u'\n');
    }

private:
    static QString markerOf(const NoteListPrefix::Row &row)
    {
        switch (row.kind.type) {
        case RowKind::Type::Checklist:
            return row.kind.checked ? u"- [x] "_s : u"- [ ] "_s;
        case RowKind::Type::Bullet:
            return u"- "_s;
        case RowKind::Type::Numbered:
            break;
        }
        return row.marker;
    }

    bool lastLineIsParagraph() const
    {
        return !m_lines.isEmpty() && !isBlankMarkdownLine(m_lines.last()) &&
               !m_listLines.contains(m_lines.size() - 1);
    }

    // Two lines of one paragraph: without two spaces a reader would join them.
    bool breaksHard(qsizetype i) const
    {
        const QString &line = m_lines[i];
        const QString &next = m_lines[i + 1];
        return !isBlankMarkdownLine(line) && !isBlankMarkdownLine(next) &&
               !line.startsWith(u"- "_s) && !next.startsWith(u"- "_s) &&
               !isMarkdownHeadingLine(line) && !m_listLines.contains(i) &&
               !m_listLines.contains(i + 1) && !line.endsWith(u"  "_s);
    }

    QStringList m_lines;
    // Indexes into m_lines; they stay right because lines are only appended.
    QSet<qsizetype> m_listLines;
    QList<ListNesting> m_nesting;
};

} // namespace

QString markdownBodyText(const QString &text)
{
    // Done first, so that object characters still in the text cannot keep a line from matching the
    // divider marker.
    QString withoutObjects = text;
    withoutObjects.remove(AttributedText::attachmentCharacter);
    BodyLines body;
    for (const QString &line : withoutObjects.split(u'\n')) {
        if (line == markdownDividerMarker())
            body.addDivider();
        else if (const auto row = NoteListPrefix::parseRow(line))
            body.addListRow(*row);
        else
            body.addPlainLine(line);
    }
    return body.joinedWithHardBreaks();
}
