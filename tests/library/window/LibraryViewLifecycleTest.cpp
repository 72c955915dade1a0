/*
 * Follows a LibraryView through the life of its window: content mounted after a placeholder,
 * shown, hidden, under memory pressure and closed. It also checks the section after folders are
 * removed and the count in the title. Previews are put into the recording services first; showing
 * the window and running the due tasks then brings them into the view's preview refresh, where the
 * tests look for what is kept or dropped. Each test moves the window by calling the view directly,
 * as no real window exists.
 */
#include "LibraryViewFixture.h"
#include "library/view/LibraryPreviewRefresh.h"
#include "library/window/LibraryTitlebarInfo.h"
#include "model/previews/NotePreview.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/process/MemoryRelief.h"

namespace {

class LibraryViewLifecycleTest : public LibraryViewFixture
{
protected:
    void SetUp() override
    {
        LibraryViewFixture::SetUp();
        AccessibilitySettings::setReduceMotion(true);
    }
    // The setting is static and would carry over into tests run later in the same process, so it
    // is put back here.
    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    // A preview the manager builds for the note, with a body a card would show.
    void givePreview(const QUuid &id, bool drawnLocked = false)
    {
        NotePreview preview;
        preview.id = id;
        preview.contentVersion = 1;
        preview.isLocked = drawnLocked;
        preview.bodyPreview = QStringLiteral("Body of the card");
        // Only hands the preview to the services. The view has it after showAndSettle, so call
        // this first.
        services->previews.insert(id, preview);
    }
    void showAndSettle()
    {
        view->windowVisibilityChanged(true);
        scheduler.runDue();
    }
    // Passing null asks for the count without a list already built; "none" stands for a title
    // without any count.
    QString countShown(const LibraryView &shown) const
    {
        return shown.shownTitlebarInfo(nullptr).count.value_or(QStringLiteral("none"));
    }
};

} // namespace

TEST_F(LibraryViewLifecycleTest, TheContentMountsOnTheTurnAfterThePlaceholderAndSeedsTheHeldOrder)
{
    const QUuid a = addNote(QStringLiteral("A"));
    const QUuid b = addNote(QStringLiteral("B"));
    makeView(LibrarySection(LibrarySection::Kind::all), false);
    view->windowVisibilityChanged(true);
    EXPECT_FALSE(view->isContentOnScreen());

    // Taken after the window is shown, so tasks already waiting do not blur the count: two calls
    // of placeholderDidAppear may add just one.
    const qsizetype before = scheduler.pendingCount();
    view->placeholderDidAppear();
    view->placeholderDidAppear();
    EXPECT_FALSE(view->state().isContentMounted) << "never within the first build";
    EXPECT_EQ(scheduler.pendingCount(), before + 1)
        << "one task, however often the placeholder shows";
    scheduler.runDue();
    EXPECT_TRUE(view->isContentOnScreen());
    const QList<QUuid> listed = listedIDs();
    EXPECT_EQ(view->state().heldOrder, listed) << "a date sort holds what came on screen";
    EXPECT_EQ(QSet<QUuid>(listed.cbegin(), listed.cend()), (QSet<QUuid>{a, b}));

    // Mounted for good: a later placeholder (the window hidden) asks for nothing.
    view->windowVisibilityChanged(false);
    const qsizetype pending = scheduler.pendingCount();
    view->placeholderDidAppear();
    EXPECT_EQ(scheduler.pendingCount(), pending);
    // Hiding the window lets go of the held order, while the content stays mounted.
    EXPECT_TRUE(view->state().heldOrder.isEmpty());

    // Not a date sort: nothing is held as the content comes back.
    sortByTitle();
    view->windowVisibilityChanged(true);
    EXPECT_TRUE(view->state().heldOrder.isEmpty());
}

TEST_F(LibraryViewLifecycleTest, HidingLocksTheLockedSectionAgainAndDropsOnlyLockedPreviews)
{
    const QUuid open = addNote(QStringLiteral("Open"));
    const QUuid locked = addNote(QStringLiteral("Sealed"), false, true);
    givePreview(open);
    givePreview(locked, true);
    showAndSettle();
    // Both previews must be there first, or their absence after hiding would prove nothing.
    ASSERT_EQ(view->previewRefresh().previews().size(), 2);
    view->selectSection(LibrarySection(LibrarySection::Kind::locked));
    view->setLockedSectionAuthenticated(true);
    view->selectSection(LibrarySection(LibrarySection::Kind::all));
    // Set again after the change of section, so the flag is known to be asked for right before the
    // window hides, whatever the change did to it.
    view->setLockedSectionAuthenticated(true);

    view->windowVisibilityChanged(false);
    EXPECT_FALSE(view->state().lockedSectionAuthenticated);
    EXPECT_TRUE(view->previewRefresh().previews().contains(open));
    EXPECT_FALSE(view->previewRefresh().previews().contains(locked));
    // The stamp goes together with the preview it belongs to.
    EXPECT_FALSE(view->state().cardPreviewStampsByID.contains(locked));
    EXPECT_FALSE(view->previewRefresh().isScheduled());

    view->windowVisibilityChanged(true);
    EXPECT_FALSE(view->state().lockedSectionAuthenticated) << "the gate asks again";
}

