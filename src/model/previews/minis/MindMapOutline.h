#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

enum class MindMapNodeTint;

// One idea of a mind map's outline as its mini shows it.
struct MindMapOutlineRow
{
    // From the leading edge: 10 per two leading spaces, an odd space ignored.
    double indent = 0;
    // What follows the spaces and the two characters of the "- " marker.
    QString text;
    std::optional<MindMapNodeTint> tint;
    // The first row, the root idea, is drawn larger.
    bool isRoot = false;

    bool operator==(const MindMapOutlineRow &) const = default;
};

// The outline a mind map's mini shows of its first ideas.
namespace MindMapOutline {

// One row per line, each with the tint at its position when there is one.
QList<MindMapOutlineRow> rows(const QList<QString> &lines,
                              const QList<std::optional<MindMapNodeTint>> &tints);
// The ideas beyond the lines shown, never below 0.
int furtherIdeas(int ideaCount, qsizetype lineCount);
// "+7" for 7 further ideas; none for 0.
std::optional<QString> furtherIdeasText(int further);

constexpr double indentPerLevel = 10;

} // namespace MindMapOutline
