#pragma once

#include "model/keywords/KeywordGraphModel.h"
#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <optional>

// The keyword graph canvas's pure rules: how big a node is, where an edge meets a node, the
// spiral new nodes start on, how many layout steps a graph gets and whether they run in the
// background, the search text's matching form, and one easing step of the highlight weights.
namespace KeywordGraphGeometry {

inline constexpr double noteWidth = 150;
inline constexpr double noteHeight = 66;
inline constexpr double edgeGap = 1.5;
inline constexpr qsizetype backgroundNodeCount = 251;
inline constexpr qsizetype backgroundEdgeCount = 5001;

// A note is a card; a keyword a pill around its label, larger for more notes up to weight 7.
Size nodeSize(KeywordGraphModel::Node::Kind kind, double labelWidth, qsizetype weight);

// Where the ray from the centre of `rect` toward `toward` leaves the capsule the rect's
// height implies, 1.5 points out. A ray leaving through a flat side stops there, never inside.
Point edgeEndpoint(const Rect &rect, Point toward);

// A sunflower spiral, offset by a stable hash of the id: the same model starts the same way.
Point spiralPosition(const QString &id, qsizetype index);

// 60000 steps shared out, at most 240 (80 when only some nodes are new), 40 past 1500 nodes.
int layoutIterations(qsizetype nodeCount, bool incremental);
// Large graphs lay out off the main thread, unless every node is held.
bool laysOutInBackground(qsizetype nodeCount, qsizetype edgeCount, bool everyNodeHeld);

// White space collapsed, folded for case and diacritics without a locale.
QString filterForm(QStringView text);

// One step of every weight toward 1 for `target` and 0 for the others; a weight that arrives
// at 0 goes. True when no weight moved.
bool easeWeights(QHash<QString, double> &weights, const std::optional<QString> &target);

} // namespace KeywordGraphGeometry
