/*
 * Checks the detail column of a selected stack by clicking its rows, sending keys to its list or
 * calling the pane's state, and then reading selection, hover, preview, opened notes and scroll
 * position. Most tests start from launchTrip(), a stack of four whose ids are in members from
 * front to back; two build their own notes because they need a locked one or a long list. Click
 * pairs are timed with the scheduler, while opening and layout are waited for through the event
 * loop. Some pointer and scroll state is shared by the whole process, so it has to settle before a
 * test relies on it.
 */
#include "StackMembersFixture.h"
#include "library/list/LibraryPointerEventState.h"
#include "library/list/LibraryScrollGuard.h"
#include "library/stacks/StackLibraryThumbnail.h"

#include <QtGui/QAccessible>
#include <QtGui/QGuiApplication>
#include <QtGui/QStyleHints>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

// The member list's rows, taps, keys and the detail column around it.
class StackMemberListTest : public StackMembersFixture
{
protected:
    void SetUp() override
    {
        StackMembersFixture::SetUp();
        // A press another test made in a library window is the program's last one, and its
        // keys count for a click until the double-click interval and a quarter second have
        // passed: the rows' clicks here would take them for their own.
        ASSERT_TRUE(processEventsUntil(
            [] { return !LibraryPointerEventState::shared().resolvedClickModifiers(); }));
    }

    // The index counts from the front of the stack, and the row is looked up on each call, so a
    // tap follows the current order.
    void tap(int index, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(&row(index), Qt::LeftButton, modifiers, row(index).rect().center());
    }

    // A note counts as open once the desktop has a window for it, whatever the list shows.
    bool isOpen(int index) { return desktop->window(members.at(index)) != nullptr; }

    void waitLessThanADoubleClick()
    {
        // Dividing milliseconds by 2000 gives half the interval in seconds: 400 ms becomes 0.2 s,
        // well inside the limit for a pair.
        scheduler.advanceSeconds(QGuiApplication::styleHints()->mouseDoubleClickInterval() /
                                 2000.0);
    }
};

TEST_F(StackMemberListTest, TheColumnShowsTheStackItsButtonsAndTheSelectedMembersPreview)
{
    launchTrip();
    EXPECT_EQ(detail().title()->toolTip(), u"Trip");
    EXPECT_EQ(detail().count()->text(), u"4");
    EXPECT_TRUE(detail().openButton()->isEnabled());
    EXPECT_TRUE(detail().addNotesButton()->isVisible());
    EXPECT_EQ(detail().openButton()->width(), detail().addNotesButton()->width());
    EXPECT_FALSE(detail().preview()->isVisible());

    state().selectMember(members[1]);
    EXPECT_TRUE(detail().preview()->isVisible());
    ASSERT_EQ(detail().previewThumbnail()->notes().size(), 1);
    EXPECT_EQ(detail().previewThumbnail()->notes().first().id, members[1]);
    EXPECT_EQ(detail().previewThumbnail()->height(), 180);

    // A member whose note the store lost has no preview, and a row saying so.
    const QUuid lost = QUuid::createUuid();
    Entry withLost = trip;
    // The stack still lists the id although no such note is in the store. The row must therefore
    // exist and be selectable, and only the preview stays away.
    withLost.orderedNoteIDs.append(lost);
    savedStacks().setEntries({withLost});
    state().selectMember(lost);
    EXPECT_FALSE(detail().preview()->isVisible());
    EXPECT_EQ(list().row(lost)->facts().title, u"Unavailable note");

    // Another stack selected: the member selection goes with the old one.
    Entry other = namedEntry({members[0]}, QString(70, u'W'));
    savedStacks().setEntries({withLost, other});
    state().selectStack(other.id);
    EXPECT_EQ(state().memberSelection(), std::nullopt);
    EXPECT_EQ(detail().title()->toolTip(), QString(70, u'W'));
    // The tooltip keeps all 70 letters while the label's own text is shortened. Measuring that
    // text in the label's font shows that it fits the column.
    EXPECT_LT(detail().title()->fontMetrics().horizontalAdvance(detail().title()->text()),
              detail().width())
        << "a long name stays on one line";
}

