#include "FakeFrameAnimator.h"
#include "StacksFixture.h"
#include "model/stacks/actions/StackMenuItemData.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/actions/StackMenus.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "store/NoteStore.h"
#include "windows/context/NoteContextPopovers.h"

#include <QtGui/QAction>

using namespace Qt::StringLiterals;

// The "Arrange Stack" sorts through the real controller: a pile of open notes on a 1440 x 900
// screen, flights on a fake animator landed by the test.
class StackSortTest : public StacksFixture
{
protected:
    QList<NoteRecord> notes;
    FakeFrameAnimator *animator = nullptr;
    NoteStack *stack = nullptr;
    // Where the front member rests: the lowest frame of the pile.
    const Rect frontFrame{200, 200, 300, 400};

    // Open notes titled by their texts, piled in that order, each buried one 20 pt higher.
    void pile(const QStringList &texts, const std::function<void(QList<NoteRecord> &)> &edit = {})
    {
        for (qsizetype i = 0; i < texts.size(); ++i)
            notes.append(note(texts.at(i), frontFrame.offsetBy(0, 20.0 * double(i))));
        if (edit)
            edit(notes);
        openNotes(notes);
        if (HasFatalFailure())
            return;
        animator = installFakeAnimator();
        QList<std::pair<QUuid, Rect>> members;
        for (const NoteRecord &record : std::as_const(notes))
            members.append({record.id, record.frame});
        stack = stackAt(members);
    }

    QUuid id(int i) const { return notes.at(i).id; }
    QList<QUuid> ids(std::initializer_list<int> indexes) const
    {
        QList<QUuid> list;
        for (int i : indexes)
            list.append(id(i));
        return list;
    }

    // The stack's menu item, as the menu names it.
    std::unique_ptr<QAction> item() const
    {
        auto action = std::make_unique<QAction>();
        action->setData(StackMenuItemData::forID(stack->id));
        return action;
    }
};

TEST_F(StackSortTest, ATitleSortOrdersNumbersByValueAndLaysThePileOutFromWhereItRests)
{
    pile({u"Note 10"_s, u"Note 9"_s});
    const qint64 savesBefore = controller().persistence.scheduledSaveRequests;
    controller().stackMenus().actionSortByTitle(*item());

    EXPECT_EQ(stack->orderedNoteIDs, ids({1, 0}));
    // The new front takes the old front's place; the other is buried a step above it.
    EXPECT_EQ(controller().layout().value(id(1)), frontFrame);
    const Rect buried = controller().layout().value(id(0));
    EXPECT_GT(buried.maxY(), frontFrame.maxY());
    EXPECT_EQ(buried.minX(), frontFrame.minX());
    ASSERT_EQ(animator->legs.size(), 1);
    EXPECT_DOUBLE_EQ(animator->legs.at(0).seconds, 0.45);
    // What hangs on the member windows is back.
    EXPECT_EQ(stack->ordering.moveObservers.size(), 2);
    EXPECT_EQ(stack->hover.hoverTrackers.size(), 2);
    EXPECT_GT(controller().persistence.scheduledSaveRequests, savesBefore);

    animator->landNew();
    controller().stackMenus().actionSortByTitleDescending(*item());
    EXPECT_EQ(stack->orderedNoteIDs, ids({0, 1}));
    EXPECT_EQ(controller().layout().value(id(0)), frontFrame);
}

TEST_F(StackSortTest, AMemberWithoutARecordSortsAsAnEmptyTitle)
{
    pile({u"Beta"_s, u"Alpha"_s});
    const QUuid missing = QUuid::createUuid();
    stack->orderedNoteIDs.append(missing);

    controller().stackMenus().actionSortByTitle(*item());
    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{missing, id(1), id(0)}));
    // The first member has no window to lay the pile out from.
    EXPECT_TRUE(animator->legs.isEmpty());

    controller().stackMenus().actionSortByTitleDescending(*item());
    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{id(0), id(1), missing}));
    EXPECT_EQ(animator->legs.size(), 1);
}

TEST_F(StackSortTest, ByLastEditedPutsTheMostRecentlyViewedFirstAndTheNeverViewedLast)
{
    pile({u"a"_s, u"b"_s, u"c"_s, u"d"_s}, [](QList<NoteRecord> &records) {
        records[0].lastViewedAt = Date::distantPast();
        records[1].lastViewedAt = Date(100);
        records[2].lastViewedAt = Date(300);
        records[3].lastViewedAt = Date(200);
    });
    // Viewed just now: the store's live date wins over the stored one.
    store->recordLastViewed(id(1));

    controller().stackMenus().actionSortByRecent(*item());
    EXPECT_EQ(stack->orderedNoteIDs, ids({1, 2, 3, 0}));
}

TEST_F(StackSortTest, APeekedMembersPopoverClosesFirstAndTheMemberSortsBackIntoThePile)
{
    pile({u"c"_s, u"b"_s, u"a"_s});
    // Peeked out as a settled peek leaves it: listed, at its peek frame, without a pile frame.
    const Rect besidePile(600, 200, 300, 400);
    stack->peekedOutIDs.append(id(2));
    stack->peekedOutFrames.insert(id(2), besidePile);
    QHash<QUuid, Rect> layout = controller().layout();
    layout.remove(id(2));
    controller().setLayout(layout);
    placeWindow(id(2), besidePile);
    desktop->room<NoteContextPopovers>().presentContextPopoverCentered(id(2), false);
    ASSERT_TRUE(isContextPopoverShown(id(2)));

    controller().stackMenus().actionSortByTitle(*item());
    ASSERT_TRUE(processEventsUntil([this] {
        scheduler.advanceSeconds(0.05);
        return stack->orderedNoteIDs == ids({2, 1, 0});
    }));
    EXPECT_FALSE(isContextPopoverShown(id(2)));
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
    EXPECT_EQ(controller().layout().value(id(2)), frontFrame);
}

TEST_F(StackSortTest, ASortWhileThePileFliesRunsOnceItHasLanded)
{
    pile({u"Note 2"_s, u"Note 1"_s});
    controller().stackMenus().actionSortByTitle(*item());
    ASSERT_EQ(animator->legs.size(), 1);

    controller().stackMenus().actionSortByTitleDescending(*item());
    EXPECT_EQ(stack->orderedNoteIDs, ids({1, 0}));

    animator->landNew();
    ASSERT_TRUE(processEventsUntil([this] {
        scheduler.advanceSeconds(0.05);
        return stack->orderedNoteIDs == ids({0, 1});
    }));
    EXPECT_EQ(animator->legs.size(), 2);
}

TEST_F(StackSortTest, AnItemNamingNoLiveStackSortsNothing)
{
    pile({u"Note 10"_s, u"Note 9"_s});
    QAction gone;
    gone.setData(StackMenuItemData::forID(QUuid::createUuid()));
    controller().stackMenus().actionSortByTitle(gone);
    EXPECT_EQ(stack->orderedNoteIDs, ids({0, 1}));
    EXPECT_TRUE(animator->legs.isEmpty());
}
