/*
 * Checks how a slot keeps its views in step with the records passed to reload. A record's view is
 * found by id: it is made when missing, updated in place when present and removed when its record
 * is gone. Selection is kept beside the views, so the tests also follow what a reload or Select
 * All does to it.
 */
#include "NoteTextViewDriver.h"
#include "TestObjectViews.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "editor/textview/reach/TextViewSelection.h"

#include <gtest/gtest.h>

TEST(FloatingViewReconcilerTest, AVanishedRecordLeavesItsViewAndSingleSelectionButNotTheMulti)
{
    HostingFixture f;
    const FloatingClicker a = testClicker(20, 20);
    const FloatingClicker b = testClicker(20, 100);
    f.slot->reload({a, b});
    ASSERT_NE(f.viewOf(a), nullptr);
    // A QPointer turns null when its object is deleted, so the test can tell a view that was only
    // detached from one that is gone.
    QPointer<TestObjectView> viewA = f.viewOf(a);
    f.slot->setSelectedID(a.id);
    floatingSelection(*f.view).setFloatingMultiSelectedIDs({a.id, b.id});

    // Leaving a out of the new list is what removes it. Its id goes from the slot's single
    // selection but stays in the multi-selection.
    f.slot->reload({b});

    EXPECT_EQ(f.removed, QList<QUuid>{a.id});
    EXPECT_EQ(f.viewOf(a), nullptr);
    ASSERT_TRUE(viewA);
    EXPECT_EQ(viewA->aboutToBeRemovedCalls, 1);
    EXPECT_EQ(viewA->parentWidget(), nullptr) << "out of the viewport at once";
    EXPECT_EQ(f.slot->selectedID(), std::nullopt);
    EXPECT_TRUE(floatingMultiSelectedIDs(*f.view).contains(a.id));
    EXPECT_TRUE(f.viewOf(b)->isSelected()) << "b is still multi-selected";
    // Deferred deletes wait for an event loop, and none runs here, so they are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(viewA) << "deleted later";
}

TEST(FloatingViewReconcilerTest, ViewsFollowRecordsButAHeldFrameStays)
{
    HostingFixture f;
    FloatingClicker a = testClicker(20, 20);
    f.slot->reload({a});
    TestObjectView *view = f.viewOf(a);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parentWidget(), textEditOf(*f.view).viewport());
    EXPECT_EQ(view->frame(), HostingFixture::frameOf(a));

    // While the view is being dragged a reload must not pull it back to the record. The frame
    // starts 6 above the record's y, so it stays at 20 - 6 = 14 and only later becomes 60 - 6 =
    // 54.
    view->setDragging(true);
    a.y = 60;
    f.slot->reload({a});
    EXPECT_EQ(f.viewOf(a), view) << "the same view, updated in place";
    EXPECT_EQ(view->frame().y(), 14) << "the drag holds the frame";

    view->setDragging(false);
    f.slot->reload({a});
    EXPECT_EQ(view->frame().y(), 54);
}

TEST(FloatingViewReconcilerTest, TwoRecordsWithOneIdShareOneViewAndTheLaterWins)
{
    HostingFixture f;
    FloatingClicker first = testClicker(20, 20);
    // The copy keeps the id, so both records claim the same view. The later y of 200 gives a frame
    // at 194.
    FloatingClicker later = first;
    later.y = 200;
    f.slot->reload({first, later});
    ASSERT_EQ(f.slot->liveViews().size(), 1);
    EXPECT_EQ(f.viewOf(first)->frame().y(), 194);
}

TEST(FloatingViewReconcilerTest, SelectAllSelectsEveryViewAndEachReactsOnce)
{
    HostingFixture f;
    const FloatingClicker a = testClicker(20, 20);
    const FloatingClicker b = testClicker(20, 100);
    f.slot->reload({a, b});
    // a gets its one reaction here. Select All must then add none for a, since its selected state
    // doesn't change.
    f.slot->setSelectedID(a.id);
    ASSERT_EQ(f.viewOf(a)->selectionReactions, 1);

    selectAll(*f.view);
    EXPECT_TRUE(f.viewOf(a)->isSelected());
    EXPECT_TRUE(f.viewOf(b)->isSelected());
    EXPECT_EQ(f.viewOf(a)->selectionReactions, 1) << "already selected: no reaction";
    EXPECT_EQ(f.viewOf(b)->selectionReactions, 1);
}

TEST(FloatingViewReconcilerTest, EmptyRecordsClearTheSelectionAndStillFinish)
{
    HostingFixture f;
    int finished = 0;
    auto adapter = f.adapter();
    adapter.finish = [&] {
        ++finished;
    };
    f.slot->setAdapter(adapter);
    // This id belongs to no record, so even a reload with an empty list has a stale selection to
    // clear.
    f.slot->setSelectedID(QUuid::createUuid());
    f.slot->reload({});
    EXPECT_EQ(f.slot->selectedID(), std::nullopt);
    EXPECT_EQ(finished, 1);
}
