/*
 * Exercises the slot that holds one kind's records, keeps a view for each and registers undo. Most
 * tests load a starting list with reload, which leaves nothing to undo, or go straight to apply,
 * which records a named step. They then close the step with endHostingUndoStep and walk the undo
 * stack, reading the slot's records and views after each move. Closing the step matters: without
 * it, two changes could not be told apart as two steps.
 */
#include "TestObjectViews.h"

#include <gtest/gtest.h>

TEST(FloatingKindSlotTest, AnEqualListDoesNothing)
{
    HostingFixture f;
    const FloatingClicker a = testClicker(20, 20);
    f.slot->reload({a});
    int changes = 0;
    // Set after the reload, so the count covers only what apply delivers.
    f.slot->onChange = [&](const QList<FloatingClicker> &) {
        ++changes;
    };

    // The list equals the one already held, so the name given here must not turn up as an undo
    // step either.
    f.slot->apply({a}, QStringLiteral("Move Clicker"));
    endHostingUndoStep();
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(f.undo().canUndo());
}

TEST(FloatingKindSlotTest, ApplyIsOneNamedStepAndUndoRedoReconcileInTheSameTurn)
{
    HostingFixture f;
    const FloatingClicker a = testClicker(20, 20);
    QList<QList<FloatingClicker>> delivered;
    f.slot->onChange = [&](const QList<FloatingClicker> &list) {
        delivered.append(list);
    };

    // The view is looked up before the step is closed, which shows that it does not wait for the
    // end of the undo step.
    f.slot->apply({a}, QStringLiteral("Insert Clicker"));
    ASSERT_NE(f.viewOf(a), nullptr) << "the view follows at once";
    endHostingUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Insert Clicker"));

    f.undo().undo();
    EXPECT_TRUE(f.slot->records().isEmpty());
    EXPECT_EQ(f.viewOf(a), nullptr) << "undo reconciles before returning";
    EXPECT_EQ(f.undo().redoActionName(), QStringLiteral("Insert Clicker"));

    f.undo().redo();
    EXPECT_EQ(f.slot->records(), QList<FloatingClicker>{a});
    EXPECT_NE(f.viewOf(a), nullptr);

    // One delivery each for apply, undo and redo, in that order. A listener that saves the list
    // therefore stays right through undo as well.
    const QList<QList<FloatingClicker>> expected{{a}, {}, {a}};
    EXPECT_EQ(delivered, expected) << "every list reaches the change callback";
}

TEST(FloatingKindSlotTest, UndoRestoresTheListAsItWasWhenTheStepRan)
{
    HostingFixture f;
    FloatingClicker a = testClicker(20, 20);
    f.slot->apply({a}, QStringLiteral("Insert Clicker"));
    endHostingUndoStep();
    // Changes only the test's own copy. The slot still holds y 20 until the next apply, and that
    // older list is what the first undo must bring back.
    a.y = 80;
    f.slot->apply({a}, QStringLiteral("Move Clicker"));
    endHostingUndoStep();

    f.undo().undo();
    EXPECT_EQ(f.slot->records().first().y, 20);
    f.undo().undo();
    EXPECT_TRUE(f.slot->records().isEmpty());
    f.undo().redo();
    f.undo().redo();
    EXPECT_EQ(f.slot->records().first().y, 80);
    // The clicker's frame starts 6 above the record's y, so 80 gives 74. Checking the view shows
    // that redo moved it along with the record.
    EXPECT_EQ(f.viewOf(a)->frame().y(), 74);
}

TEST(FloatingKindSlotTest, UndoForASlotThatWasReplacedIsDroppedNotRun)
{
    HostingFixture f;
    f.slot->apply({testClicker(20, 20)}, QStringLiteral("Insert Clicker"));
    endHostingUndoStep();
    // A kind installs a slot of its own in place of the one that registered the step.
    f.host().installSlot(
        std::make_unique<TestSlot>(f.host().context(), floatingKindTraits<FloatingClicker>()));
    // The step is still on the stack, so this call takes it off. With its slot replaced it changes
    // nothing and registers no opposite step, which leaves both undo and redo empty.
    f.undo().undo();
    EXPECT_FALSE(f.undo().canUndo());
    EXPECT_FALSE(f.undo().canRedo()) << "the step had nothing left to address";
}

TEST(FloatingKindSlotTest, UndoFollowsTheKindsRestoreRule)
{
    HostingFixture f;
    // Titles stand for live state the kind keeps across undo.
    f.slot->restoreRule = [](QList<FloatingClicker> remembered,
                             const QList<FloatingClicker> &current) {
        // Matched by id, so a remembered record with no current partner keeps its remembered
        // title.
        for (FloatingClicker &r : remembered)
            for (const FloatingClicker &c : current)
                if (c.id == r.id)
                    r.title = c.title;
        return remembered;
    };
    FloatingClicker a = testClicker(20, 20);
    f.slot->reload({a});
    a.y = 90;
    f.slot->apply({a}, QStringLiteral("Move Clicker"));
    a.title = QStringLiteral("live");
    // Stored after the move without a step of its own. Undo then meets a remembered record with y
    // 20 and the old title, and a current one with y 90 and "live"; the rule makes that y 20 with
    // "live".
    f.slot->storeFromView(a);
    endHostingUndoStep();

    f.undo().undo();
    EXPECT_EQ(f.slot->records().first().y, 20);
    EXPECT_EQ(f.slot->records().first().title, QStringLiteral("live"));
}

TEST(FloatingKindSlotTest, AChangedCopyAndTheSelectedRecordAskAfterTheListAsItIs)
{
    HostingFixture f;
    const FloatingClicker a = testClicker(20, 20);
    f.slot->reload({a});

    const auto moved = f.slot->changedRecords(a.id, [](FloatingClicker &c) { c.y = 80; });
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->first().y, 80);
    EXPECT_EQ(f.slot->records().first().y, 20) << "the copy leaves the slot's list as it was";
    // An id that is not in the list gives no copy at all, rather than an unchanged one.
    EXPECT_FALSE(f.slot->changedRecords(QUuid::createUuid(), [](FloatingClicker &) {}));

    f.slot->setSelectedIDQuietly(a.id);
    EXPECT_EQ(f.slot->selectedRecordID(), a.id);
    // Empties the list but leaves the selected id behind. selectedID still returns that id, while
    // selectedRecordID also checks that a record with it exists.
    f.slot->storeRecordsQuietly({});
    ASSERT_EQ(f.slot->selectedID(), a.id);
    EXPECT_EQ(f.slot->selectedRecordID(), std::nullopt) << "a selection whose record went is none";
}
