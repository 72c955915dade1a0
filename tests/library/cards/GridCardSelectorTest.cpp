/*
 * Clicks and double-clicks cards through a selector and checks the resulting selection and anchor.
 * A plain click inside a multi-selection cannot take effect at once, because a double-click may
 * follow that opens the whole selection; the selector schedules the collapse and drops it on open,
 * cancel or another click. Other clicks act immediately and leave nothing pending. Time passes
 * when a test advances the scheduler.
 */
#include "library/cards/GridCardSelector.h"
#include "model/library/LibrarySelection.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QObject>
#include <gtest/gtest.h>

namespace {

constexpr double gridSelectorInterval = 0.5;

// Values start at 1 because an all-zero QUuid is null. Index 0 therefore holds id 1.
QList<QUuid> gridSelectorIDs(int count)
{
    QList<QUuid> ids;
    for (int index = 0; index < count; ++index)
        ids.append(QUuid(uint(index + 1), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    return ids;
}

} // namespace

class GridCardSelectorTest : public ::testing::Test
{
protected:
    const QList<QUuid> ids = gridSelectorIDs(8);
    LibrarySelection selection;
    ManualScheduler scheduler;
    QObject grid;
    // The double-click interval is given as a function, here a fixed half second. The selection,
    // scheduler and grid passed in are declared earlier, so they outlive the selector.
    GridCardSelector selector{selection, scheduler, &grid, [] {
                                  return gridSelectorInterval;
                              }};

    // Selects cards 1, 3 and 5 with the anchor on 1, so a collapse onto another card shows in both
    // the set and the anchor.
    void selectThree() { selection.setState({{ids[1], ids[3], ids[5]}, ids[1]}); }
};

TEST_F(GridCardSelectorTest, PlainClickInAMultiSelectionCollapsesOnlyAfterTheDoubleClickInterval)
{
    selectThree();
    selector.select(ids, ids[3], {}, false);

    // The collapse is still waiting at 0.529 seconds and done at 0.531, so it comes slightly later
    // than the interval itself.
    scheduler.advanceSeconds(gridSelectorInterval + 0.029);
    EXPECT_EQ(selection.selection(), (QSet<QUuid>{ids[1], ids[3], ids[5]}));
    EXPECT_EQ(selection.anchor(), ids[1]);

    scheduler.advanceSeconds(0.002);
    EXPECT_EQ(selection.state(), (LibrarySelectionState{{ids[3]}, ids[3]}));
}

TEST_F(GridCardSelectorTest, DoubleClickInAMultiSelectionOpensAllInGridOrderAndKeepsThem)
{
    selectThree();
    selector.select(ids, ids[5], {}, false);
    EXPECT_EQ(selector.open(ids, ids[5]), (QList<QUuid>{ids[1], ids[3], ids[5]}));

    // Far past the interval: if open had left the collapse scheduled, card 5 alone would be
    // selected by now.
    scheduler.advanceSeconds(5);
    EXPECT_EQ(selection.selection(), (QSet<QUuid>{ids[1], ids[3], ids[5]}));
    EXPECT_FALSE(selector.hasPendingCollapse());
}

TEST_F(GridCardSelectorTest, DoubleClickOnAnUnselectedCardSelectsAndOpensItAlone)
{
    selectThree();
    selector.select(ids, ids[7], {}, false);
    // No time has passed, so a click outside the selection replaces it at once. The open that
    // follows then finds a single card.
    EXPECT_EQ(selection.state(), (LibrarySelectionState{{ids[7]}, ids[7]}));
    EXPECT_EQ(selector.open(ids, ids[7]), QList<QUuid>{ids[7]});
}

TEST_F(GridCardSelectorTest, CancellingOrAnotherClickStopsThePendingCollapse)
{
    selectThree();
    selector.select(ids, ids[3], {}, false);
    selector.cancelPendingCollapse(); // a live resize, a drag, new cards
    scheduler.advanceSeconds(1);
    EXPECT_EQ(selection.selection().size(), 3);

    selector.select(ids, ids[3], {}, false);
    selector.select(ids, ids[5], LibraryClickModifier::command, false);
    scheduler.advanceSeconds(1);
    // The second click takes card 5 out and makes it the anchor. Had the first click's collapse
    // survived, only card 3 would be left.
    EXPECT_EQ(selection.state(), (LibrarySelectionState{{ids[1], ids[3]}, ids[5]}));
}

TEST_F(GridCardSelectorTest, ModifiedClicksToggleOrExtendAtOnce)
{
    struct Case
    {
        const char *name;
        LibrarySelectionState before;
        int clicked;
        LibraryClickModifiers modifiers;
        bool selectMode;
        LibrarySelectionState after;
    };
    // Each row starts from its own state. In the shift row from anchor 1 to card 4, cards 1 to 4
    // are added and 6 stays, since the range joins the old selection.
    const Case cases[] = {
        {"ctrl on the only selected card empties, anchor stays there",
         {{ids[2]}, ids[2]},
         2,
         LibraryClickModifier::command,
         false,
         {{}, ids[2]}},
        {"ctrl+shift toggles like ctrl",
         {{ids[2]}, ids[2]},
         4,
         LibraryClickModifier::command | LibraryClickModifier::shift,
         false,
         {{ids[2], ids[4]}, ids[4]}},
        {"shift extends from the anchor and never narrows",
         {{ids[1], ids[6]}, ids[1]},
         4,
         LibraryClickModifier::shift,
         false,
         {{ids[1], ids[2], ids[3], ids[4], ids[6]}, ids[1]}},
        {"shift from an anchor no longer shown adds the card and anchors it",
         {{ids[1]}, QUuid::createUuid()},
         4,
         LibraryClickModifier::shift,
         false,
         {{ids[1], ids[4]}, ids[4]}},
        {"select mode toggles a selected card off",
         {{ids[1], ids[4]}, ids[1]},
         4,
         {},
         true,
         {{ids[1]}, ids[4]}},
        {"plain click on the only selected card keeps it",
         {{ids[4]}, ids[4]},
         4,
         {},
         false,
         {{ids[4]}, ids[4]}},
    };
    for (const Case &c : cases) {
        selection.setState(c.before);
        selector.select(ids, ids[c.clicked], c.modifiers, c.selectMode);
        EXPECT_EQ(selection.state(), c.after) << c.name;
        EXPECT_FALSE(selector.hasPendingCollapse()) << c.name;
    }
}

TEST_F(GridCardSelectorTest, CtrlClickThenShiftClickSelectsTheRangeBetween)
{
    selection.setState({{ids[2]}, ids[2]});
    // This empties the selection but leaves the anchor on card 2, which is what lets the
    // shift-click build the range 2 to 5.
    selector.select(ids, ids[2], LibraryClickModifier::command, false);
    selector.select(ids, ids[5], LibraryClickModifier::shift, false);
    EXPECT_EQ(selection.state(), (LibrarySelectionState{{ids[2], ids[3], ids[4], ids[5]}, ids[2]}));
}

TEST_F(GridCardSelectorTest, SelectModeClickedTwiceTogglesTwiceAndOpensNothing)
{
    selector.select(ids, ids[3], {}, true);
    selector.select(ids, ids[3], {}, true);
    // The second click empties the selection again, yet the anchor stays on the card last clicked.
    EXPECT_EQ(selection.state(), (LibrarySelectionState{{}, ids[3]}));
    EXPECT_FALSE(selector.hasPendingCollapse());
}
