/*
 * Checks which notes a LibraryView lists and in what order when something holds the list back or
 * overrides the sort: a drag in progress, a changed lock, the held Recently Edited list, or the
 * table's columns. Notes are added with chosen edit times, so the order by date is known
 * beforehand. Each test then changes the store or the view's settings and compares the listed IDs
 * or the card items.
 */
#include "LibraryViewFixture.h"
#include "library/view/LibraryPreviewRefresh.h"
#include "model/preferences/AppPreferences.h"
#include "model/previews/NotePreview.h"
#include "platform/desktop/AccessibilitySettings.h"

namespace {

class LibraryViewVisibleItemsTest : public LibraryViewFixture
{
protected:
    // Edited `secondsAgo` before now, so the recent sort puts the latest edit first.
    QUuid addEdited(const QString &title, double secondsAgo)
    {
        // Both dates are set to the same moment, so a sort by either of them gives the same order.
        NoteRecord record = libraryTestNote(title, nowSeconds);
        record.modifiedAt = record.contentEditedAt = Date(nowSeconds - secondsAgo);
        store->insertNote(record);
        return record.id;
    }
    static QList<QUuid> idsOf(const QList<LibraryItem> &items)
    {
        QList<QUuid> ids;
        for (const LibraryItem &item : items)
            ids.append(item.id);
        return ids;
    }
};

} // namespace

TEST_F(LibraryViewVisibleItemsTest, AFrozenListHoldsThroughChangesUntilTheDragEnds)
{
    const QUuid a = addEdited(QStringLiteral("Alpha"), 50);
    view->freezeItemsDuringDrag(true);
    const QUuid b = addEdited(QStringLiteral("Bravo"), 10);
    view->setSearch(QStringLiteral("bravo"));
    // The frozen list ignores both changes made since the drag began: Bravo is not added, and
    // Alpha stays although the search no longer matches it.
    EXPECT_EQ(listedIDs(), QList<QUuid>{a});
    view->freezeItemsDuringDrag(true);
    EXPECT_EQ(listedIDs(), QList<QUuid>{a}) << "a second start keeps the first list";

    QSignalSpy changed(view.get(), &LibraryView::changed);
    view->freezeItemsDuringDrag(false);
    EXPECT_EQ(changed.count(), 1);
    // The changes held back arrive together: the search now applies, and Bravo alone matches it.
    EXPECT_EQ(listedIDs(), QList<QUuid>{b});
}

TEST_F(LibraryViewVisibleItemsTest, APreviewDrawnUnderAnotherLockIsNeverShown)
{
    // Set through a static call and not on the view, so it would carry over into later tests if it
    // were not put back at the end.
    AccessibilitySettings::setReduceMotion(true);
    const QUuid a = addNote(QStringLiteral("Diary"));
    NotePreview preview;
    preview.id = a;
    preview.contentVersion = 1;
    preview.bodyPreview = QStringLiteral("Dear diary");
    services->previews.insert(a, preview);
    view->windowVisibilityChanged(true);
    // Previews are built by scheduled work, so nothing reaches the cards until the scheduler runs
    // what is due.
    scheduler.runDue();
    ASSERT_EQ(view->cardItems().value(0).structuredBodyPreview, QStringLiteral("Dear diary"));

    store->updateNote(a, false, [](NoteRecord &note) { note.isLocked = true; });
    EXPECT_TRUE(view->previewRefresh().previews().contains(a)) << "still kept, not yet rebuilt";
    // The kept preview was drawn while the note was unlocked. The card must compare the lock
    // before using it, or the diary text would stay readable until the rebuild.
    EXPECT_EQ(view->cardItems().value(0).structuredBodyPreview, std::nullopt);
    AccessibilitySettings::setReduceMotion(false);
}

TEST_F(LibraryViewVisibleItemsTest, RecentlyEditedKeepsItsOwnOrderUnderADateSort)
{
    const QUuid older = addEdited(QStringLiteral("Older"), 500);
    const QUuid newer = addEdited(QStringLiteral("Newer"), 100);
    // The user works in the library: Recently Edited holds its list.
    recents.setLibraryIsActive([] { return true; });
    // The view is made anew once the library counts as active, and its first listing is the order
    // that is then held.
    makeView(LibrarySection(LibrarySection::Kind::recentlyEdited));
    ASSERT_EQ(listedIDs(), (QList<QUuid>{newer, older}));

    // This edit makes older the latest one, so sorting by its date would move it to the front.
    store->updateNote(older, true, [](NoteRecord &note) { note.title += u'!'; });
    for (const char *key : {"recent", "modified"}) {
        view->setSortKeyRaw(QString::fromLatin1(key));
        EXPECT_EQ(listedIDs(), (QList<QUuid>{newer, older})) << key << ": the edit stays put";
    }
    sortByTitle();
    EXPECT_EQ(listedIDs(), (QList<QUuid>{newer, older})) << "by title: Newer < Older!";
    // Under the title sort the held order no longer counts: renamed to Zulu, the note moves behind
    // Older!.
    store->updateNote(newer, true, [](NoteRecord &note) { note.title = QStringLiteral("Zulu"); });
    EXPECT_EQ(listedIDs(), (QList<QUuid>{older, newer})) << "by title: Older! < Zulu";
}

TEST_F(LibraryViewVisibleItemsTest, TheListsColumnsSortOnlyUnderAColumnKey)
{
    const QUuid b = addEdited(QStringLiteral("Bravo"), 10);
    const QUuid a = addEdited(QStringLiteral("Alpha"), 20);
    view->setViewMode(LibraryViewMode::list);

    LibraryItemSortOrder byTitleDescending = LibraryViewState::tableSortFor(LibrarySortKey::title);
    // Only the direction of the leading column is turned round, as a second click on the title
    // header would.
    byTitleDescending.first().order = Qt::DescendingOrder;
    EXPECT_EQ(listedIDs(), (QList<QUuid>{b, a})) << "recent: latest edit first";

    sortByTitle();
    EXPECT_EQ(listedIDs(), (QList<QUuid>{a, b}));
    view->setTableSort(byTitleDescending);
    // The key stays title, since only the direction changed; the direction itself is kept in the
    // table sort.
    EXPECT_EQ(view->state().sortKeyRaw, QStringLiteral("title"));
    EXPECT_EQ(listedIDs(), (QList<QUuid>{b, a})) << "the clicked direction";

    // A manual key in the list takes the stored order, as the cards do.
    AppPreferences preferences = store->preferences();
    // The reverse of title order, so the list cannot pass by still sorting on the title.
    preferences.folderNoteOrders.insert(QStringLiteral("__all__"), {b, a});
    store->setPreferences(preferences);
    view->setSortKeyRaw(QStringLiteral("manual"));
    EXPECT_EQ(listedIDs(), (QList<QUuid>{b, a}));
    view->setViewMode(LibraryViewMode::cards);
    EXPECT_EQ(listedIDs(), (QList<QUuid>{b, a}));
}