TEST_F(LibraryViewLifecycleTest, MemoryPressureEmptiesThePreviewsOfAHiddenWindowOnly)
{
    const QUuid a = addNote(QStringLiteral("A"));
    givePreview(a);
    showAndSettle();
    // The relief object is shared by the process and reaches the view without a direct call. The
    // same call is made twice, and only the window's visibility differs between them.
    MemoryRelief::shared().relieve();
    EXPECT_TRUE(view->previewRefresh().previews().contains(a)) << "on screen: kept";

    view->windowVisibilityChanged(false);
    MemoryRelief::shared().relieve();
    EXPECT_TRUE(view->previewRefresh().previews().isEmpty());
    EXPECT_TRUE(view->state().cardPreviewStampsByID.isEmpty());
}

TEST_F(LibraryViewLifecycleTest, ClosingForgetsSearchSelectionSelectModeAndPreviewsButNotTheRest)
{
    const QUuid a = addNote(QStringLiteral("Apple"));
    givePreview(a);
    showAndSettle();
    // A title sort is set so that there is something closing must leave alone.
    sortByTitle();
    view->setSearch(QStringLiteral("app"));
    view->setSelectMode(true);
    select({a});

    view->windowWillClose();
    EXPECT_FALSE(view->state().isWindowVisible);
    EXPECT_EQ(view->state().search, QString());
    EXPECT_FALSE(view->state().selectMode);
    // The selection lives outside the view, so closing has to clear it there.
    EXPECT_TRUE(selection.selection().isEmpty());
    EXPECT_TRUE(view->previewRefresh().previews().isEmpty());
    EXPECT_EQ(view->state().sortKeyRaw, QStringLiteral("title")) << "the sort stays";
    EXPECT_FALSE(view->previewRefresh().isScheduled()) << "no refresh is left to run";
}

TEST_F(LibraryViewLifecycleTest, OnlyRemovingTheShownFolderSwitchesToAllNotes)
{
    const NoteFolder work = addFolder(QStringLiteral("Work"));
    const NoteFolder home = addFolder(QStringLiteral("Home"));
    makeView(LibrarySection::folder(work.id));
    view->windowVisibilityChanged(true);

    // Neither a rename of the shown folder nor the removal of another one may move the view away.
    store->renameFolder(work.id, QStringLiteral("Office"));
    store->deleteFolder(home.id);
    EXPECT_EQ(view->state().section, LibrarySection::folder(work.id));

    view->setSearch(QStringLiteral("x"));
    store->deleteFolder(work.id);
    EXPECT_EQ(view->state().section, LibrarySection(LibrarySection::Kind::all));
}

TEST_F(LibraryViewLifecycleTest, TheTitleCountsWhatTheBuildShows)
{
    const NoteFolder folder = addFolder(QStringLiteral("Work"));
    QList<QUuid> filed;
    // One title alone holds "budget", so the later search brings the count from 12 down to 1. The
    // loose note added afterwards is in no folder and must not be counted.
    for (int i = 0; i < 12; ++i)
        filed.append(addNote(i == 0 ? QStringLiteral("Budget") : QStringLiteral("Note %1").arg(i)));
    store->addNotesToFolder(filed, folder.id);
    addNote(QStringLiteral("Loose"));
    view->selectSection(LibrarySection::folder(folder.id));
    EXPECT_EQ(countShown(*view), QStringLiteral("(12)"));
    // Handing over a list built earlier has to give the same count as null does.
    const QList<LibraryItem> built = view->shownItems();
    EXPECT_EQ(view->shownTitlebarInfo(&built).count, QStringLiteral("(12)"));
    view->setSearch(QStringLiteral("budget"));
    EXPECT_EQ(countShown(*view), QStringLiteral("(1)")) << "the notes the search lets through";

    // The test makes no live stacks, so the 7 saved ones are the whole sum. This count has no
    // brackets, unlike the counts of notes.
    services->savedStackCount = 7;
    view->selectSection(LibrarySection(LibrarySection::Kind::stacks));
    EXPECT_EQ(countShown(*view), QStringLiteral("7")) << "live and saved stacks, bare";
    view->selectSection(LibrarySection(LibrarySection::Kind::archived));
    EXPECT_EQ(countShown(*view), QStringLiteral("none"));

    NoteRecord gone = libraryTestNote(QStringLiteral("Gone"), nowSeconds);
    NoteRecord trip = libraryTestNote(QStringLiteral("Trip"), nowSeconds);
    // These notes go straight into Recently Deleted without having been in the store. The search
    // lets one of the two entries through, hence "(1)".
    ASSERT_TRUE(deleted->moveIn(gone, Date(nowSeconds)));
    ASSERT_TRUE(deleted->moveIn(trip, Date(nowSeconds)));
    view->selectSection(LibrarySection(LibrarySection::Kind::recentlyDeleted));
    view->setSearch(QStringLiteral("trip"));
    EXPECT_EQ(countShown(*view), QStringLiteral("(1)")) << "the entries the pane shows";
}
