/*
 * Checks the library sidebar: the order and counts of its category rows, the frames it reports for
 * card drags, the freezing of counts during a desktop drag, and clicks near folder rows. Most
 * tests build a view over the fixture's host, change a row, the store or the drag state, and call
 * settle() so that postponed work runs before they read the result. The inset and gap-click rules
 * are also tested directly, without a view.
 */
#include "SidebarTestHost.h"
#include "library/sidebar/LibrarySidebarView.h"
#include "library/sidebar/SidebarCategories.h"
#include "library/sidebar/SidebarCategoryRow.h"
#include "library/sidebar/SidebarGapClick.h"
#include "library/sidebar/folders/SidebarFolderSection.h"
#include "model/library/LibraryDragPayload.h"

#include <QtCore/QMimeData>
#include <QtGui/QAccessible>
#include <QtGui/QAccessibleActionInterface>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

namespace {

// The real sidebar over the test host's store, window manager, data model and card drag; the
// host's fields stand for the library window's bindings.
class LibrarySidebarViewTest : public ::testing::Test
{
protected:
    // Fixes the wall time at the same value a later test uses as its deletion date, so results do
    // not depend on the day of the run.
    void SetUp() override
    {
        host.manualScheduler().manualClock().setWallTime(Date(SidebarTestHost::nowSeconds));
    }

    // The bindings read and write the host's fields, so a selection made in the view shows up in
    // host.shownSection. They capture the fixture, so the view must not outlive it. The frame
    // tests count on the size of 280 by 700. Null defaults make the view keep the category order
    // itself.
    std::unique_ptr<LibrarySidebarView> makeView(UserDefaults *defaults = nullptr)
    {
        auto view = std::make_unique<LibrarySidebarView>(
            host.services(), host.data(), host.cardDrag(), defaults,
            SidebarBinding<LibrarySection>{[this] { return host.shownSection; },
                                           [this](const LibrarySection &s) {
                                               host.shownSection = s;
                                           }},
            SidebarBinding<std::optional<NoteFolder>>{[this] { return host.folderToDelete; },
                                                      [this](const std::optional<NoteFolder> &f) {
                                                          host.folderToDelete = f;
                                                      }});
        view->resize(280, 700);
        return view;
    }

    QStringList rowIDs(const LibrarySidebarView &view)
    {
        QStringList ids;
        for (const SidebarCategoryRow *row : view.categoryRows())
            ids << row->categoryID();
        return ids;
    }

    // Runs the work the view has handed to the scheduler. Call it after a change and before
    // reading the row order, counts or reported frames.
    void settle() { host.manualScheduler().runDue(); }

    SidebarTestHost host;
    MemoryUserDefaults defaults;
};

} // namespace

// A stored order may be incomplete. The listed "recent" goes first, the unlisted categories follow
// in their standard order, and "deleted" stays last although it was stored first. A move then
// writes the full list back, not just the two entries it began with.
TEST_F(LibrarySidebarViewTest, RowsStandInTheStoredOrderAndMovesAreStored)
{
    defaults.setValue<QString>(SidebarCategories::orderDefaultsKey,
                               QStringLiteral("deleted,recent"));
    auto view = makeView(&defaults);
    EXPECT_EQ(rowIDs(*view), QStringList({"recent", "all", "favorites", "stacks", "reminders",
                                          "locked", "deleted"}));
    view->categoryRow(QStringLiteral("recent"))->moveBy(+1);
    settle();
    EXPECT_EQ(defaults.value<QString>(SidebarCategories::orderDefaultsKey),
              QStringLiteral("all,recent,favorites,stacks,reminders,locked,deleted"));
    EXPECT_EQ(rowIDs(*view).first(), u"all");
    // The first row cannot go up: the stored value stays as it is.
    view->categoryRow(QStringLiteral("all"))->moveBy(-1);
    settle();
    EXPECT_EQ(defaults.value<QString>(SidebarCategories::orderDefaultsKey),
              QStringLiteral("all,recent,favorites,stacks,reminders,locked,deleted"));

    // Without defaults the view keeps the order itself.
    auto own = makeView();
    own->categoryRow(QStringLiteral("all"))->moveBy(+1);
    settle();
    EXPECT_EQ(own->storedCategoryOrder(), u"favorites,all,stacks,reminders,locked,recent,deleted");
}

