/*
 * Drives the multi-selection of floating objects with real mouse events and checks both the set of
 * member ids and what the views show. Ctrl-clicks build the set, and a plain press on a member
 * then starts a drag in which that member leads. The leader's view is moved by hand,
 * continueMultiDrag carries the followers along, and endMultiDrag commits them. Other tests cover
 * Select All and Escape, which act on the same selection state.
 */
#include "NoteTextViewDriver.h"
#include "TestObjectViews.h"
#include "editor/floating/FloatingKeyNavigation.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/reach/TextViewFloatingKeys.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingObjectsShared.h"

#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

namespace {

// Three clickers side by side, 100 pt apart.
struct ThreeObjects
{
    // The constructor body runs after the member initialisers below, so the fixture and the three
    // records already exist when they are loaded.
    ThreeObjects() { f.slot->reload({a, b, c}); }

    // Gives a viewport point 20 right of and 20 below the record's corner, which lands on the
    // object's body and not on the margin around it.
    QPoint bodyOf(const FloatingClicker &record) const
    {
        return QPoint(int(record.x) + 20, int(record.y) + 20);
    }
    void ctrlClick(const FloatingClicker &record)
    {
        QTest::mouseClick(textEditOf(*f.view).viewport(), Qt::LeftButton, Qt::ControlModifier,
                          bodyOf(record));
        // Letting go of Ctrl, or the application goes on reading it held into later tests.
        QTest::keyRelease(textEditOf(*f.view).viewport(), Qt::Key_Control);
    }
    bool shownSelected(const FloatingClicker &record) const
    {
        return f.viewOf(record)->isSelected();
    }
    QSet<QUuid> multi() const { return floatingMultiSelectedIDs(*f.view); }

    HostingFixture f;
    FloatingClicker a = testClicker(20, 20);
    FloatingClicker b = testClicker(120, 20);
    FloatingClicker c = testClicker(220, 20);
};

} // namespace

TEST(FloatingSelectionTest, CtrlClickTakesInTheSingleSelectionAndTogglesMembers)
{
    ThreeObjects o;
    o.f.host().select(FloatingKind::clicker, o.a.id);
    // Ctrl-clicking b while a is singly selected makes members of both, so the slot's single id
    // has to be given up.
    o.ctrlClick(o.b);
    EXPECT_EQ(o.multi(), QSet<QUuid>({o.a.id, o.b.id}));
    EXPECT_FALSE(o.f.slot->selectedID()) << "the single selection became a member";
    EXPECT_TRUE(o.shownSelected(o.a) && o.shownSelected(o.b));
    EXPECT_FALSE(o.shownSelected(o.c));
    EXPECT_EQ(o.f.viewOf(o.b)->presses, 0) << "the toggle is the whole gesture";

    // Toggling both members off leaves nothing selected: a doesn't go back to being the single
    // selection.
    o.ctrlClick(o.a);
    o.ctrlClick(o.b);
    EXPECT_TRUE(o.multi().isEmpty());
    EXPECT_FALSE(o.shownSelected(o.a) || o.shownSelected(o.b));
}

TEST(FloatingSelectionTest, CtrlClickUnderSelectAllSelectsEveryOtherObject)
{
    ThreeObjects o;
    selectAll(*o.f.view);
    EXPECT_TRUE(o.shownSelected(o.a) && o.shownSelected(o.b) && o.shownSelected(o.c));
    // Toggling b under Select All first turns the implied selection into an explicit set of ids,
    // then leaves b out, so a and c remain.
    o.ctrlClick(o.b);
    EXPECT_FALSE(isFloatingSelectAllActive(*o.f.view));
    EXPECT_EQ(o.multi(), QSet<QUuid>({o.a.id, o.c.id}));
    EXPECT_FALSE(o.shownSelected(o.b));
}

