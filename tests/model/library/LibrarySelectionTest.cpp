/*
 * Checks the selection of the library at three levels: the plain state of selected ids plus an
 * anchor, the object that holds such a state and signals changes, and the translation of keyboard
 * modifiers for clicks. Pruning is tested first on the plain state, case by case, and then through
 * the object, where the number of signals shows whether the state really changed. The modifier
 * test stands apart and shares nothing with the others.
 */
#include "model/library/LibraryClickModifiers.h"
#include "model/library/LibrarySelection.h"

#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

namespace {

const QUuid selectionA = QUuid::fromString(u"00000000-0000-0000-0000-00000000000a");
const QUuid selectionB = QUuid::fromString(u"00000000-0000-0000-0000-00000000000b");
const QUuid selectionC = QUuid::fromString(u"00000000-0000-0000-0000-00000000000c");
const QUuid selectionD = QUuid::fromString(u"00000000-0000-0000-0000-00000000000d");

} // namespace

TEST(LibrarySelectionStateTest, PrunedKeepsWhatIsShown)
{
    struct Case
    {
        const char *name;
        LibrarySelectionState state;
        QList<QUuid> shown;
        LibrarySelectionState expected;
    };
    // Pruning intersects the selection with the shown ids. If nothing is left, the anchor goes
    // too; otherwise a shown anchor stays, and a hidden one moves to the first selected id in
    // shown order. In the first case A is hidden and C is shown before B, so the anchor becomes C
    // although B was listed first in the selection.
    const QList<Case> cases{
        {"hidden anchor moves to the first selected in display order",
         {{selectionA, selectionB, selectionC}, selectionA},
         {selectionC, selectionB},
         {{selectionB, selectionC}, selectionC}},
        {"a shown anchor stays though unselected",
         {{selectionB, selectionC}, selectionA},
         {selectionA, selectionB, selectionD},
         {{selectionB}, selectionA}},
        {"nothing selected is shown",
         {{selectionA, selectionB}, selectionA},
         {selectionC, selectionD},
         {{}, std::nullopt}},
        {"an empty selection drops its anchor",
         {{}, selectionA},
         {selectionA, selectionB},
         {{}, std::nullopt}},
        {"no anchor stays none",
         {{selectionA, selectionB}, std::nullopt},
         {selectionB},
         {{selectionB}, std::nullopt}},
        {"nothing shown", {{selectionA}, selectionA}, {}, {{}, std::nullopt}},
    };
    for (const Case &c : cases) {
        const LibrarySelectionState pruned = c.state.pruned(c.shown);
        EXPECT_EQ(pruned.selection, c.expected.selection) << c.name;
        EXPECT_EQ(pruned.anchor, c.expected.anchor) << c.name;
    }
}

TEST(LibrarySelectionStateTest, EqualOnlyWithTheSameAnchor)
{
    const LibrarySelectionState withAnchor{{selectionA, selectionB}, selectionA};
    // The selection is a set, so the order of its ids does not matter, but the anchor does.
    EXPECT_EQ(withAnchor, (LibrarySelectionState{{selectionB, selectionA}, selectionA}));
    EXPECT_NE(withAnchor, (LibrarySelectionState{{selectionA, selectionB}, std::nullopt}));
    EXPECT_NE(withAnchor, (LibrarySelectionState{{selectionA, selectionB}, selectionB}));
    EXPECT_NE(withAnchor, (LibrarySelectionState{{selectionA}, selectionA}));
}

TEST(LibrarySelectionTest, ChangedFiresOnlyOnARealChange)
{
    LibrarySelection selection;
    // The spy must exist before the first setState, as it counts only what is emitted after it
    // connects.
    QSignalSpy changed(&selection, &LibrarySelection::changed);

    selection.setState({{selectionA, selectionB}, selectionA});
    // The same ids in another order with the same anchor make an equal state, so no second signal
    // follows.
    selection.setState({{selectionB, selectionA}, selectionA});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(selection.contains(selectionB));

    // Everything still shown: nothing to tell.
    selection.prune({selectionA, selectionB, selectionC});
    EXPECT_EQ(changed.count(), 1);

    selection.prune({selectionB});
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(selection.selection(), QSet<QUuid>{selectionB});
    // The anchor was A, which is no longer shown, so it moves to the one remaining id. Selection
    // and anchor change together under a single signal.
    EXPECT_EQ(selection.anchor(), selectionB);

    selection.clear();
    // The second clear finds the state already empty and stays silent, which leaves the count at
    // 3.
    selection.clear();
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(selection.state(), LibrarySelectionState{});
}

TEST(LibraryClickModifiersTest, CtrlIsCommandAndShiftIsShiftAlone)
{
    // Control sets bit 1 and Shift bit 2, so both together give 3. Other modifiers add nothing:
    // Alt, Meta and Shift together give just 2.
    const QList<std::pair<Qt::KeyboardModifiers, int>> cases{
        {Qt::NoModifier, 0},
        {Qt::ControlModifier, 1},
        {Qt::ShiftModifier, 2},
        {Qt::ControlModifier | Qt::ShiftModifier, 3},
        {Qt::AltModifier, 0},
        {Qt::MetaModifier, 0},
        {Qt::KeypadModifier | Qt::GroupSwitchModifier, 0},
        {Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier, 2},
    };
    for (const auto &[modifiers, raw] : cases)
        EXPECT_EQ(libraryClickModifiers(modifiers).toInt(), raw) << int(modifiers);
}