// Recently Deleted keeps its place at the end, so it offers neither move. The first row still
// offers Move Up, though that move changes nothing there.
TEST_F(LibrarySidebarViewTest, RowsOfferMoveActionsExceptRecentlyDeleted)
{
    auto view = makeView();
    view->show();
    for (const SidebarCategoryRow *row : view->categoryRows()) {
        QAccessibleInterface *accessible =
            QAccessible::queryAccessibleInterface(const_cast<SidebarCategoryRow *>(row));
        ASSERT_NE(accessible, nullptr);
        const QStringList names = accessible->actionInterface()->actionNames();
        const bool movable = row->categoryID() != u"deleted";
        const std::string id = row->categoryID().toStdString();
        EXPECT_EQ(names.contains(QStringLiteral("Move Up")), movable) << id;
        EXPECT_EQ(names.contains(QStringLiteral("Move Down")), movable) << id;
    }
    QAccessible::queryAccessibleInterface(view->categoryRow(QStringLiteral("all")))
        ->actionInterface()
        ->doAction(QStringLiteral("Move Down"));
    settle();
    EXPECT_EQ(rowIDs(*view).mid(0, 2), QStringList({"favorites", "all"}));
}

TEST_F(LibrarySidebarViewTest, ClickSelectsAndCountsShowTheNotes)
{
    host.addNote(QStringLiteral("A"), true);
    host.addNote(QStringLiteral("B"));
    host.recording().savedStackCount = 3;
    // The stack count is set before the view is made, so no change signal is needed for the row to
    // show it.
    auto view = makeView();
    view->show();
    settle();
    EXPECT_EQ(view->categoryRow(QStringLiteral("all"))->count(), 2);
    EXPECT_EQ(view->categoryRow(QStringLiteral("favorites"))->count(), 1);
    EXPECT_EQ(view->categoryRow(QStringLiteral("stacks"))->count(), 3);
    EXPECT_EQ(view->categoryRow(QStringLiteral("locked"))->count(), 0);

    SidebarCategoryRow *favorites = view->categoryRow(QStringLiteral("favorites"));
    QTest::mouseClick(favorites, Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_EQ(host.shownSection, LibrarySection(LibrarySection::Kind::favorites));
}

TEST_F(LibrarySidebarViewTest, LeavingTheListClearsTheHover)
{
    auto view = makeView();
    view->sidebarState().hoveredSection = LibrarySection(LibrarySection::Kind::all);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&view->listScrollArea(), &leave);
    EXPECT_FALSE(view->sidebarState().hoveredSection.has_value());
}

