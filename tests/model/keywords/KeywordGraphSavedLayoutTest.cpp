/*
 * Exercises how the keyword graph's node positions and pins are stored in user defaults, using an
 * in-memory store for each test. Positions and pins go into `save` keyed by a node's `id`, but
 * come back from `load` keyed by its `persistenceID`, so the node list passed along is what joins
 * the two. Some tests write JSON straight under `positionsKey` and `pinnedKey` to set up older or
 * damaged data before calling `save`, `load` or `forget`. Expected values are therefore keyed by
 * persistence ID throughout.
 */
#include "model/keywords/KeywordGraphSavedLayout.h"
#include "platform/defaults/MemoryUserDefaults.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;
namespace Saved = KeywordGraphSavedLayout;

namespace {

using Node = KeywordGraphModel::Node;

Node node(const QString &id, std::optional<QString> persistenceID)
{
    Node n;
    n.id = id;
    n.persistenceID = std::move(persistenceID);
    return n;
}

// Zero padding to four digits keeps text order equal to number order: 7 gives id "k0007" and
// persistence ID "keyword:0007". Both limit tests look entries up by these padded names.
Node keywordNode(int n)
{
    return node(u"k%1"_s.arg(n, 4, 10, QChar(u'0')), u"keyword:%1"_s.arg(n, 4, 10, QChar(u'0')));
}

QJsonArray pair(double x, double y)
{
    return {x, y};
}

} // namespace

TEST(KeywordGraphSavedLayoutTest, PositionsAndPinsRoundTripByPersistenceID)
{
    MemoryUserDefaults defaults;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each node after the first two lacks something needed for saving: c has no persistence ID to
    // be stored under, d gets a NaN coordinate, and e gets no position at all.
    const QList<Node> nodes{node(u"a"_s, u"keyword:A"_s), node(u"b"_s, u"note:B"_s),
                            node(u"c"_s, std::nullopt), node(u"d"_s, u"keyword:D"_s),
                            node(u"e"_s, u"keyword:E"_s)};
    // -1.0 / 3 has no exact short decimal form, so the exact comparison below fails if saving
    // rounds the coordinates.
    const QHash<QString, Point> positions{
        {u"a"_s, {0.1, -1.0 / 3}}, {u"b"_s, {1e6, 2}}, {u"c"_s, {5, 5}}, {u"d"_s, {nan, 1}}};
    Saved::save(positions, {u"a"_s, u"c"_s, u"d"_s, u"e"_s}, nodes, defaults);

    const Saved::Saved loaded = Saved::load(defaults);
    const QHash<QString, Point> expected{{u"keyword:A"_s, {0.1, -1.0 / 3}},
                                         {u"note:B"_s, {1e6, 2}}};
    EXPECT_EQ(loaded.positions, expected);
    // A pin lives only beside its position: d's is not finite, e has none.
    EXPECT_EQ(loaded.pinned, QSet<QString>{u"keyword:A"_s});
}

TEST(KeywordGraphSavedLayoutTest, ADamagedEntryCostsOnlyItself)
{
    MemoryUserDefaults defaults;
    // Only an array of exactly two numbers counts as a position. A string, a third element or a
    // number written as text makes that one entry unreadable, and its neighbours must still load.
    defaults.setValue(Saved::positionsKey, QJsonObject{{u"keyword:good"_s, pair(4, 5)},
                                                       {u"keyword:text"_s, u"1,2"_s},
                                                       {u"keyword:three"_s, QJsonArray{1, 2, 3}},
                                                       {u"keyword:mixed"_s, QJsonArray{1, u"2"_s}},
                                                       {u"keyword:other"_s, pair(-7, 8)}});
    // The pin on "keyword:text" has to disappear along with its unreadable position, while the one
    // on "keyword:other" stays.
    defaults.setValue(Saved::pinnedKey, QStringList{u"keyword:other"_s, u"keyword:text"_s});
    const Saved::Saved loaded = Saved::load(defaults);
    const QHash<QString, Point> expected{{u"keyword:good"_s, {4, 5}},
                                         {u"keyword:other"_s, {-7, 8}}};
    EXPECT_EQ(loaded.positions, expected);

    // The next save keeps the other nodes' good entries.
    Saved::save({{u"n"_s, {1, 1}}}, {}, {node(u"n"_s, u"note:N"_s)}, defaults);
    const Saved::Saved after = Saved::load(defaults);
    // The three are good, other and the newly saved note:N. The unreadable entries do not come
    // back.
    EXPECT_EQ(after.positions.size(), 3);
    EXPECT_EQ(after.positions.value(u"keyword:other"_s), (Point{-7, 8}));
    EXPECT_EQ(after.pinned, QSet<QString>{u"keyword:other"_s});

    // With the whole value of the wrong type there is nothing to rescue, so loading gives empty
    // sets instead of failing.
    defaults.setValue(Saved::positionsKey, u"not json"_s);
    defaults.setValue(Saved::pinnedKey, u"neither"_s);
    EXPECT_TRUE(Saved::load(defaults).positions.isEmpty());
    EXPECT_TRUE(Saved::load(defaults).pinned.isEmpty());
}

