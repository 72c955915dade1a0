/*
 * Drives the library list through real and synthesized Qt events and reads the outcome back from
 * the shared selection, the scroll bar and the lists that the recording callbacks fill. The
 * fixture puts one list in a window bearing the library's object name, and its callbacks note each
 * call without changing the items, so display order stays as given. Tests that use clicks or keys
 * call showWith first, because rows must be visible and the view focused before input reaches
 * them. Note ids are computed from the row number, so a row and its note can both be named by one
 * integer. The last test checks the drag preview's layout alone, without a window.
 */
#include "TestSupport.h"
#include "library/list/LibraryDragPreview.h"
#include "library/list/LibraryListHeader.h"
#include "library/list/LibraryListRow.h"
#include "library/list/LibraryListView.h"
#include "library/list/LibraryPointerEventState.h"
#include "model/library/LibrarySelection.h"
#include "model/library/LibraryWindowIdentity.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QLocale>
#include <QtCore/QMimeData>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QStyleHints>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Pads n with zeros to twelve decimal digits to fill the id's last group: 3 gives
// 10000000-0000-0000-0000-000000000003. Equal numbers give equal ids, so tests compare notes
// without keeping the items.
QUuid listNote(int n)
{
    return QUuid(QStringLiteral("10000000-0000-0000-0000-%1").arg(n, 12, 10, QChar(u'0')));
}

// Item n gets id listNote(n) and comes nth in the list, which is what lets the tests treat a note
// number as a row number. A count of 0 gives an empty list.
QList<LibraryItem> listItems(int count)
{
    QList<LibraryItem> items;
    for (int n = 0; n < count; ++n) {
        LibraryItem item;
        item.id = listNote(n);
        item.title = QStringLiteral("Note %1").arg(n);
        item.accentHex = u"FFD60A"_qs;
        item.properBorderHex = u"C9A400"_qs;
        item.textHex = u"1C1C1E"_qs;
        item.colorName = u"Yellow"_qs;
        items.append(item);
    }
    return items;
}

} // namespace

struct LibraryListViewReorder
{
    QList<QUuid> ids;
    // Empty when the notes go to the end, since no note then follows them.
    std::optional<QUuid> before;
};

class LibraryListViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // With motion reduced a scroll lands at once, so a test can read the scroll bar right
        // after a key press.
        AccessibilitySettings::setReduceMotion(true);
        // What the library window does as it opens.
        LibraryPointerEventState::shared().installMonitor();
        // The pointer state records presses only in a window with this object name; under another
        // name the modifiers of a click would go unrecorded.
        host.setObjectName(QString::fromLatin1(LibraryWindowIdentity::objectName));
        host.resize(900, 400);
        auto *layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        view = new LibraryListView(selection, actions(), &host);
        layout->addWidget(view);
    }
    // The setting is static and outlives the fixture, so it is put back for whichever test runs
    // next.
    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    // The callbacks capture the fixture, so the result must not outlive it. A test can also take a
    // copy and clear one callback to see how the list behaves without it.
    LibraryListView::Actions actions()
    {
        LibraryListView::Actions result;
        result.openItems = [this](const QList<QUuid> &ids) {
            opened.append(ids);
        };
        result.fillActionsMenu = [this](QMenu &menu, const QList<QUuid> &ids) {
            menuIDs.append(ids);
            menu.addAction(u"Delete"_qs);
        };
        result.onExitSelectMode = [this] {
            ++exits;
        };
        result.reorder = [this](const QList<QUuid> &ids, const std::optional<QUuid> &before) {
            reorders.append({ids, before});
        };
        return result;
    }

    // The assertions here return from this helper only: a failure marks the test as failed, but
    // the calling test still runs on.
    void showWith(int count)
    {
        view->setItems(listItems(count));
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        view->setFocus();
        // Key events sent by the tests rely on focus, which arrives through the event loop and
        // therefore has to be waited for.
        ASSERT_TRUE(processEventsUntil([&] { return view->hasFocus(); }));
    }

    // Searches afresh on each call because the view makes and drops rows as it scrolls, so a
    // pointer kept across a scroll may dangle. Gives null when no shown row holds the note. Qt
    // also counts a row as visible when it is merely scrolled out of the viewport.
    LibraryListRow *row(int n) const
    {
        for (LibraryListRow *candidate : view->findChildren<LibraryListRow *>())
            if (candidate->inputs().item.id == listNote(n) && candidate->isVisible())
                return candidate;
        return nullptr;
    }

    void click(int n, Qt::KeyboardModifiers modifiers = {})
    {
        LibraryListRow *target = row(n);
        ASSERT_TRUE(target) << "row " << n;
        QTest::mouseClick(target, Qt::LeftButton, modifiers, QPoint(60, 26));
    }

    QScrollBar &scrollBar() const { return *view->findChild<QScrollArea *>()->verticalScrollBar(); }
    int viewportHeight() const { return view->findChild<QScrollArea *>()->viewport()->height(); }

    // Writes the state directly, without clicks or keys. The anchor is passed separately because a
    // set has no order from which to derive it; nullopt leaves it unset.
    void select(std::initializer_list<int> rows, std::optional<int> anchor)
    {
        LibrarySelectionState state;
        for (const int n : rows)
            state.selection.insert(listNote(n));
        if (anchor)
            state.anchor = listNote(*anchor);
        selection.setState(state);
    }

    // Drags the text over the row and drops it there; whether the drop was taken.
    bool dropText(int n, const QString &text)
    {
        LibraryListRow *target = row(n);
        // A gtest ASSERT cannot be used in a function that returns a value, hence the expectation
        // followed by a plain return.
        EXPECT_TRUE(target);
        if (!target)
            return false;
        QMimeData data;
        data.setText(text);
        const QPoint at(100, 20);
        // Enter, move and drop follow the order of a real drag. They go straight to the row, so
        // Qt's own check of acceptDrops is bypassed and the row's handlers alone decide.
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        // The row is marked for whatever text hovers over it, even text it will refuse; the
        // payload is judged at the drop.
        EXPECT_TRUE(row(n)->inputs().isDropTarget);
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        EXPECT_FALSE(row(n)->inputs().isDropTarget);
        return drop.isAccepted();
    }

    QWidget host;
    LibrarySelection selection;
    LibraryListView *view = nullptr;
    QList<QList<QUuid>> opened;
    QList<QList<QUuid>> menuIDs;
    QList<LibraryListViewReorder> reorders;
    int exits = 0;
};

TEST_F(LibraryListViewTest, ClicksChangeTheSharedSelection)
{
    showWith(6);
    click(1);
    EXPECT_EQ(selection.selection(), QSet<QUuid>{listNote(1)});
    // Shows the way back as well: the change in the shared selection has reached the row's own
    // inputs.
    EXPECT_TRUE(row(1)->inputs().isSelected);

    click(3, Qt::ControlModifier);
    EXPECT_EQ(selection.selection(), (QSet<QUuid>{listNote(1), listNote(3)}));
    // A Ctrl-click adds the note and also moves the anchor to it, from row 1 to row 3.
    EXPECT_EQ(selection.anchor(), listNote(3));
    EXPECT_TRUE(row(3)->inputs().isSelected);
}

TEST_F(LibraryListViewTest, ADoubleClickOnASelectedNoteOpensTheSelectionInDisplayOrder)
{
    showWith(6);
    select({4, 1}, 4);
    // Two clicks pair within the interval; a busy machine must not split them.
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(3000);
    // The first click lands on a note that is already selected and must not reduce the selection
    // to it, or the second would open note 4 alone.
    click(4);
    click(4);
    // Restored before the first ASSERT, which could otherwise leave the test early with the
    // application-wide interval still at 3000.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(interval);
    ASSERT_EQ(opened.size(), 1);
    // Selected as 4, 1 but opened as 1, 4: the ids follow the rows, not the order of selection.
    EXPECT_EQ(opened[0], (QList<QUuid>{listNote(1), listNote(4)}));
    EXPECT_EQ(selection.selection(), (QSet<QUuid>{listNote(1), listNote(4)}));
}

TEST_F(LibraryListViewTest, ArrowsCtrlAAndEscapeWorkTheSelection)
{
    showWith(4);
    // With nothing selected, Down starts at the first row.
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(selection.selection(), QSet<QUuid>{listNote(0)});
    // Shift extends from the anchor, which stays on row 0 while the range grows to row 1.
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selection.selection(), (QSet<QUuid>{listNote(0), listNote(1)}));
    EXPECT_EQ(selection.anchor(), listNote(0));
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(selection.selection(), QSet<QUuid>{listNote(0)})
        << "up from the anchor on the first row stays on it";

    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selection.selection().size(), 4);
    EXPECT_EQ(selection.anchor(), listNote(3));

    // Outside select mode Escape clears the anchor along with the selection.
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_TRUE(selection.selection().isEmpty());
    EXPECT_FALSE(selection.anchor());
}

