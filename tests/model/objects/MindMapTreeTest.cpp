/*
 * Builds small idea trees and checks how FloatingMindMap hides, deletes, moves, outlines and
 * duplicates their ideas. Fixtures come from mindMapOf(), ideas are addressed by number through
 * mindMapIdeaID(), and lists of ideas are compared by text through the two textsOf() overloads.
 * Several tests work on branchingMap(), which builds a new map at each call, so one copy can be
 * changed and then held against an untouched one. Number 9 is in none of the trees and stands for
 * an unknown idea.
 */
#include "objects/MindMapTestSupport.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// The ideas' texts in list order.
QStringList textsOf(const QList<const MindMapNode *> &ideas)
{
    QStringList texts;
    for (const MindMapNode *idea : ideas)
        texts.append(idea->text);
    return texts;
}

// Reads the stored node list itself, so the order is that of storage and collapsed branches are
// included, unlike the list that visibleNodes() gives.
QStringList textsOf(const FloatingMindMap &map)
{
    QStringList texts;
    for (const MindMapNode &idea : map.nodes)
        texts.append(idea.text);
    return texts;
}

// R with A, B, C; B with B1, B2; B1 with B1a.
FloatingMindMap branchingMap()
{
    // Storage order differs from tree order on purpose: C stands between B1 and B2, and B1a comes
    // last. Only B's branch has non-zero positions, so a shift that is lost or applied to the
    // wrong idea shows up in the numbers.
    return mindMapOf({{1, 0, "R"},
                      {2, 1, "A"},
                      {3, 1, "B", false, 10, 20},
                      {4, 3, "B1", false, 30, 40},
                      {5, 1, "C"},
                      {6, 3, "B2", false, 50, 60},
                      {7, 4, "B1a", false, 70, 80}});
}

} // namespace

TEST(MindMapTreeTest, CollapsedIdeasHideTheirDescendantsOnly)
{
    // R { A (collapsed) { A1 (collapsed) { A1a } }, B }
    const FloatingMindMap map =
        mindMapOf({{1, 0, "R"}, {2, 1, "A", true}, {3, 2, "A1", true}, {4, 3, "A1a"}, {5, 1, "B"}});
    EXPECT_EQ(textsOf(map.visibleNodes()), (QStringList{"R", "A", "B"}));
    // A hides A1 and A1a, which makes 2. The count goes through A1 although A1 is collapsed
    // itself.
    EXPECT_EQ(map.hiddenDescendantCount(mindMapIdeaID(2)), 2)
        << "the inner collapsed branch counts too";
    EXPECT_EQ(map.hiddenDescendantCount(mindMapIdeaID(5)), 0) << "an expanded idea hides nothing";
    // An unknown id gives 0 here and false from isNodeVisible() below.
    EXPECT_EQ(map.hiddenDescendantCount(mindMapIdeaID(9)), 0);
    EXPECT_TRUE(map.isNodeVisible(mindMapIdeaID(2))) << "its own state does not hide an idea";
    EXPECT_FALSE(map.isNodeVisible(mindMapIdeaID(3)));
    EXPECT_FALSE(map.isNodeVisible(mindMapIdeaID(4)));
    EXPECT_FALSE(map.isNodeVisible(mindMapIdeaID(9)));

    // Works on a copy, so the map used above keeps its expanded root. Collapsing R hides A, A1,
    // A1a and B, which makes 4.
    FloatingMindMap collapsedRoot = map;
    collapsedRoot.setCollapsed(true, mindMapIdeaID(1));
    EXPECT_EQ(textsOf(collapsedRoot.visibleNodes()), (QStringList{"R"}));
    EXPECT_EQ(collapsedRoot.hiddenDescendantCount(mindMapIdeaID(1)), 4);
    EXPECT_FALSE(collapsedRoot.isNodeVisible(mindMapIdeaID(5)));
    EXPECT_EQ(collapsedRoot.outlineLines(QStringLiteral("  ")).size(), 5)
        << "the outline lists collapsed branches";

    const FloatingMindMap lone = mindMapOf({{1}});
    EXPECT_TRUE(lone.descendantIDs(mindMapIdeaID(1)).isEmpty());
    EXPECT_EQ(lone.visibleNodes().size(), 1);
    // The root is a pointer into the map's own node list, so it is compared by address and not by
    // value.
    EXPECT_EQ(lone.rootNode(), &lone.nodes[0]);
    EXPECT_FALSE(lone.hasChildren(mindMapIdeaID(1)));
}

