/*
 * Splits code text into logical lines and answers position queries about them, in UTF-16 units.
 * One terminator test serves both the forward scan that measures a line with its ending and the
 * backward scan that finds where a line starts. Nothing is cached, so each call scans the text it
 * is given again.
 */
#include "model/codeblocks/CodeTextLineMetrics.h"

#include <algorithm>

namespace CodeTextLineMetrics {

bool isLineTerminator(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\n' || u == u'\r' || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

qsizetype terminatorLengthAt(QStringView text, qsizetype position)
{
    if (position < 0 || position >= text.size() || !isLineTerminator(text[position]))
        return 0;
    if (text[position] == u'\r' && position + 1 < text.size() && text[position + 1] == u'\n')
        return 2;
    return 1;
}

namespace {

LogicalLine lineStartingAt(QStringView text, qsizetype start)
{
    qsizetype end = start;
    while (end < text.size() && !isLineTerminator(text[end]))
        ++end;
    return {{start, end - start}, {end, terminatorLengthAt(text, end)}};
}

qsizetype lineStartBefore(QStringView text, qsizetype position)
{
    qsizetype start = std::clamp<qsizetype>(position, 0, text.size());
    while (start > 0 && !isLineTerminator(text[start - 1]))
        --start;
    // The LF of a CR LF pair belongs to the line the CR ends.
    return start;
}

} // namespace

QList<LogicalLine> logicalLines(QStringView text)
{
    QList<LogicalLine> lines;
    qsizetype start = 0;
    // Running the body before the test gives empty text its one line. While text remains, each
    // pass moves start by at least one unit, so the loop ends.
    do {
        const LogicalLine line = lineStartingAt(text, start);
        lines.append(line);
        start = line.end();
    } while (start < text.size());
    return lines;
}

LogicalLine lineAt(QStringView text, qsizetype position)
{
    qsizetype start = lineStartBefore(text, position);
    // A position between CR and LF sits on the CR's line.
    if (start > 0 && start < text.size() && text[start] == u'\n' && text[start - 1] == u'\r')
        start = lineStartBefore(text, start - 1);
    if (start == text.size() && start > 0 && isLineTerminator(text[start - 1]))
        return {{start, 0}, {start, 0}};
    return lineStartingAt(text, start);
}

TextRange lineRange(QStringView text, TextRange range)
{
    const qsizetype location = std::clamp<qsizetype>(range.location, 0, text.size());
    // The last unit touched is end() - 1: in "a\nb" the range {0, 2} gives last = 1, so the second
    // line stays out. An empty range uses its own location.
    const qsizetype last = std::clamp<qsizetype>(range.length > 0 ? range.end() - 1 : location,
                                                 location, text.size());
    const qsizetype start = lineAt(text, location).contentRange.location;
    return {start, lineAt(text, last).end() - start};
}

qsizetype trailingTerminatorLength(QStringView text)
{
    if (text.isEmpty() || !isLineTerminator(text.back()))
        return 0;
    return text.endsWith(u"\r\n") ? 2 : 1;
}

qsizetype lineCount(QStringView text)
{
    // "a\n" gives 1 + 1 = 2 here, while logicalLines() returns one entry for it, so this is not
    // that list's size.
    return linesBefore(text, text.size()) + 1;
}

qsizetype linesBefore(QStringView text, qsizetype position)
{
    const qsizetype end = std::clamp<qsizetype>(position, 0, text.size());
    qsizetype count = 0;
    for (qsizetype i = 0; i < end; ++i) {
        if (!isLineTerminator(text[i]))
            continue;
        // Skipping the LF makes the pair add one: "a\r\nb" has one line before position 3.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        ++count;
    }
    return count;
}

} // namespace CodeTextLineMetrics