// In select mode Escape calls onExitSelectMode instead of clearing the selection.
TEST_F(LibraryListViewTest, EscapeInSelectModeLeavesItAndKeepsTheSelection)
{
    showWith(4);
    view->setSelectMode(true);
    select({2}, 2);
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(selection.selection(), QSet<QUuid>{listNote(2)});
}

TEST_F(LibraryListViewTest, AnEmptyListLeavesArrowsAndCtrlAToTheWindow)
{
    showWith(0);
    // Sent by hand rather than with keyClick so that the accepted flag can be read afterwards. A
    // key event starts out accepted, so false means the view turned it down, and Qt then offers
    // such a key to the parent.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(view, &down);
    EXPECT_FALSE(down.isAccepted());
    QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, u"a"_qs);
    QApplication::sendEvent(view, &all);
    EXPECT_FALSE(all.isAccepted());
}

TEST_F(LibraryListViewTest, AKeyboardMoveScrollsOnlyAHiddenRow)
{
    showWith(20);
    const int rowHeight = LibraryListRow::rowHeight;
    // The last step expects row 11 at the top of the viewport; with a shorter scroll range the bar
    // would stop before that position.
    ASSERT_GT(scrollBar().maximum(), 11 * rowHeight);
    // Integer division drops a partly shown row. If, say, rows were 50 high in a viewport of 360,
    // this would be 7: rows 0 to 6 fit whole and row 7 is cut off.
    const int fullyVisible = viewportHeight() / rowHeight; // rows 0 ... fullyVisible - 1

    select({1}, 1);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(scrollBar().value(), 0) << "a visible row does not scroll";

    select({fullyVisible - 1}, fullyVisible - 1);
    QTest::keyClick(view, Qt::Key_Down);
    // Down moves to row fullyVisible, whose bottom edge lies at (fullyVisible + 1) * rowHeight.
    // With the same sample sizes that is 8 * 50 = 400, and 400 - 360 leaves a scroll of 40, just
    // enough to show the row.
    EXPECT_EQ(scrollBar().value(), (fullyVisible + 1) * rowHeight - viewportHeight())
        << "a row below the view ends on its bottom edge";

    scrollBar().setValue(scrollBar().maximum());
    // Setting the state must not scroll by itself. If it did, row 10 would come to the top, row 11
    // would already be in view, and the bar would end at 10 * rowHeight.
    select({10}, 10);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(scrollBar().value(), 11 * rowHeight) << "a row above comes right under the header";
    ASSERT_TRUE(row(11));
    EXPECT_EQ(row(11)->mapTo(view, QPoint(0, 0)).y(), 40);
}

TEST_F(LibraryListViewTest, AnimatedScrollLandsWhereTheRowMeetsTheBottomEdge)
{
    // Overrides the reduced motion from SetUp, so the bar travels over several turns of the event
    // loop and its final value has to be polled.
    AccessibilitySettings::setReduceMotion(false);
    showWith(20);
    const int last = viewportHeight() / LibraryListRow::rowHeight - 1;
    select({last}, last);
    QTest::keyClick(view, Qt::Key_Down);
    // Down selects last + 1, whose bottom edge is at (last + 2) * rowHeight, so this is the same
    // landing point as without animation.
    const int expected = (last + 2) * LibraryListRow::rowHeight - viewportHeight();
    EXPECT_TRUE(processEventsUntil([&] { return scrollBar().value() == expected; }));
}

