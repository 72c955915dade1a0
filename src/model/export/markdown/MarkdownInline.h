#pragma once

#include "model/richtext/MarkdownEscaping.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

class AttributedText;
class TextAttributes;

// Note text as Markdown inline syntax: escaping of unstyled lines, emphasis, HTML tags and
// links for styled runs, list prefixes and indentation kept visible, heading prefixes on
// heading lines. Pure text work; offsets count UTF-16 units.

// The inline style of one attribute run.
struct MarkdownRunStyle
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool highlight = false;
    std::optional<QString> link;

    MarkdownRunStyle() = default;
    // Bold is a weight of 600 or more, except on a heading line, whose size already says it;
    // highlight is a background that is not (nearly) transparent.
    MarkdownRunStyle(const TextAttributes &attributes, bool isHeadingLine);

    bool isUnstyled() const;
    bool operator==(const MarkdownRunStyle &) const = default;
};

struct MarkdownLineRange
{
    qsizetype location = 0;
    qsizetype length = 0;

    bool operator==(const MarkdownLineRange &) const = default;
};

// One unstyled line. Without atLineStart only the inline escapes apply (table cells). At a
// line start, a list row keeps its indentation and marker (with detectListPrefix), and
// indentation of two or more spaces or any tab becomes no-break spaces so that a reader
// keeps it instead of taking it for a code block.
QString markdownEscapedText(QStringView text, bool atLineStart, bool detectListPrefix);

// One line of one run in the run's style; surrounding whitespace and a list marker stay
// outside the emphasis marks.
QString markdownStyledRun(QStringView text, const MarkdownRunStyle &style, bool atLineStart);

// The whole text, lines joined with line feeds. Heading lines get their "#" prefix only when
// a base font size above 0 is given. U+FFFC characters come out in their places.
QString markdownFromAttributedText(const AttributedText &text,
                                   std::optional<double> baseFontSize);

// "## " and the trimmed line for level 1 (one "#" more than the level, since the note's title
// is the document's first-level heading); a closing run of "#" is escaped.
QString markdownHeadingLine(const QString &line, std::optional<int> level);

// One range per line feed separated piece; an empty text gives one empty range.
QList<MarkdownLineRange> markdownLineRanges(QStringView text);

// For each line of markdownLineRanges: the largest heading level that all its visible runs
// carry, none when any visible run carries none, for blank lines, lines holding objects and
// bullet or checklist rows.
QList<std::optional<int>> markdownLineHeadingLevels(const AttributedText &text);
