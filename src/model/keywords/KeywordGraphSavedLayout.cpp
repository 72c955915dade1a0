/*
 * Reads and rewrites two user defaults entries, a JSON object of positions and a list of pins.
 * Saving and forgetting both load what is stored, build a complete replacement in memory and write
 * both entries back together. In memory the current graph is keyed by node id, while the stored
 * form uses persistence ids, so saving translates between the two.
 */
#include "model/keywords/KeywordGraphSavedLayout.h"

#include "model/keywords/KeywordIndex.h"
#include "platform/defaults/UserDefaults.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QStringList>
#include <algorithm>
#include <cmath>

namespace KeywordGraphSavedLayout {
namespace {

std::optional<Point> savedPoint(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray pair = value.toArray();
    if (pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble())
        return std::nullopt;
    const Point point{pair[0].toDouble(), pair[1].toDouble()};
    return isFinite(point) ? std::optional(point) : std::nullopt;
}

// Hash containers iterate in no fixed order; sorting makes the result repeatable, both in which
// old entries fit under the cap and in how the pins are listed.
QStringList inStringOrder(QStringList keys)
{
    std::ranges::sort(keys, [](const QString &a, const QString &b) {
        return KeywordIndex::precedesInStringOrder(a, b);
    });
    return keys;
}

QSet<QString> persistenceIDs(const QList<KeywordGraphModel::Node> &nodes)
{
    QSet<QString> ids;
    for (const KeywordGraphModel::Node &node : nodes)
        if (node.persistenceID)
            ids.insert(*node.persistenceID);
    return ids;
}

// Replaces both entries whole, so callers must pass everything that is to survive.
void write(const QJsonObject &positions, const QStringList &pinned, UserDefaults &defaults)
{
    defaults.setValue(positionsKey, positions);
    defaults.setValue(pinnedKey, pinned);
}

} // namespace

Saved load(const UserDefaults &defaults)
{
    Saved saved;
    const QJsonObject stored = defaults.value<QJsonObject>(positionsKey).value_or(QJsonObject());
    for (auto entry = stored.constBegin(); entry != stored.constEnd(); ++entry)
        if (const std::optional<Point> point = savedPoint(entry.value()))
            saved.positions.insert(entry.key(), *point);
    const QStringList pinned = defaults.value<QStringList>(pinnedKey).value_or(QStringList());
    saved.pinned = QSet<QString>(pinned.cbegin(), pinned.cend());
    return saved;
}

void save(const QHash<QString, Point> &positions, const QSet<QString> &pinned,
          const QList<KeywordGraphModel::Node> &nodes, UserDefaults &defaults)
{
    QJsonObject written;
    QStringList writtenPins;
    // The cap counts nodes looked at, not entries written: of 2100 nodes the last 100 are never
    // considered, and skipped ones among the first 2000 leave room for earlier entries.
    const qsizetype saved = std::min(nodes.size(), maximumPositions);
    for (qsizetype i = 0; i < saved; ++i) {
        const KeywordGraphModel::Node &node = nodes[i];
        const auto position = positions.constFind(node.id);
        // The checks run left to right, so the position is dereferenced only once it is known to
        // exist.
        if (!node.persistenceID || position == positions.cend() || !isFinite(*position))
            continue;
        written.insert(*node.persistenceID, QJsonArray{position->x, position->y});
        if (pinned.contains(node.id))
            writtenPins.append(*node.persistenceID);
    }
    // A current node's earlier entry is never carried over, whether it was saved now or not.
    const QSet<QString> current = persistenceIDs(nodes);
    // Has to be read before the final write, which overwrites it.
    const Saved earlier = load(defaults);
    for (const QString &key : inStringOrder(earlier.positions.keys())) {
        // With 1990 current positions written, at most 10 earlier ones follow. The size is tested
        // before each insertion, so the total cannot pass the cap.
        if (written.size() >= maximumPositions)
            break;
        if (current.contains(key))
            continue;
        const Point point = earlier.positions.value(key);
        written.insert(key, QJsonArray{point.x, point.y});
        if (earlier.pinned.contains(key))
            writtenPins.append(key);
    }
    write(written, writtenPins, defaults);
}

void forget(const QList<KeywordGraphModel::Node> &nodes, UserDefaults &defaults)
{
    const QSet<QString> forgotten = persistenceIDs(nodes);
    const Saved earlier = load(defaults);
    QJsonObject kept;
    // Hash order does no harm here because a JSON object sorts its own keys; the pins below form a
    // list and need sorting.
    for (auto entry = earlier.positions.cbegin(); entry != earlier.positions.cend(); ++entry)
        if (!forgotten.contains(entry.key()))
            kept.insert(entry.key(), QJsonArray{entry->x, entry->y});
    QStringList keptPins;
    for (const QString &pin : earlier.pinned)
        if (!forgotten.contains(pin))
            keptPins.append(pin);
    write(kept, inStringOrder(keptPins), defaults);
}

} // namespace KeywordGraphSavedLayout
