#pragma once

#include "model/keywords/KeywordGraphModel.h"
#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>

class UserDefaults;

// Where the user left the keyword graph's nodes, kept in user defaults across launches and
// shared by every library scope: node centres in canvas points under
// "keywordGraph.positions.v3" (persistence id → [x, y]) and the pinned nodes under
// "keywordGraph.pinned.v3". A save writes the current nodes first, then carries over the
// entries of other nodes in string order of their keys, at most 2000 positions in all; a pin
// lives only beside its position.
namespace KeywordGraphSavedLayout {

inline constexpr auto positionsKey = "keywordGraph.positions.v3";
inline constexpr auto pinnedKey = "keywordGraph.pinned.v3";
inline constexpr qsizetype maximumPositions = 2000;

// Keyed by persistence id.
struct Saved
{
    QHash<QString, Point> positions;
    QSet<QString> pinned;
};

// Only entries of exactly two finite numbers load; any other entry is skipped alone, so one
// damaged value costs its node's place and no other.
Saved load(const UserDefaults &defaults);

// `positions` and `pinned` are keyed by node id; nodes without a persistence id or a finite
// position are not saved.
void save(const QHash<QString, Point> &positions, const QSet<QString> &pinned,
          const QList<KeywordGraphModel::Node> &nodes, UserDefaults &defaults);

// Drops the saved position and pin of every given node; the others stay.
void forget(const QList<KeywordGraphModel::Node> &nodes, UserDefaults &defaults);

} // namespace KeywordGraphSavedLayout