TEST_F(LibrarySidebarViewTest, FramesGoToTheCardDragUnlessCountsAreFrozen)
{
    // An inset of 100 moves the list's top to 100 - 56 = 44, the band that the expected row frames
    // start from.
    host.cardDrag().setTopChromeInset(100);
    auto view = makeView();
    view->show();
    settle();
    const Rect sidebar = host.cardDrag().sidebarFrame();
    EXPECT_EQ(sidebar, Rect(0, 0, 280, 700));
    // The host has no folders here, so the one frame is that of the stacks row, which is reported
    // along with folders.
    ASSERT_EQ(host.cardDrag().folderFrames().size(), 1);
    const LibraryFolderFrame stacks = host.cardDrag().folderFrames().first();
    EXPECT_EQ(stacks.section, LibrarySection(LibrarySection::Kind::stacks));
    // Third row below the 44-point band.
    EXPECT_EQ(stacks.frame,
              Rect(0, 44 + 2 * SidebarCategoryRow::rowHeight, 280, SidebarCategoryRow::rowHeight));
    EXPECT_EQ(view->sidebarState().categoryFrames.value(QStringLiteral("all")),
              Rect(0, 44, 280, SidebarCategoryRow::rowHeight));

    // While the counts are frozen, the card drag is left with an empty sidebar frame and no folder
    // frames. They must come back unchanged afterwards.
    host.recording().setDesktopDragActive(true);
    settle();
    EXPECT_EQ(host.cardDrag().sidebarFrame(), Rect());
    EXPECT_TRUE(host.cardDrag().folderFrames().isEmpty());
    EXPECT_EQ(view->sidebarState().folderListFrame, Rect());
    // Category rows still report.
    EXPECT_FALSE(view->sidebarState().categoryFrames.isEmpty());

    host.recording().setDesktopDragActive(false);
    settle();
    EXPECT_EQ(host.cardDrag().sidebarFrame(), sidebar);
    EXPECT_EQ(host.cardDrag().folderFrames().size(), 1);
}

// The snapshot is taken as soon as the drag starts, before settle(). Pinning A and adding B would
// make it 1 favourite and 2 notes, yet the rows keep 0 and 1 until the drag ends. The snapshot is
// copied by value, so the later comparison does not follow the view's own state.
TEST_F(LibrarySidebarViewTest, FrozenSnapshotIgnoresANewFavouriteUntilTheDragEnds)
{
    const QUuid note = host.addNote(QStringLiteral("A"));
    auto view = makeView();
    host.recording().setDesktopDragActive(true);
    const SidebarCounts first = *view->sidebarState().frozenSidebarCounts;
    host.store().updateNote(note, [](NoteRecord &record) { record.isPinned = true; });
    host.addNote(QStringLiteral("B"));
    // A second "true" keeps the first snapshot.
    view->handleDesktopDragActiveChange(true);
    settle();
    EXPECT_EQ(*view->sidebarState().frozenSidebarCounts, first);
    EXPECT_EQ(view->categoryRow(QStringLiteral("favorites"))->count(), 0);
    EXPECT_EQ(view->categoryRow(QStringLiteral("all"))->count(), 1);
    host.recording().setDesktopDragActive(false);
    settle();
    EXPECT_EQ(view->categoryRow(QStringLiteral("favorites"))->count(), 1);
    EXPECT_EQ(view->categoryRow(QStringLiteral("all"))->count(), 2);

    // A sidebar made during a desktop drag starts frozen.
    host.recording().setDesktopDragActive(true);
    auto late = makeView();
    EXPECT_TRUE(late->sidebarState().frozenSidebarCounts.has_value());
}

TEST_F(LibrarySidebarViewTest, StacksRowTakesNotesDroppedFromAnotherProgram)
{
    const QUuid a = host.addNote(QStringLiteral("A"));
    const QUuid b = host.addNote(QStringLiteral("B"));
    auto view = makeView();
    SidebarCategoryRow *stacks = view->categoryRow(QStringLiteral("stacks"));
    EXPECT_TRUE(stacks->acceptDrops());
    EXPECT_FALSE(view->categoryRow(QStringLiteral("favorites"))->acceptDrops());
    QMimeData mime;
    mime.setText(makeLibraryDragPayload({a, b}));
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(stacks, &enter);
    EXPECT_TRUE(enter.isAccepted());
    // The events are sent straight to the row, without the drag machinery that would normally hold
    // back a drop after a refused enter, so the test checks both for acceptance. Two dropped notes
    // make one createStack call.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(stacks, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(host.recording().calls.size(), 1);
    EXPECT_TRUE(host.recording().calls.value(0).startsWith(u"createStack"));
}

