/*
 * Covers the LibraryView's own state: section, titles and counts, search, sorting, select mode,
 * selection and window visibility. A test changes one of these through the view and reads the
 * result from state(), from the lists the view derives from the store, or from the number of
 * changed signals. The signal count matters as much as the value, because repeating a setting must
 * stay silent. The view shares its selection with the fixture, so tests both set it directly and
 * see what the view does to it.
 */
#include "LibraryViewFixture.h"
#include "library/window/LibraryTitlebarInfo.h"
#include "model/preferences/AppPreferences.h"

namespace {

class LibraryViewTest : public LibraryViewFixture
{};

TEST_F(LibraryViewTest, ChoosingASectionPreparesItsTitleAndCountsWhatItLists)
{
    addNote(QStringLiteral("One"));
    addNote(QStringLiteral("Two"), true);
    // Created after the notes are added, so it counts only what choosing the section reports.
    QSignalSpy changed(view.get(), &LibraryView::changed);

    view->selectSection(LibrarySection(LibrarySection::Kind::favorites));
    EXPECT_EQ(view->state().section.kind(), LibrarySection::Kind::favorites);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(view->chromeBridge().preparedSection(),
              LibrarySection(LibrarySection::Kind::favorites));
    const std::optional<LibraryTitlebarInfo> shown = view->chromeBridge().currentTitlebarInfo();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->section, QStringLiteral("Favorites"));
    // One of the two notes is pinned, so Favorites counts 1 while All, asked for further down,
    // counts 2.
    EXPECT_EQ(shown->count, QStringLiteral("(1)"));

    // The same section again changes nothing.
    view->selectSection(LibrarySection(LibrarySection::Kind::favorites));
    EXPECT_EQ(changed.count(), 1);

    EXPECT_EQ(view->titlebarInfo(LibrarySection(LibrarySection::Kind::all)).count,
              QStringLiteral("(2)"));
    // The archive, with nothing in it, has no count at all, unlike the empty folder below, which
    // shows (0).
    EXPECT_EQ(view->titlebarInfo(LibrarySection(LibrarySection::Kind::archived)).count,
              std::nullopt);
    const NoteFolder folder = addFolder(QStringLiteral("Work"));
    const LibraryTitlebarInfo folderInfo = view->titlebarInfo(LibrarySection::folder(folder.id));
    EXPECT_EQ(folderInfo.section, QStringLiteral("Work"));
    EXPECT_EQ(folderInfo.count, QStringLiteral("(0)"));
}

TEST_F(LibraryViewTest, ItemsAreTheSectionsNotesSearchedAndSortedWithTheStoredManualOrder)
{
    // Added out of title order, so that the sorted result cannot come from the order of insertion.
    const QUuid b = addNote(QStringLiteral("Bravo"));
    const QUuid a = addNote(QStringLiteral("Alpha"));
    const QUuid c = addNote(QStringLiteral("Charlie"));
    sortByTitle();
    EXPECT_EQ(listedIDs(), (QList<QUuid>{a, b, c}));

    // The spaces around the query are dropped, and case and accents are ignored, so this finds
    // Charlie.
    view->setSearch(QStringLiteral("  CHÁRLIE "));
    EXPECT_EQ(listedIDs(), (QList<QUuid>{c}));
    view->setSearch(QString());

    AppPreferences preferences = store->preferences();
    // The order of the All section is stored under this key. The IDs are neither in title order
    // nor in the order of adding, so the list can only have taken them from here.
    preferences.folderNoteOrders.insert(QStringLiteral("__all__"), {c, a, b});
    store->setPreferences(preferences);
    view->setSortKeyRaw(QStringLiteral("manual"));
    EXPECT_EQ(listedIDs(), (QList<QUuid>{c, a, b}));
}

TEST_F(LibraryViewTest, RecentlyDeletedListsTheEntriesEveryWordOfTheSearchFindsInTitleOrPreview)
{
    NoteRecord trip;
    trip.id = Identifier::make();
    trip.title = QStringLiteral("Trip to Café");
    trip.text = QStringLiteral("Trip to Café\nbring maps");
    NoteRecord plan;
    plan.id = Identifier::make();
    plan.title = QStringLiteral("Plan");
    plan.text = QStringLiteral("Plan\nmeeting agenda");
    ASSERT_TRUE(deleted->moveIn(trip, Date(nowSeconds - 50)));
    ASSERT_TRUE(deleted->moveIn(plan, Date(nowSeconds - 10)));
    view->selectSection(LibrarySection(LibrarySection::Kind::recentlyDeleted));

    // Sets the search and returns the IDs of the entries it leaves, in the order the view lists
    // them.
    const auto shown = [this](const QString &search) {
        view->setSearch(search);
        QList<QUuid> ids;
        for (const DeletedNoteEntry &entry : view->visibleDeletedEntries())
            ids.append(entry.id);
        return ids;
    };
    EXPECT_EQ(shown(QString()), (QList<QUuid>{plan.id, trip.id})); // newest deletion first
    EXPECT_EQ(shown(QStringLiteral("  cafe  ")), (QList<QUuid>{trip.id}));
    // The words may be found in different places: plan is in the title, agenda only in the text.
    EXPECT_EQ(shown(QStringLiteral("plan AGENDA")), (QList<QUuid>{plan.id}));
    // Each word occurs in one of the entries, but no entry has both, so nothing is found.
    EXPECT_EQ(shown(QStringLiteral("plan maps")), QList<QUuid>());
    sortByTitle();
    // A search of blanks alone is no search, so both entries are listed.
    EXPECT_EQ(shown(QStringLiteral(" ")), (QList<QUuid>{plan.id, trip.id}));

    // These services are built without the store of deleted notes. A view on this section must
    // then list nothing rather than depend on that store.
    RecordingLibraryServices withoutDeleted(*store, scheduler);
    LibraryView bare(withoutDeleted, selection, recents,
                     LibrarySection(LibrarySection::Kind::recentlyDeleted), true);
    EXPECT_TRUE(bare.visibleDeletedEntries().isEmpty());
}

