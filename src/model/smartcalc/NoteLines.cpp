/*
 * Splits a note's text into lines and finds the separator inside a line, all by UTF-16 index.
 * Trimming, the search around a position and the full split share isLineBreak, so they agree on
 * where a line stops.
 */
#include "model/smartcalc/NoteLines.h"

#include "model/values/text/TextRange.h"

namespace SmartCalc {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029)
        || c == QChar(0x0085) || c == QChar(0x000B) || c == QChar(0x000C);
}

QString trimmedHorizontally(QStringView text)
{
    const auto horizontal = [](QChar c) { return c.isSpace() && !isLineBreak(c); };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && horizontal(text.at(start)))
        ++start;
    while (end > start && horizontal(text.at(end - 1)))
        --end;
    return text.mid(start, end - start).toString();
}

TextRange lineAround(const QString &text, qsizetype position)
{
    // Clamping allows a position past the end, which then gives the last line.
    position = std::clamp<qsizetype>(position, 0, text.size());
    qsizetype start = position;
    while (start > 0 && !isLineBreak(text.at(start - 1)))
        --start;
    qsizetype end = position;
    while (end < text.size() && !isLineBreak(text.at(end)))
        ++end;
    return {start, end - start};
}

QList<LineRange> lineRanges(const QString &text, qsizetype limit)
{
    limit = std::min(limit, text.size());
    QList<LineRange> lines;
    if (limit <= 0)
        return lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < limit) {
        if (!isLineBreak(text.at(i))) {
            ++i;
            continue;
        }
        lines.append({start, i - start});
        // CR LF counts as one terminator. The LF is looked for in the whole text, not up to the
        // limit, so a limit between the two adds no extra line.
        if (text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = ++i;
    }
    // Only a non-empty rest is added: "a\n" gives one line, while "a\n\nb" gives three, the middle
    // one of length 0.
    if (start < limit)
        lines.append({start, limit - start});
    return lines;
}

qsizetype firstSeparator(QStringView text, bool withColons)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isEqualsSign(text.at(i)) || (withColons && isColonSign(text.at(i))))
            return i;
    return -1;
}

bool isEqualsSign(QChar c)
{
    return c == u'=' || c == QChar(0xFF1D);
}

bool isColonSign(QChar c)
{
    return c == u':' || c == QChar(0xFF1A);
}

} // namespace SmartCalc
