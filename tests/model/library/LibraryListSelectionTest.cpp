/*
 * Tests the rules by which clicks, arrow keys and select-all change a list's selection, and which
 * rows an open or an action applies to. The functions take the present state and the shown
 * identifiers and return a new state, so each case stands alone. Rows are written as small
 * integers and turned into identifiers by the helpers; a selection is compared as a set, while
 * opened and acted-on rows are compared as ordered lists. The anchor is the row from which ranges
 * and arrow moves are measured.
 */
#include "model/library/LibraryListSelection.h"

#include <gtest/gtest.h>

namespace {

// Row n of a ten-row list.
QUuid listRow(int n)
{
    // Pads the decimal number with zeros to the twelve digits of the UUID's last group, so row 7
    // ends in 000000000007. Without the padding the string would not parse and different rows
    // would share the null UUID.
    return QUuid(QStringLiteral("00000000-0000-0000-0000-%1").arg(n, 12, 10, QChar(u'0')));
}

QList<QUuid> listRows(int count)
{
    QList<QUuid> ids;
    for (int n = 0; n < count; ++n)
        ids.append(listRow(n));
    return ids;
}

QSet<QUuid> rowSet(std::initializer_list<int> rows)
{
    QSet<QUuid> set;
    for (const int row : rows)
        set.insert(listRow(row));
    return set;
}

// A negative row stands for no anchor, which lets the case tables keep plain integers.
std::optional<QUuid> rowAnchor(int row)
{
    return row < 0 ? std::nullopt : std::optional(listRow(row));
}

struct ClickCase
{
    const char *name;
    // An initializer_list does not own its elements. The arrays behind the lists live as long as
    // the case table they are written in, so a case must not outlive that table.
    std::initializer_list<int> selected;
    int anchor; // -1: none
    int clicked;
    LibraryClickModifiers modifiers;
    bool selectMode;
    std::initializer_list<int> expectedSelection;
    int expectedAnchor;
};

} // namespace

TEST(LibraryListSelectionTest, ClicksChangeSelectionAndAnchor)
{
    using enum LibraryClickModifier;
    // A plain click on a member of a larger selection keeps the selection and moves the anchor. A
    // shift range is added to what is selected: anchor 2 and a click on 5 turn {8} into {2, 3, 4,
    // 5, 8}, with the anchor still at 2 for the next range. With command and shift together row 6
    // is merely toggled, where a range from 2 would have brought in 2 to 6. A toggle moves the
    // anchor to the clicked row even when that row ends up unselected.
    const ClickCase cases[] = {
        {"plain on unselected row of a pair", {0, 1}, 0, 3, {}, false, {3}, 3},
        {"plain on member of a pair keeps it", {0, 1}, 0, 1, {}, false, {0, 1}, 1},
        {"plain on the only selected row", {4}, 4, 4, {}, false, {4}, 4},
        {"plain on an empty selection", {}, -1, 2, {}, false, {2}, 2},
        {"ctrl on the only selected row empties", {4}, 4, 4, command, false, {}, 4},
        {"ctrl adds", {4}, 4, 6, command, false, {4, 6}, 6},
        {"ctrl wins over shift", {4}, 2, 6, command | shift, false, {4, 6}, 6},
        {"shift range extends, anchor stays", {8}, 2, 5, shift, false, {2, 3, 4, 5, 8}, 2},
        {"shift range upwards", {}, 6, 3, shift, false, {3, 4, 5, 6}, 6},
        {"shift with no anchor adds and anchors", {1}, -1, 5, shift, false, {1, 5}, 5},
        {"select mode toggles off", {1, 5}, 1, 5, {}, true, {1}, 5},
        {"select mode toggles on", {1}, 1, 5, {}, true, {1, 5}, 5},
    };
    const QList<QUuid> ids = listRows(10);
    for (const ClickCase &c : cases) {
        const LibrarySelectionState state{rowSet(c.selected), rowAnchor(c.anchor)};
        const LibrarySelectionState next = LibraryListSelection::clicked(
            state, ids, listRow(c.clicked), c.modifiers, c.selectMode);
        EXPECT_EQ(next.selection, rowSet(c.expectedSelection)) << c.name;
        EXPECT_EQ(next.anchor, rowAnchor(c.expectedAnchor)) << c.name;
    }
}

TEST(LibraryListSelectionTest, ShiftClickWithAnAnchorNotShownAddsAndAnchors)
{
    const QList<QUuid> ids = listRows(4);
    // A fresh identifier that is not among the four rows serves as both selection and anchor. No
    // range can be measured from it, so the click adds row 2, keeps the hidden note selected and
    // moves the anchor.
    const QUuid hidden = QUuid::createUuid();
    const auto next = LibraryListSelection::clicked({{hidden}, hidden}, ids, listRow(2),
                                                    LibraryClickModifier::shift, false);
    EXPECT_EQ(next.selection, (QSet<QUuid>{hidden, listRow(2)}));
    EXPECT_EQ(next.anchor, listRow(2));
}