// The inset is the chrome height less 56, but at least 2: 57 would give 1 and becomes 2, 60 gives
// 4, 100 gives 44.
TEST(LibrarySidebarViewRules, ListTopInsetFollowsTheTopChrome)
{
    for (const auto &[chrome, inset] :
         {std::pair(0.0, 2.0), std::pair(57.0, 2.0), std::pair(58.0, 2.0), std::pair(60.0, 4.0),
          std::pair(100.0, 44.0)})
        EXPECT_EQ(LibrarySidebarView::listTopInset(chrome), inset) << chrome;
}

// The rows cover 100 to 130 and 154 to 184. A click counts up to 12 points from a row, so the
// reach runs from 88 to 196. Halfway between the rows, at 142, both are 12 away and the upper one
// wins.
TEST(SidebarGapClick, ClickBetweenFolderRowsChoosesTheNearest)
{
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    const QUuid far = QUuid::createUuid();
    // Given out of order: the rule sorts by top edge. A category row never takes part.
    const QList<LibraryFolderFrame> rows{
        {LibrarySection::folder(second), Rect(0, 154, 280, 30)},
        {LibrarySection::folder(first), Rect(0, 100, 280, 30)},
        {LibrarySection(LibrarySection::Kind::stacks), Rect(0, 40, 280, 30)},
    };
    const struct
    {
        double y;
        std::optional<QUuid> chosen;
    } cases[] = {
        {142, first},                              // halfway in the 24-point gap: the upper row
        {142.5, second},                           // nearer the lower row
        {88, first},                               // 12 above the first row
        {87.5, std::nullopt}, {130, first},        // the shared edge of row and gap
        {196, second},                             // 12 below the last row
        {197, std::nullopt},  {115, std::nullopt}, // inside a row: the row's own click handles it
        {55, std::nullopt},                        // category rows are no part of it
    };
    for (const auto &c : cases)
        EXPECT_EQ(SidebarGapClick::folderForClick(rows, c.y), c.chosen) << c.y;

    // Rows more than 24 points apart, or overlapping, leave their gap to nobody.
    const QList<LibraryFolderFrame> apart{
        {LibrarySection::folder(first), Rect(0, 100, 280, 30)},
        {LibrarySection::folder(far), Rect(0, 155, 280, 30)},
    };
    // 140 is only 10 below the first row, near enough under a last row. Here the gap is 155 - 130
    // = 25 points, one too wide, so neither row gets the click.
    EXPECT_EQ(SidebarGapClick::folderForClick(apart, 140), std::nullopt);
    EXPECT_EQ(SidebarGapClick::folderForClick({}, 100), std::nullopt);
}

TEST(SidebarGapClick, TapSelectsOnlyALiveFolderThatIsNotBeingRenamed)
{
    SidebarTestHost host;
    const NoteFolder a = host.addFolder(QStringLiteral("A"));
    const NoteFolder b = host.addFolder(QStringLiteral("B"));
    const QUuid gone = QUuid::createUuid();
    // The frames are set by hand, so no view is needed. The third belongs to an id that no folder
    // in the store has.
    host.cardDrag().setFolderFrames({{LibrarySection::folder(a.id), Rect(0, 100, 280, 30)},
                                     {LibrarySection::folder(b.id), Rect(0, 154, 280, 30)},
                                     {LibrarySection::folder(gone), Rect(0, 300, 280, 30)}});
    host.sidebarState().renamingFolder = a;
    // 135 is nearest to A, which is being renamed, so the selection stays on All. 150 is nearest
    // to B, which is selected. 295 is nearest to the unknown folder, so B stays selected.
    SidebarGapClick::handleSidebarTap(host, 135);
    EXPECT_EQ(host.shownSection, LibrarySection(LibrarySection::Kind::all));
    SidebarGapClick::handleSidebarTap(host, 150);
    EXPECT_EQ(host.shownSection, LibrarySection::folder(b.id));
    SidebarGapClick::handleSidebarTap(host, 295);
    EXPECT_EQ(host.shownSection, LibrarySection::folder(b.id));
}