TEST_F(StackMemberListTest, ASecondPlainClickSoonOnTheSelectedRowOpensIt)
{
    launchTrip();
    tap(1);
    EXPECT_EQ(state().memberSelection(), members[1]);
    EXPECT_TRUE(state().isMemberListFocused());
    waitLessThanADoubleClick();
    tap(2);
    EXPECT_EQ(state().memberSelection(), members[2]) << "quick clicks on two rows only select";
    scheduler.advanceSeconds(5);
    // Five seconds on, this tap is too late to pair with the one before and becomes a first click.
    // The Shift-click right after it would complete a pair if modifiers were ignored.
    tap(2);
    tap(2, Qt::ShiftModifier);
    EXPECT_FALSE(isOpen(2)) << "a modified click never opens";
    tap(2);
    EXPECT_FALSE(isOpen(2)) << "a plain click after a modified one is a first click";
    waitLessThanADoubleClick();
    // The tap half an interval earlier was plain, on the same row and recorded as a first click,
    // so this one completes the pair.
    tap(2);
    EXPECT_TRUE(processEventsUntil([&] { return isOpen(2); }));
    // Opening uses up the record, so a third quick click would start over instead of opening
    // again.
    EXPECT_EQ(state().lastMemberTap(), std::nullopt);
}

TEST_F(StackMemberListTest, ArrowsStepThroughTheMembersAndReturnOpensTheSelectedOne)
{
    launchTrip();
    list().setFocus();
    QTest::keyClick(&list(), Qt::Key_Up);
    EXPECT_EQ(state().memberSelection(), members[0]) << "nothing selected: the front member";
    // Four presses from member 0 go 1, 2, 3 and then stay at 3: the selection does not wrap round
    // to the front.
    QTest::keyClick(&list(), Qt::Key_Down);
    QTest::keyClick(&list(), Qt::Key_Down);
    QTest::keyClick(&list(), Qt::Key_Down);
    QTest::keyClick(&list(), Qt::Key_Down);
    EXPECT_EQ(state().memberSelection(), members[3]) << "the last member stays";
    QTest::keyClick(&list(), Qt::Key_Left);
    EXPECT_EQ(state().memberSelection(), members[3]);

    // A click after an arrow only records itself.
    tap(3);
    // The arrows had already selected this row, but they leave no tap on record, so one click is
    // not the second of a pair.
    EXPECT_FALSE(isOpen(3));
    // Sent straight to the list, without the shortcut matching that QTest::keyClick() does first.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&list(), &enter);
    EXPECT_TRUE(processEventsUntil([&] { return isOpen(3); }));

    // Selecting the stack again does not bring back its member selection, so there is nothing to
    // open and the call returns false.
    state().clearStackSelection();
    state().selectStack(trip.id);
    EXPECT_FALSE(state().openSelectedMember()) << "nothing selected: Return goes on to the pane";
}

TEST_F(StackMemberListTest, HoverFollowsThePointerAndMembersThatLeaveLoseTheirState)
{
    launchTrip();
    // The guard is the process's: a wheel of an earlier test may still be settling.
    ASSERT_TRUE(processEventsUntil([] { return !LibraryScrollGuard::shared().isScrolling(); }));
    state().memberHoverChanged(members[2], true);
    EXPECT_TRUE(row(2).showsHover());
    state().memberScrollingChanged(true);
    EXPECT_EQ(state().hoveredMember(), std::nullopt) << "a scroll clears the hover";
    state().memberHoverChanged(members[1], true);
    state().memberListHoverEnded();
    EXPECT_EQ(state().hoveredMember(), std::nullopt);

    // Member 3 gets both the hover and the selection, and it is the one removeLast() drops below,
    // so both must be cleared with it.
    state().memberHoverChanged(members[3], true);
    state().selectMember(members[3]);
    Entry shorter = trip;
    shorter.orderedNoteIDs.removeLast();
    savedStacks().setEntries({shorter});
    EXPECT_EQ(state().memberSelection(), std::nullopt);
    EXPECT_EQ(state().hoveredMember(), std::nullopt);
    EXPECT_EQ(list().rows().size(), 3);
}