namespace {

struct MoveCase
{
    const char *name;
    std::initializer_list<int> selected;
    int anchor;
    int delta;
    bool extend;
    std::initializer_list<int> expectedSelection;
    int expectedAnchor;
    // The index of the row the move arrives at. It differs from the anchor when the move extends:
    // anchor 3 and +1 give target 4 with the anchor still 3.
    int expectedTarget;
};

} // namespace

TEST(LibraryListSelectionTest, ArrowsMoveFromTheAnchor)
{
    // Steps count from the anchor, not from the edge of the selection: {1, 2, 3} with anchor 1
    // moves down to 2, not 4. That is also why a repeated shift+down from anchor 3 arrives at 4
    // again. Without an anchor the first selected row in list order is the start, so {3, 1} counts
    // from 1.
    const MoveCase cases[] = {
        {"down with nothing selects the first", {}, -1, +1, false, {0}, 0, 0},
        {"up with nothing selects the last", {}, -1, -1, false, {4}, 4, 4},
        {"down on the last row is clamped", {4}, 4, +1, false, {4}, 4, 4},
        {"up on the first row is clamped", {0}, 0, -1, false, {0}, 0, 0},
        {"down moves on from the anchor", {1, 2, 3}, 1, +1, false, {2}, 2, 2},
        {"without an anchor from the first selected", {3, 1}, -1, +1, false, {2}, 2, 2},
        {"shift extends, anchor stays", {3}, 3, +1, true, {3, 4}, 3, 4},
        {"shift again from the same anchor adds nothing", {3, 4}, 3, +1, true, {3, 4}, 3, 4},
        {"shift up extends upwards", {2}, 2, -1, true, {1, 2}, 2, 1},
        {"shift without an anchor moves plainly", {3}, -1, +1, true, {4}, 4, 4},
    };
    const QList<QUuid> ids = listRows(5);
    for (const MoveCase &c : cases) {
        const auto move = LibraryListSelection::moved({rowSet(c.selected), rowAnchor(c.anchor)},
                                                      ids, c.delta, c.extend);
        // Stops the test here on an empty result, because the lines below dereference it.
        ASSERT_TRUE(move) << c.name;
        EXPECT_EQ(move->state.selection, rowSet(c.expectedSelection)) << c.name;
        EXPECT_EQ(move->state.anchor, rowAnchor(c.expectedAnchor)) << c.name;
        EXPECT_EQ(move->targetIndex, c.expectedTarget) << c.name;
    }
}

TEST(LibraryListSelectionTest, AnEmptyListTakesNoArrowOrSelectAll)
{
    // With no row to land on, the result is an empty optional rather than an empty state, whether
    // or not the move extends.
    EXPECT_FALSE(LibraryListSelection::moved({}, {}, +1, false));
    EXPECT_FALSE(LibraryListSelection::moved({}, {}, -1, true));
    EXPECT_FALSE(LibraryListSelection::all({}));
}

TEST(LibraryListSelectionTest, SelectAllAnchorsOnTheLast)
{
    const auto state = LibraryListSelection::all(listRows(4));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->selection, rowSet({0, 1, 2, 3}));
    EXPECT_EQ(state->anchor, listRow(3));
}

TEST(LibraryListSelectionTest, OpenAndActedOnFollowDisplayOrder)
{
    // Display order differs from the identifiers' order, so a set's order would show.
    const QList<QUuid> ids{listRow(7), listRow(2), listRow(9), listRow(0), listRow(5)};
    const QSet<QUuid> selection = rowSet({0, 9, 7});

    // Row 9 belongs to a selection of several, so the whole selection opens, in the shown order 7,
    // 9, 0. Row 2 lies outside the selection and opens alone.
    EXPECT_EQ(LibraryListSelection::opened(selection, ids, listRow(9)),
              (QList<QUuid>{listRow(7), listRow(9), listRow(0)}));
    EXPECT_EQ(LibraryListSelection::opened(selection, ids, listRow(2)), QList<QUuid>{listRow(2)});
    EXPECT_EQ(LibraryListSelection::opened(rowSet({9}), ids, listRow(9)), QList<QUuid>{listRow(9)});

    EXPECT_EQ(LibraryListSelection::actedOn(selection, ids, listRow(0)),
              (QList<QUuid>{listRow(7), listRow(9), listRow(0)}));
    EXPECT_EQ(LibraryListSelection::actedOn(selection, ids, listRow(5)), QList<QUuid>{listRow(5)});
    EXPECT_EQ(LibraryListSelection::actedOn(rowSet({2}), ids, listRow(2)),
              QList<QUuid>{listRow(2)});
}

TEST(LibraryListSelectionTest, ActedOnKeepsSelectedNotesTheListDoesNotShow)
{
    const QList<QUuid> ids{listRow(3), listRow(1)};
    // The shown rows come first in display order, 3 then 1. Notes 6 and 8 are selected but not
    // shown; they follow in identifier order, as a QSet has no dependable order of its own.
    const auto acted = LibraryListSelection::actedOn(rowSet({1, 3, 8, 6}), ids, listRow(1));
    EXPECT_EQ(acted, (QList<QUuid>{listRow(3), listRow(1), listRow(6), listRow(8)}));
}
