/*
 * Turns the text lines of a mind map's outline into rows with indent, text and tint, and words the
 * count of ideas left out. A line's position ties it to its tint and marks the root, so lines must
 * arrive in outline order with none dropped before.
 */
#include "model/previews/minis/MindMapOutline.h"

#include "model/objects/FloatingMindMap.h"

#include <QtCore/QTextBoundaryFinder>
#include <algorithm>

namespace {

constexpr int markerLength = 2;

// Where the text after the marker starts: two whole characters on from `from`, none when fewer
// follow.
std::optional<qsizetype> afterMarker(const QString &line, qsizetype from)
{
    // Counting graphemes rather than UTF-16 units keeps the cut from splitting a combined
    // character.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, line);
    characters.setPosition(from);
    for (int passed = 0; passed < markerLength; ++passed) {
        // A negative result means the end of the line was passed.
        if (characters.toNextBoundary() < 0)
            return std::nullopt;
    }
    return characters.position();
}

MindMapOutlineRow row(qsizetype position, const QString &line,
                      const QList<std::optional<MindMapNodeTint>> &tints)
{
    qsizetype spaces = 0;
    while (spaces < line.size() && line.at(spaces) == QLatin1Char(' '))
        ++spaces;
    MindMapOutlineRow result;
    // Whole-number division drops the odd space: 5 spaces give level 2, an indent of 20.
    result.indent = double(spaces / 2) * MindMapOutline::indentPerLevel;
    // A line too short for the marker keeps an empty text but still yields a row, so later
    // positions stay matched to their tints.
    if (const std::optional<qsizetype> textStart = afterMarker(line, spaces))
        result.text = line.mid(*textStart);
    if (position < tints.size())
        result.tint = tints.at(position);
    result.isRoot = position == 0;
    return result;
}

} // namespace

namespace MindMapOutline {

QList<MindMapOutlineRow> rows(const QList<QString> &lines,
                              const QList<std::optional<MindMapNodeTint>> &tints)
{
    QList<MindMapOutlineRow> result;
    result.reserve(lines.size());
    for (qsizetype position = 0; position < lines.size(); ++position)
        result.append(row(position, lines.at(position), tints));
    return result;
}

int furtherIdeas(int ideaCount, qsizetype lineCount)
{
    // Subtracting in 64 bits avoids overflow before the result is held at 0.
    return int(std::max<qint64>(0, qint64(ideaCount) - qint64(lineCount)));
}

std::optional<QString> furtherIdeasText(int further)
{
    if (further < 1)
        return std::nullopt;
    return QStringLiteral("+%1").arg(further);
}

} // namespace MindMapOutline