TEST_F(LibrarySidebarViewTest, ScrollingUnderARestingPointerClearsTheHover)
{
    // Twelve folders in a view 320 high make the list longer than the space for it. Without a
    // scroll range, setValue() would change nothing.
    for (int i = 0; i < 12; ++i)
        host.addFolder(QStringLiteral("Folder %1").arg(i));
    auto view = makeView();
    view->resize(280, 320);
    view->show();
    settle();
    QScrollBar *bar = view->listScrollArea().verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // The pointer rests on All Notes, which shows the hover wash.
    SidebarState &state = view->sidebarState();
    state.hoveredSection = LibrarySection(LibrarySection::Kind::all);
    state.lastHoverPointer = Point{40, 60};
    // There is no settle() before the check: the hover must go within the scroll itself.
    bar->setValue(bar->maximum());
    EXPECT_FALSE(state.hoveredSection.has_value());
    // Nothing else picks it up until the pointer moves.
    bar->setValue(0);
    EXPECT_FALSE(state.hoveredSection.has_value());
}

TEST_F(LibrarySidebarViewTest, ClickJustAboveOrBelowTheFolderRowsSelectsTheNearestFolder)
{
    const NoteFolder a = host.addFolder(QStringLiteral("A"));
    const NoteFolder b = host.addFolder(QStringLiteral("B"));
    auto view = makeView();
    view->show();
    settle();
    QWidget *first = view->folderSection().folderRow(a.id);
    QWidget *last = view->folderSection().folderRow(b.id);
    ASSERT_TRUE(first && last);
    // Clicks land on whatever lies there (the header, the space below the rows) and reach the
    // list through it.
    const auto clickAt = [&](QWidget *row, int y) {
        // A test click goes to exactly the widget it is given and is not passed down to a child.
        // The helper therefore looks up the widget at that point, as a pointer would, and converts
        // the position to its coordinates.
        const QPoint inView = row->mapTo(view.get(), QPoint(100, y));
        QWidget *under = view->childAt(inView);
        ASSERT_NE(under, nullptr);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(view.get(), inView));
    };
    // 10 points above the first row or below the last is within the 12-point reach; the 40 points
    // used at the end are not.
    clickAt(first, -10);
    EXPECT_EQ(host.shownSection, LibrarySection::folder(a.id));
    clickAt(last, last->height() + 10);
    EXPECT_EQ(host.shownSection, LibrarySection::folder(b.id));
    // Well below the rows nothing is chosen.
    host.shownSection = LibrarySection(LibrarySection::Kind::all);
    clickAt(last, last->height() + 40);
    EXPECT_EQ(host.shownSection, LibrarySection(LibrarySection::Kind::all));
}

// The freeze does not cover every row. Stacks and Recently Deleted follow their changes during the
// drag, while All still shows 2 although the store is down to one note.
TEST_F(LibrarySidebarViewTest, StacksAndRecentlyDeletedStayLiveWhileCountsAreFrozen)
{
    host.addNote(QStringLiteral("A"));
    const QUuid doomed = host.addNote(QStringLiteral("B"));
    auto view = makeView();
    host.recording().setDesktopDragActive(true);
    settle();
    host.recording().savedStackCount = 2;
    // The count is a plain field, so the view learns of the new value only through this signal.
    host.recording().savedStacksChanged();
    // Copied before deleteNote(), since the store no longer has the record afterwards. The copy
    // goes into the deleted store first, so the note is at no point in neither store.
    const NoteRecord note = *host.store().noteByID(doomed);
    ASSERT_TRUE(host.deletedStore().moveIn(note, Date(SidebarTestHost::nowSeconds)).has_value());
    host.store().deleteNote(doomed, false);
    settle();
    EXPECT_EQ(view->categoryRow(QStringLiteral("stacks"))->count(), 2);
    EXPECT_EQ(view->categoryRow(QStringLiteral("deleted"))->count(), 1);
    EXPECT_EQ(view->categoryRow(QStringLiteral("all"))->count(), 2);
}