TEST_F(StackMemberListTest, RowsNameTheirStateAndActionsToAssistiveTechnology)
{
    QList<NoteRecord> records{closedNote(QStringLiteral("Plain")),
                              closedNote(QStringLiteral("Guarded"))};
    // One note carries both marks and the other none, so the spoken value is checked joined as
    // well as empty.
    records[1].isLocked = true;
    records[1].reminders.append(NoteReminder{});
    launch(records);
    members = {records[0].id, records[1].id};
    trip = namedEntry(members, QStringLiteral("Trip"));
    savedStacks().setEntries({trip});
    showPane();
    state().selectStack(trip.id);

    // Qt's accessibility cache owns these interfaces, so the test does not delete them.
    QAccessibleInterface *plain = QAccessible::queryAccessibleInterface(&row(0));
    QAccessibleInterface *guarded = QAccessible::queryAccessibleInterface(&row(1));
    ASSERT_TRUE(plain && guarded);
    EXPECT_EQ(plain->text(QAccessible::Name), u"Plain");
    EXPECT_EQ(plain->text(QAccessible::Value), QString());
    EXPECT_EQ(guarded->text(QAccessible::Value), u"Locked, Reminders");
    EXPECT_TRUE(row(1).facts().isLocked);
    EXPECT_EQ(plain->actionInterface()->actionNames(),
              (QStringList{QStringLiteral("Select"), QStringLiteral("Open Note"),
                           QStringLiteral("Move to Front"), QStringLiteral("Move to Back"),
                           QStringLiteral("Remove from Stack")}));
    plain->actionInterface()->doAction(QStringLiteral("Select"));
    EXPECT_EQ(state().memberSelection(), members[0]);
    EXPECT_TRUE(plain->state().selected);
    // With two members, moving the front one to the back swaps them, and the catalogue has to show
    // the new order at once.
    plain->actionInterface()->doAction(QStringLiteral("Move to Back"));
    EXPECT_EQ(membersOf(trip.id), (QList<QUuid>{members[1], members[0]}));
}

TEST_F(StackMemberListTest, TheSelectedMemberIsScrolledIntoView)
{
    QList<NoteRecord> records;
    for (int i = 0; i < 20; ++i)
        records.append(closedNote(QStringLiteral("Note %1").arg(i)));
    launch(records);
    for (const NoteRecord &record : records)
        members.append(record.id);
    trip = namedEntry(members, QStringLiteral("Long"));
    savedStacks().setEntries({trip});
    // The low height makes the twenty rows overflow the column; without that there would be
    // nothing to scroll.
    showPane(900, 500);
    state().selectStack(trip.id);
    QScrollArea &area = *detail().memberScrollArea();
    // The scroll range is known only after the layout has run, so selecting a member earlier would
    // leave nothing to test.
    ASSERT_TRUE(processEventsUntil([&] { return area.verticalScrollBar()->maximum() > 0; }));
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);

    state().selectMember(members.last());
    const auto shown = [&](int index) {
        // Maps the row's top left corner into the viewport. The whole row has to lie inside, so a
        // partly visible one does not count.
        const QRect inViewport(row(index).mapTo(area.viewport(), QPoint()), row(index).size());
        return area.viewport()->rect().contains(inViewport);
    };
    EXPECT_TRUE(shown(19));
    EXPECT_EQ(area.verticalScrollBar()->value(), area.verticalScrollBar()->maximum())
        << "the least scroll that shows the row";
    list().setFocus();
    // Moves from row 19 to row 18, which is already in view. Centring each selected row would move
    // the bar here.
    QTest::keyClick(&list(), Qt::Key_Up);
    EXPECT_EQ(area.verticalScrollBar()->value(), area.verticalScrollBar()->maximum())
        << "a row already shown scrolls nothing";
}