TEST_F(LibraryListViewTest, AppearingTakesTheKeyboardUnlessATextFieldHasIt)
{
    auto *field = new QLineEdit(&host);
    host.layout()->addWidget(field);
    // showWith is not used because the text field must be in the layout before the window first
    // appears.
    view->setItems(listItems(3));
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    ASSERT_TRUE(processEventsUntil([&] { return view->hasFocus(); }));

    // Hiding and showing the view makes it appear a second time, now while the field holds the
    // focus.
    view->hide();
    field->setFocus();
    ASSERT_TRUE(processEventsUntil([&] { return field->hasFocus(); }));
    view->show();
    // Work posted at the same instant runs in order: once this ran, the list's check has.
    bool checked = false;
    // Waiting for the field's focus would prove nothing, since it already has it; this task marks
    // the point after which the list can no longer take it.
    Scheduler::main().post(view, [&] { checked = true; });
    ASSERT_TRUE(processEventsUntil([&] { return checked; }));
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(LibraryListViewTest, MoveUpAndDownAreOfferedWhereTheyMove)
{
    showWith(4);
    const auto names = [&](int n) {
        QStringList result;
        for (const LibraryRowAction &action : row(n)->inputs().a11yActions)
            result.append(action.name);
        return result;
    };
    EXPECT_EQ(names(0), QStringList{u"Move Down"_qs});
    EXPECT_EQ(names(1), (QStringList{u"Move Up"_qs, u"Move Down"_qs}));
    EXPECT_EQ(names(3), QStringList{u"Move Up"_qs});

    // Row 2's last action is Move Down. It goes past row 3, and no row follows there to be placed
    // before, so the target is empty.
    row(2)->inputs().a11yActions.last().perform();
    ASSERT_EQ(reorders.size(), 1);
    EXPECT_EQ(reorders[0].ids, QList<QUuid>{listNote(2)});
    EXPECT_FALSE(reorders[0].before) << "the next-to-last row moves to the end";
    // The recorder moved nothing, so row 1 still sits below row 0 and Move Up asks for a place
    // before it.
    row(1)->inputs().a11yActions.first().perform();
    EXPECT_EQ(reorders[1].before, listNote(0));
}

TEST_F(LibraryListViewTest, WithoutReorderingRowsOfferNoMovesAndTakeNoDrops)
{
    auto noReorder = actions();
    // A missing callback is what turns reordering off.
    noReorder.reorder = nullptr;
    LibraryListView plain(selection, noReorder, &host);
    host.layout()->addWidget(&plain);
    view->hide();
    plain.setItems(listItems(3));
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    LibraryListRow *middle = nullptr;
    // The row() helper searches the fixture's own view, so this second list needs its own search.
    for (LibraryListRow *candidate : plain.findChildren<LibraryListRow *>())
        if (candidate->inputs().item.id == listNote(1))
            middle = candidate;
    ASSERT_TRUE(middle);
    EXPECT_TRUE(middle->inputs().a11yActions.isEmpty());
    EXPECT_FALSE(middle->acceptDrops());
    // Even a drop that reaches the row is refused and marks no target.
    QMimeData data;
    data.setText(listNote(0).toString(QUuid::WithoutBraces));
    QDragEnterEvent enter(QPoint(100, 20), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(middle, &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_FALSE(middle->inputs().isDropTarget);
    QDropEvent drop(QPoint(100, 20), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(middle, &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_TRUE(reorders.isEmpty());
}

TEST_F(LibraryListViewTest, DropsReorderBeforeTheTargetInDraggedOrder)
{
    showWith(5);
    // Note 3 is listed twice and comes before note 0. The list must keep the first mention only
    // and the dragged order, giving 3, 0 rather than the display order 0, 3.
    const QString payload = u"notes:"_qs + listNote(3).toString(QUuid::WithoutBraces) + u"," +
                            listNote(0).toString(QUuid::WithoutBraces) + u"," +
                            listNote(3).toString(QUuid::WithoutBraces);
    EXPECT_TRUE(dropText(2, payload));
    ASSERT_EQ(reorders.size(), 1);
    EXPECT_EQ(reorders[0].ids, (QList<QUuid>{listNote(3), listNote(0)}));
    EXPECT_EQ(reorders[0].before, listNote(2));

    // The dragged notes include the target itself, so there is no place before it to move them to
    // and the whole drop is refused, note 0 included.
    const QString withTarget = u"notes:"_qs + listNote(0).toString(QUuid::WithoutBraces) + u"," +
                               listNote(2).toString(QUuid::WithoutBraces);
    EXPECT_FALSE(dropText(2, withTarget));
    EXPECT_FALSE(dropText(2, u"not a note"_qs));
    EXPECT_EQ(reorders.size(), 1);
}

TEST_F(LibraryListViewTest, ARightClickOnAnUnselectedRowActsOnItAloneAndKeepsTheSelection)
{
    showWith(5);
    select({0, 1}, 0);
    LibraryListRow *target = row(3);
    ASSERT_TRUE(target);
    // The press comes before the menu event, as on a desktop, to show that it leaves the selection
    // alone too.
    QTest::mouseClick(target, Qt::RightButton, {}, QPoint(60, 26));
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(60, 26),
                                target->mapToGlobal(QPoint(60, 26)));
    // The menu must open without blocking: this test closes it itself, so a modal call inside the
    // handler would never return.
    QApplication::sendEvent(target, &menuEvent);
    ASSERT_TRUE(processEventsUntil([] { return QApplication::activePopupWidget(); }));
    QApplication::activePopupWidget()->close();

    ASSERT_EQ(menuIDs.size(), 1);
    EXPECT_EQ(menuIDs[0], QList<QUuid>{listNote(3)});
    EXPECT_EQ(selection.selection(), (QSet<QUuid>{listNote(0), listNote(1)}));

    // On a selected row the menu takes the whole selection, in display order.
    select({4, 1}, 4);
    QContextMenuEvent onSelected(QContextMenuEvent::Mouse, QPoint(60, 26),
                                 row(4)->mapToGlobal(QPoint(60, 26)));
    QApplication::sendEvent(row(4), &onSelected);
    ASSERT_TRUE(processEventsUntil([] { return QApplication::activePopupWidget(); }));
    QApplication::activePopupWidget()->close();
    EXPECT_EQ(menuIDs.last(), (QList<QUuid>{listNote(1), listNote(4)}));
}

TEST_F(LibraryListViewTest, AHeaderClickReachesTheOwner)
{
    showWith(3);
    QList<LibraryItemSortOrder> written;
    QObject::connect(view, &LibraryListView::sortOrderChanged,
                     [&](const LibraryItemSortOrder &order) { written.append(order); });
    auto *header = view->findChild<LibraryListHeader *>();
    ASSERT_TRUE(header);
    // Activates the column directly, so the test depends on no pixel position in the header; the
    // view then has to pass the new order on through its own signal.
    header->activateColumn(LibrarySortKey::title);
    ASSERT_EQ(written.size(), 1);
    ASSERT_FALSE(written[0].isEmpty());
    EXPECT_EQ(written[0].first().field, LibraryItemComparator::Field::title);
}

TEST_F(LibraryListViewTest, OnlyRowsNearTheVisiblePartExist)
{
    showWith(200);
    const qsizetype made = view->findChildren<LibraryListRow *>().size();
    // Some rows beyond those that fit whole are made as well, but far fewer than one per item.
    EXPECT_GT(made, viewportHeight() / LibraryListRow::rowHeight);
    EXPECT_LT(made, 200);
    scrollBar().setValue(scrollBar().maximum());
    ASSERT_TRUE(processEventsUntil([&] { return row(199) != nullptr; }));
    // Rows released with deleteLater stay children of the view until their deletion event is
    // handled, so it is forced here before looking for row 0.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (LibraryListRow *left : view->findChildren<LibraryListRow *>())
        EXPECT_NE(left->inputs().item.id, listNote(0)) << "the first row went";
    EXPECT_LT(view->findChildren<LibraryListRow *>().size(), 200);
}

TEST(LibraryDragPreviewTest, ABadgeCountsTwoNotesOrMoreAndTheWidthStaysWithin300)
{
    LibraryItem item = listItems(1).first();
    EXPECT_FALSE(LibraryDragPreview::layout(item, 1).badgeText);
    const auto three = LibraryDragPreview::layout(item, 3);
    EXPECT_EQ(three.badgeText, u"3"_qs);
    EXPECT_GT(three.badge.left(), three.title.right());

    // Wide enough to overflow the 300 limit, which forces the title to be cut and end in an
    // ellipsis (U+2026).
    item.title = QString(400, u'W');
    const auto longTitle = LibraryDragPreview::layout(item, 12);
    EXPECT_LE(longTitle.size.width(), 300);
    EXPECT_TRUE(longTitle.titleText.endsWith(QChar(0x2026)));
    // The badge ends at 288 or earlier, which keeps 12 free inside the maximum width; 0.01 allows
    // for floating-point rounding.
    EXPECT_LE(longTitle.badge.right(), 300 - 12 + 0.01);
}