TEST(FloatingSelectionTest, EscapeEndsEverySelectionOnceAndThenGoesToTheText)
{
    ThreeObjects o;
    o.ctrlClick(o.a);
    o.ctrlClick(o.c);
    // The handler's result tells whether it used the key. False on the second press lets Escape go
    // on to the text.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(floatingKeys(*o.f.view).handleFloatingObjectKey(escape));
    EXPECT_TRUE(o.multi().isEmpty());
    EXPECT_FALSE(o.shownSelected(o.a) || o.shownSelected(o.c));
    EXPECT_FALSE(floatingKeys(*o.f.view).handleFloatingObjectKey(escape))
        << "nothing left to deselect";

    o.f.host().select(FloatingKind::clicker, o.b.id);
    EXPECT_TRUE(floatingKeys(*o.f.view).handleFloatingObjectKey(escape));
    EXPECT_FALSE(o.f.slot->selectedID());
}

TEST(FloatingSelectionTest, DraggingOneMemberMovesTheOthersAndCommitsThemAsOneStep)
{
    ThreeObjects o;
    o.ctrlClick(o.a);
    o.ctrlClick(o.b);
    // Closes the undo step that is open so far, so the count taken next is a clean base for the
    // single step the drag should add.
    endHostingUndoStep();
    const int steps = o.f.undo().stepCount();

    // The press on a member begins the drag; the leader's view then moves 40 pt down.
    QTest::mousePress(textEditOf(*o.f.view).viewport(), Qt::LeftButton, {}, o.bodyOf(o.a));
    TestObjectView *leader = o.f.viewOf(o.a);
    const Rect start = leader->frame();
    leader->setFrame(
        Rect{start.origin.x, start.origin.y + 40, start.size.width, start.size.height});
    // The followers take on the distance the leader has moved from its start, here 40 down, so b's
    // view moves although no event reached it.
    o.f.host().continueMultiDrag(o.a.id);
    EXPECT_EQ(o.f.viewOf(o.b)->frame().origin.y, HostingFixture::frameOf(o.b).origin.y + 40);
    EXPECT_EQ(o.f.viewOf(o.c)->frame(), HostingFixture::frameOf(o.c)) << "not a member";

    // Refusing b's id must also leave the drag running, or the call for the leader below would
    // fail.
    EXPECT_FALSE(o.f.host().endMultiDrag(o.b.id)) << "only the leader ends the drag";
    EXPECT_TRUE(o.f.host().endMultiDrag(o.a.id));
    QTest::mouseRelease(textEditOf(*o.f.view).viewport(), Qt::LeftButton, {}, o.bodyOf(o.a));
    endHostingUndoStep();
    // Until now only b's view had moved; ending the drag writes the new place, 20 + 40 = 60, into
    // its record.
    EXPECT_EQ(o.f.slot->record(o.b.id)->y, o.b.y + 40);
    EXPECT_EQ(o.f.undo().stepCount(), steps + 1);
    EXPECT_FALSE(o.f.host().endMultiDrag(o.a.id)) << "the drag is over";

    // One undo has to take back both the record and the view that shows it.
    o.f.undo().undo();
    EXPECT_EQ(o.f.slot->record(o.b.id)->y, o.b.y);
    EXPECT_EQ(o.f.viewOf(o.b)->frame(), HostingFixture::frameOf(o.b));
}

TEST(FloatingSelectionTest, FollowersStayInsideTheContentBand)
{
    ThreeObjects o;
    o.ctrlClick(o.a);
    o.ctrlClick(o.b);
    QTest::mousePress(textEditOf(*o.f.view).viewport(), Qt::LeftButton, {}, o.bodyOf(o.b));
    TestObjectView *leader = o.f.viewOf(o.b);
    const Rect start = leader->frame();
    // Following the leader 500 up and left would put a at -480, far outside the band, so its
    // position is clamped on both axes.
    leader->setFrame(
        Rect{start.origin.x - 500, start.origin.y - 500, start.size.width, start.size.height});
    o.f.host().continueMultiDrag(o.b.id);
    const auto band = FloatingObjectsShared::contentBand(*o.f.view);
    const Rect follower = o.f.viewOf(o.a)->frame();
    // A frame includes a margin around the body, and the band limits the body. The margin is added
    // back before comparing.
    EXPECT_EQ(follower.origin.x + TestObjectView::margin, band.minX);
    EXPECT_EQ(follower.origin.y + TestObjectView::margin, band.minY);
    QTest::mouseRelease(textEditOf(*o.f.view).viewport(), Qt::LeftButton, {}, o.bodyOf(o.b));
}