// The store holds at most 2000 positions. Here 1990 current nodes have one, which leaves ten
// places for the twelve "old:" entries; in key order these go to a to f, m, v, w and x, so y and z
// are cut.
TEST(KeywordGraphSavedLayoutTest, CurrentNodesComeFirstThenOlderEntriesBySmallestKey)
{
    MemoryUserDefaults defaults;
    // Older entries of other nodes, and one of a current node that has no position now.
    QJsonObject older{{u"keyword:0001"_s, pair(9, 9)}};
    // The keys are listed out of order so that the expected survivors cannot simply be the first
    // ten named here.
    for (const char *key : {"z", "b", "a", "m", "c", "y", "d", "x", "e", "w", "f", "v"})
        older.insert(u"old:"_s + QLatin1StringView(key), pair(1, 2));
    defaults.setValue(Saved::positionsKey, older);
    defaults.setValue(Saved::pinnedKey, QStringList{u"old:a"_s, u"old:z"_s});

    QList<Node> nodes;
    QHash<QString, Point> positions;
    for (int i = 0; i < 1991; ++i) {
        nodes.append(keywordNode(i));
        // Node 1 is current but has no position, so its older entry must be dropped, not carried
        // over. Since "keyword:0001" sorts before every "old:" key, it would otherwise take one of
        // the ten places.
        if (i != 1)
            positions.insert(nodes.last().id, {double(i), 0});
    }
    Saved::save(positions, {}, nodes, defaults);

    const Saved::Saved loaded = Saved::load(defaults);
    EXPECT_EQ(loaded.positions.size(), 2000);
    EXPECT_FALSE(loaded.positions.contains(u"keyword:0001"_s));
    for (const char *key : {"a", "b", "c", "d", "e", "f", "m", "v", "w", "x"})
        EXPECT_TRUE(loaded.positions.contains(u"old:"_s + QLatin1StringView(key))) << key;
    EXPECT_FALSE(loaded.positions.contains(u"old:y"_s));
    // The pin on old:z goes because its position was cut; old:a keeps both.
    EXPECT_EQ(loaded.pinned, QSet<QString>{u"old:a"_s});
}

// Current nodes alone exceed the limit here, so the cut follows the order of the node list: 0 to
// 1999 stay and 2000 to 2499 go. No place is left for the older entry, even though it was stored
// first.
TEST(KeywordGraphSavedLayoutTest, AtMostTheFirstTwoThousandNodesAreSaved)
{
    MemoryUserDefaults defaults;
    defaults.setValue(Saved::positionsKey, QJsonObject{{u"old"_s, pair(1, 1)}});
    QList<Node> nodes;
    QHash<QString, Point> positions;
    for (int i = 0; i < 2500; ++i) {
        nodes.append(keywordNode(i));
        positions.insert(nodes.last().id, {double(i), double(-i)});
    }
    Saved::save(positions, {}, nodes, defaults);
    const Saved::Saved loaded = Saved::load(defaults);
    EXPECT_EQ(loaded.positions.size(), 2000);
    EXPECT_TRUE(loaded.positions.contains(u"keyword:1999"_s));
    EXPECT_FALSE(loaded.positions.contains(u"keyword:2000"_s));
    EXPECT_FALSE(loaded.positions.contains(u"old"_s));
}

TEST(KeywordGraphSavedLayoutTest, ForgettingDropsTheGivenNodesOnly)
{
    MemoryUserDefaults defaults;
    defaults.setValue(Saved::positionsKey, QJsonObject{{u"keyword:A"_s, pair(1, 1)},
                                                       {u"keyword:B"_s, pair(2, 2)},
                                                       {u"note:C"_s, pair(3, 3)},
                                                       {u"keyword:Z"_s, pair(4, 4)}});
    defaults.setValue(Saved::pinnedKey,
                      QStringList{u"note:C"_s, u"keyword:A"_s, u"keyword:Z"_s, u"keyword:B"_s});
    // Entries are matched by persistence ID. Z belongs to no node passed in, and B is simply not
    // named, so both must survive.
    Saved::forget({node(u"a"_s, u"keyword:A"_s), node(u"c"_s, u"note:C"_s)}, defaults);

    const QHash<QString, Point> expected{{u"keyword:B"_s, {2, 2}}, {u"keyword:Z"_s, {4, 4}}};
    EXPECT_EQ(Saved::load(defaults).positions, expected);
    // Read raw from the store, not through `load`, because a list comparison also checks order:
    // the remaining pins were stored as Z, B and are written back sorted as B, Z.
    EXPECT_EQ(defaults.value<QStringList>(Saved::pinnedKey),
              (QStringList{u"keyword:B"_s, u"keyword:Z"_s}));
}
