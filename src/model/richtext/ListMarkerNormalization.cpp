/*
 * Splits a text into lines, parses each as a list row, and rebuilds checklist rows and empty
 * bullets from depth, glyph and content; other lines pass through as they were.
 */
#include "model/richtext/ListMarkerNormalization.h"

#include "model/richtext/NoteListPrefix.h"

namespace {

using namespace NoteListPrefix;

bool isBlankContent(QStringView content)
{
    // Empty content counts as blank too, since all_of holds for an empty range.
    return std::all_of(content.begin(), content.end(),
                       [](QChar c) { return c == u' ' || c == u'\t'; });
}

QString indentation(int depth)
{
    return QString(depth, QLatin1Char('\t'));
}

QString normalizedLine(QStringView line)
{
    const auto row = parseRow(line);
    if (!row)
        return line.toString();
    if (row->kind.isChecklist()) {
        const QChar glyph(row->kind.checked ? checkedCircle : uncheckedCircle);
        const QString content = isBlankContent(row->content) ? QString() : row->content;
        return indentation(row->depth) + glyph + QChar(noBreakSpace) + content;
    }
    if (row->kind.type == RowKind::Type::Bullet && isBlankContent(row->content))
        return indentation(row->depth) + QChar(bullet) + QChar(noBreakSpace);
    return line.toString();
}

} // namespace

QString normalizeListMarkers(const QString &text)
{
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return isMarkerCharacter(c); }))
        return text;
    QStringList lines;
    // The split keeps empty lines, so joining restores exactly as many line breaks as there were.
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n')))
        lines.append(normalizedLine(line));
    return lines.join(QLatin1Char('\n'));
}