TEST_F(LibraryViewTest, StateChangesReportOnceAndRepeatsReportNothing)
{
    // Built with its content not yet mounted, so that the first setContentMounted(true) below is a
    // real change.
    makeView(LibrarySection(LibrarySection::Kind::all), false);
    QSignalSpy changed(view.get(), &LibraryView::changed);
    view->updateToolbarLayout(1400);
    EXPECT_EQ(view->state().toolbarLayout, LibraryToolbarLayout::forWidth(1400));
    view->updateToolbarLayout(1500); // still regular
    view->setSearch(QStringLiteral("x"));
    view->setSearch(QStringLiteral("x"));
    view->setContentMounted(true);
    view->setContentMounted(true);
    view->setViewMode(LibraryViewMode::cards); // the default already
    // The three are the first toolbar width, the first search and the first mounting. The wider
    // width gives the same layout, and the other calls repeat what is already set.
    EXPECT_EQ(changed.count(), 3);

    // Each request for the search focus counts, the same one twice too.
    view->requestSearchFocus();
    view->requestSearchFocus();
    EXPECT_EQ(view->state().searchFocusRequest, 2);
    // The three from before and one for each of the two focus requests.
    EXPECT_EQ(changed.count(), 5);
}

TEST_F(LibraryViewTest, SortKeyAndSelectModeChangeWhatGoesWithThem)
{
    view->setSortKeyRaw(QStringLiteral("size"));
    EXPECT_EQ(view->state().tableSort, LibraryViewState::tableSortFor(LibrarySortKey::size));
    // An unknown key is accepted, and the table sorts as it does for recent.
    view->setSortKeyRaw(QStringLiteral("nonsense"));
    EXPECT_EQ(view->state().tableSort, LibraryViewState::tableSortFor(LibrarySortKey::recent));

    const QUuid a = addNote(QStringLiteral("A"));
    view->setSelectMode(true);
    select({a});
    // Turning select mode on when it is on already must not clear the selection; only leaving the
    // mode does.
    view->setSelectMode(true);
    EXPECT_TRUE(selection.contains(a));
    view->setSelectMode(false);
    EXPECT_TRUE(selection.selection().isEmpty());
    EXPECT_FALSE(view->state().selectMode);
}

TEST_F(LibraryViewTest, DeselectingDropsTheAnchorOnlyWhenItGoesAndDeselectAllTellsTheStacks)
{
    const QUuid a = addNote(QStringLiteral("A"));
    const QUuid b = addNote(QStringLiteral("B"));
    // A selection state is the set of selected notes followed by the anchor.
    selection.setState({{a, b}, a});
    view->removeFromSelection({b});
    EXPECT_EQ(selection.state(), (LibrarySelectionState{{a}, a}));
    // The anchor itself goes now, so the state returns to its default, with nothing selected and
    // no anchor.
    view->removeFromSelection({a});
    EXPECT_EQ(selection.state(), LibrarySelectionState());

    selection.setState({{a, b}, b});
    QSignalSpy changed(view.get(), &LibraryView::changed);
    view->deselectAll();
    view->deselectAll();
    EXPECT_EQ(selection.state(), LibrarySelectionState());
    // The second call finds nothing selected but still raises the number and reports a change, so
    // the generation counts requests and not changes of the selection.
    EXPECT_EQ(view->state().stacksDeselectionGeneration, 2);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(LibraryViewTest, ShowingTheWindowLeavesAFolderThatIsGone)
{
    const NoteFolder folder = addFolder(QStringLiteral("Gone"));
    view->selectSection(LibrarySection::folder(folder.id));
    view->windowVisibilityChanged(true);
    EXPECT_EQ(view->state().section, LibrarySection::folder(folder.id));

    // The folder is deleted while the window is hidden, so that the next showing is what notices
    // it. The view then falls back to All, whereas the first showing, with the folder still there,
    // kept the section.
    view->windowVisibilityChanged(false);
    store->deleteFolder(folder.id);
    view->windowVisibilityChanged(true);
    EXPECT_TRUE(view->state().isWindowVisible);
    EXPECT_EQ(view->state().section, LibrarySection(LibrarySection::Kind::all));
}

} // namespace