TEST(MindMapTreeTest, DeletingABranchOrOneIdea)
{
    FloatingMindMap branch = branchingMap();
    branch.deleteBranch(mindMapIdeaID(1));
    EXPECT_EQ(branch, branchingMap()) << "the root stays";
    // The leaf goes first, so the next deletion finds B with B1 and B2 only and takes the list
    // from six ideas to three.
    branch.deleteBranch(mindMapIdeaID(7));
    EXPECT_EQ(textsOf(branch), (QStringList{"R", "A", "B", "B1", "C", "B2"})) << "a leaf alone";
    branch.deleteBranch(mindMapIdeaID(3));
    EXPECT_EQ(textsOf(branch), (QStringList{"R", "A", "C"}));

    FloatingMindMap kept = branchingMap();
    kept.deleteKeepingSubideas(mindMapIdeaID(3));
    // B1 and B2 take B's place between A and C, although C is stored before B2. Without that step
    // the new siblings would read A, B1, C, B2.
    EXPECT_EQ(textsOf(kept.children(mindMapIdeaID(1))), (QStringList{"A", "B1", "B2", "C"}));
    EXPECT_EQ(textsOf(kept.children(mindMapIdeaID(4))), (QStringList{"B1a"}))
        << "promoted ideas keep their own children";
    // The position is unchanged by the promotion: B2 stays at (50, 60) although its parent is now
    // R.
    EXPECT_EQ(kept.node(mindMapIdeaID(6))->x, 50);
    EXPECT_EQ(kept.node(mindMapIdeaID(6))->y, 60);

    // The last child's children go to the end of the list.
    FloatingMindMap last =
        mindMapOf({{1, 0, "R"}, {2, 1, "A"}, {3, 1, "B"}, {4, 2, "A1"}, {5, 3, "B1"}});
    // B has no later sibling whose place its children must precede. B1 therefore stays behind A1
    // in the list, which belongs to another branch.
    last.deleteKeepingSubideas(mindMapIdeaID(3));
    EXPECT_EQ(textsOf(last), (QStringList{"R", "A", "A1", "B1"}));
    EXPECT_EQ(textsOf(last.children(mindMapIdeaID(1))), (QStringList{"A", "B1"}));

    FloatingMindMap root = branchingMap();
    // Neither the root nor an unknown id can be removed this way; both calls leave the map equal
    // to a new one.
    root.deleteKeepingSubideas(mindMapIdeaID(1));
    root.deleteKeepingSubideas(mindMapIdeaID(9));
    EXPECT_EQ(root, branchingMap());
}

TEST(MindMapTreeTest, MovesAndPositionsAreClamped)
{
    FloatingMindMap map = branchingMap();
    // The limit applies to each idea separately, not to the shift as a whole: x values of 10, 30,
    // 50 and 70 all end at 1,000,000, so the branch loses its horizontal spacing. The y shift
    // stays within the limits, and B1 goes from 40 to 35.
    map.moveSubtree(mindMapIdeaID(3), 1e9, -5);
    for (const int moved : {3, 4, 6, 7}) {
        EXPECT_EQ(map.node(mindMapIdeaID(moved))->x, 1'000'000) << moved;
    }
    EXPECT_EQ(map.node(mindMapIdeaID(4))->y, 35);
    EXPECT_EQ(map.node(mindMapIdeaID(2))->x, 0) << "ideas outside the branch stay";
    // An infinite sum is not cut to the nearest limit as 1e9 was; it becomes 0. B1a is checked
    // because it is a descendant of the idea that was moved.
    map.moveSubtree(mindMapIdeaID(4), std::numeric_limits<double>::infinity(), 0);
    EXPECT_EQ(map.node(mindMapIdeaID(7))->x, 0) << "a non-finite move writes 0";

    // A collapsed idea moved by (+40, +10) takes its hidden descendants along, except those
    // with a place of their own.
    FloatingMindMap tidied = branchingMap();
    tidied.setCollapsed(true, mindMapIdeaID(3));
    tidied.applyPositions({{mindMapIdeaID(3), {50, 30}},
                           {mindMapIdeaID(6), {-1, -2}},
                           {mindMapIdeaID(2), {5, 1e12}}});
    // B goes from (10, 20) to (50, 30). B1 gets the same shift, 30 + 40 = 70 and 40 + 10 = 50, and
    // so does B1a one level further down, from (70, 80) to (110, 90).
    EXPECT_EQ(tidied.node(mindMapIdeaID(4))->x, 70);
    EXPECT_EQ(tidied.node(mindMapIdeaID(4))->y, 50);
    EXPECT_EQ(tidied.node(mindMapIdeaID(7))->x, 110);
    EXPECT_EQ(tidied.node(mindMapIdeaID(7))->y, 90);
    EXPECT_EQ(tidied.node(mindMapIdeaID(6))->x, -1);
    EXPECT_EQ(tidied.node(mindMapIdeaID(2))->y, 1'000'000);
    EXPECT_EQ(tidied.node(mindMapIdeaID(5))->x, 0) << "an unlisted idea stays";

    FloatingMindMap expanded = branchingMap();
    expanded.applyPositions({{mindMapIdeaID(3), {50, 30}}});
    EXPECT_EQ(expanded.node(mindMapIdeaID(4))->x, 30) << "an expanded idea moves alone";
}

