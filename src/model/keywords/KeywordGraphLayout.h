#pragma once

#include "model/keywords/KeywordGraphModel.h"
#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <stop_token>

// Places the keyword graph's nodes in canvas points around the origin. `relax` is a
// force-directed pass of a fixed number of steps: every pair of nodes repels, every edge is a
// spring, gravity pulls towards the origin and a cooling limit caps each move; held nodes never
// move. With nothing held, a graph of several components is laid out by `packComponents`
// instead: each component relaxed on its own, their bounds packed largest first 44 points
// apart, and the whole centred on the origin. Deterministic: equal inputs, orders included,
// give bit-identical positions; coincident nodes part along an offset made from their indices,
// and ids are compared in string order. A stop token requested mid-run leaves the positions
// of the steps and components finished so far; the caller drops such a result.
namespace KeywordGraphLayout {

using Positions = QHash<QString, Point>;
using Radii = QHash<QString, double>;

// A node without a position starts at (0, 0) and gets one; without a radius it counts 20.
// Edges whose ends are not both among `nodeIDs` are ignored. Ids must be unique.
void relax(Positions &positions, const QStringList &nodeIDs, const Radii &radii,
           const QList<KeywordGraphModel::Edge> &edges, const QSet<QString> &held, int iterations,
           std::stop_token stop = {});

// True when the graph had two or more components and was packed; false, positions untouched,
// when it is connected. A stop before a component's relaxation returns true at once.
bool packComponents(Positions &positions, const QStringList &nodeIDs, const Radii &radii,
                    const QList<KeywordGraphModel::Edge> &edges, int iterations,
                    std::stop_token stop = {});

} // namespace KeywordGraphLayout