TEST(MindMapTreeTest, SearchTextAndOutline)
{
    FloatingMindMap map = mindMapOf({{1, 0, ""}, {2, 1, "Goals"}, {3, 1, ""}});
    map.title = QStringLiteral("Plan");
    // Empty texts are skipped before joining, so the two blank ideas leave no empty lines around
    // Goals.
    EXPECT_EQ(map.searchTexts(), QStringLiteral("Plan\nGoals"));
    map.title.reset();
    map.nodes[1].text.clear();
    // QString() equals any empty string, so this accepts a null or an empty result.
    EXPECT_EQ(map.searchTexts(), QString());

    FloatingMindMap plan =
        mindMapOf({{1, 0, "Plan"}, {2, 1, "Goals"}, {3, 1, "Risks"}, {4, 2, "Speed"}, {5, 3, ""}});
    plan.setTint(MindMapNodeTint::mint, mindMapIdeaID(4));
    // Lines follow the tree depth first: Speed comes right after its parent Goals although Risks
    // is stored before it. The indent is repeated once per level, and an idea without text gets a
    // placeholder.
    EXPECT_EQ(
        plan.outlineLines(QStringLiteral("  ")),
        (QStringList{"- Plan", "  - Goals", "    - Speed", "  - Risks", "    - Untitled idea"}));
    QList<FloatingMindMap::OutlineEntry> entries;
    // The given depth is that of the starting idea: at depth 1 Goals gets one tab and its child
    // Speed two. Each entry also carries the tint, which outlineLines() does not show.
    plan.appendOutline(mindMapIdeaID(2), 1, QStringLiteral("\t"), entries);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[1].line, QStringLiteral("\t\t- Speed"));
    EXPECT_EQ(entries[1].tint, MindMapNodeTint::mint);
}

TEST(MindMapTreeTest, ADuplicateHasFreshIdentitiesAndTheSameTree)
{
    FloatingMindMap source = branchingMap();
    source.panX = 12;
    const Date at(5000);
    const FloatingMindMap copy = source.duplicated(2e6, 40, at);
    EXPECT_NE(copy.id, source.id);
    EXPECT_EQ(copy.x, 1'000'000);
    EXPECT_EQ(copy.y, 40);
    EXPECT_EQ(copy.addedAt, at);
    EXPECT_EQ(copy.panX, 12);
    ASSERT_EQ(copy.nodes.size(), source.nodes.size());
    EXPECT_EQ(copy.rootNodeID(), copy.nodes[0].id);
    // Both lists have the same order, so index i pairs an idea with its copy. Parents can't be
    // compared by id because the ids are new; their texts can stand in for them, as no two ideas
    // of branchingMap() share one.
    for (qsizetype i = 0; i < copy.nodes.size(); ++i) {
        EXPECT_EQ(source.node(copy.nodes[i].id), nullptr) << "no id is shared";
        EXPECT_EQ(copy.nodes[i].text, source.nodes[i].text);
        if (!source.nodes[i].parentID)
            continue;
        const MindMapNode *sourceParent = source.node(*source.nodes[i].parentID);
        const MindMapNode *copyParent = copy.node(*copy.nodes[i].parentID);
        ASSERT_NE(copyParent, nullptr);
        EXPECT_EQ(copyParent->text, sourceParent->text);
    }
}
