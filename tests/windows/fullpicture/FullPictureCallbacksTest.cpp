/*
 * Calls the callbacks that the manager gives a Full Picture overview, as if the user had acted on
 * a card, folder or sidebar, and checks what comes of it in the store, the preferences and the
 * fixture's records. The notes are seeded by startWith before showFullPicture puts up the test's
 * overview, whose callbacks are then invoked directly. The overview counts how often it is handed
 * new cards, which tells an action that rebuilds them from one that does not. Work that finishes
 * later needs either scheduler time or the event loop to run.
 */
#include "FullPictureCallbacksFixture.h"
#include "FullPictureSteps.h"
#include "ShownBoxes.h"
#include "TestFullPictureOverview.h"
#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/LastViewedNote.h"

#include <QtTest/QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

class FullPictureCallbacksTest : public FullPictureCallbacksFixture
{};

// Gives the first folder with that name, or null if there is none. The pointer goes into the
// caller's list, so it is good only while that list lives and is not changed.
const NoteFolder *callbacksFolderNamed(const QList<NoteFolder> &folders, const QString &name)
{
    const auto found = std::ranges::find(folders, name, &NoteFolder::name);
    return found == folders.cend() ? nullptr : &*found;
}

} // namespace

TEST_F(FullPictureCallbacksTest, TheViewsCallbacksReachTheStoreAndThePreferences)
{
    const NoteRecord plain = note(u"plain"_s, {100, 100, 330, 480}, false);
    startWith({plain});
    const NoteFolder home = fullPictureFolder(u"Home"_s, 0);
    const NoteFolder work = fullPictureFolder(u"Work"_s, 1);
    addFolders({home, work});
    showFullPicture();
    TestFullPictureOverview &overview = *fullPictures.current;
    const FullPictureOverviewCallbacks &callbacks = overview.callbacks;
    // Bound once and read again after each callback, so the checks rely on it following the
    // store's current preferences.
    const AppPreferences &preferences = store->preferences();

    // act makes one callback and holds reads its effect straight afterwards, with no events or
    // scheduler time in between.
    struct Case
    {
        const char *name;
        std::function<void()> act;
        std::function<bool()> holds;
    };
    // The order matters, as the cases share one store. Home becomes House before the reorder case
    // looks it up by its new name and uses the pointer unchecked, and the note goes into a folder
    // before it is taken out.
    const Case cases[] = {
        {"folder filter", [&] { callbacks.onFolderFilterChange(FolderFilter::folder(work.id)); },
         [&] {
             return preferences.lastFullPictureFolderFilter == FolderFilter::folder(work.id);
         }},
        {"grid size", [&] { callbacks.onGridSizeChange(FullPictureGridSize::Large); },
         [&] {
             return preferences.fullPictureGridSize == FullPictureGridSize::Large;
         }},
        {"note into a folder", [&] { callbacks.onSetNoteFolder(plain.id, home.id); },
         [&] {
             return stored(plain.id).folderIDs == QSet<QUuid>{home.id};
         }},
        {"note out of every folder", [&] { callbacks.onSetNoteFolder(plain.id, std::nullopt); },
         [&] {
             return stored(plain.id).folderIDs.isEmpty();
         }},
        {"new folder", [&] { callbacks.onCreateFolder(u"Trips"_s); },
         [&] {
             return callbacksFolderNamed(preferences.folders, u"Trips"_s) != nullptr;
         }},
        {"renamed folder", [&] { callbacks.onRenameFolder(home.id, u"House"_s); },
         [&] {
             return callbacksFolderNamed(preferences.folders, u"House"_s) != nullptr;
         }},
        {"folder moved before another", [&] { callbacks.onReorderFolder(work.id, home.id); },
         [&] {
             // Work starts at index 1 and Home, by now House, at 0, so the comparison holds only
             // once the move has swapped their order.
             return callbacksFolderNamed(preferences.folders, u"Work"_s)->orderIndex <
                    callbacksFolderNamed(preferences.folders, u"House"_s)->orderIndex;
         }},
        {"folder colour", [&] { callbacks.onSetFolderColor(work.id, u"FF8800"_s); },
         [&] {
             return callbacksFolderNamed(preferences.folders, u"Work"_s)->colorHex == u"FF8800"_s;
         }},
        {"layout mode", [&] { callbacks.onLayoutModeChange(FullPictureLayoutMode::Fan); },
         [&] {
             // This one is seen in the overview and not in the preferences: the change has to
             // begin exactly one layout transition.
             return overview.layoutTransitionsBegun == 1;
         }},
        {"focus committed", [&] { callbacks.onFanFocusCommitted(plain.id); },
         [&] {
             return desktop->room<LastViewedNote>().lastViewedNoteID == plain.id;
         }},
    };
    for (const Case &c : cases) {
        c.act();
        EXPECT_TRUE(c.holds()) << c.name;
    }

    // The spy is made after the loop, so the preference writes of the cases above are not counted.
    QSignalSpy writes(store.get(), &NoteStore::preferencesChanged);
    // The size carries an offset: its width goes to x and its height to y.
    callbacks.onSidebarMove(QSizeF(12, 34));
    EXPECT_EQ(preferences.gridSidebarOffsetX, 12);
    EXPECT_EQ(preferences.gridSidebarOffsetY, 34);
    EXPECT_EQ(writes.count(), 2) << "one write per offset";
}

TEST_F(FullPictureCallbacksTest, TheLibraryOpensOnlyOnceTheOverviewHasGoneAndOnlyIfItWasUp)
{
    startWith({});
    showFullPicture();
    // A copy, because the callback is called again after the overview has gone and a reference
    // into it would dangle.
    const FullPictureOverviewCallbacks callbacks = fullPictures.current->callbacks;

    callbacks.onOpenLibrary();
    EXPECT_EQ(fullPictures.current->lastHideSeconds, 0.42);
    // The hide lasts 0.42 seconds. At 0.41 the library must still be closed, and at 0.41 + 0.02 =
    // 0.43 it has been opened once.
    scheduler.advanceSeconds(0.41);
    EXPECT_EQ(libraryOpenings, 0);
    scheduler.advanceSeconds(0.02);
    EXPECT_EQ(libraryOpenings, 1);

    scheduler.advanceSeconds(0.01);
    ASSERT_FALSE(desktop->room<FullPictureHost>().fullPictureController());
    callbacks.onOpenLibrary();
    // A whole second is well past the 0.42 of a hide, so a delayed opening would have happened by
    // now.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(libraryOpenings, 1) << "no overview, no library";
}

TEST_F(FullPictureCallbacksTest, CallbacksThatOutliveTheManagerDoNothing)
{
    const NoteRecord plain = note(u"plain"_s, {100, 100, 330, 480}, false);
    startWith({plain});
    showFullPicture();
    // Copied so that the callbacks can still be called once the manager and its overview are
    // destroyed. The fixture keeps the store, which is how the checks below can still read it.
    const FullPictureOverviewCallbacks callbacks = fullPictures.current->callbacks;
    desktop.reset();

    // The callback has to return a folder even with no manager, so it gives one with an id but no
    // name, and nothing is added to the preferences.
    const NoteFolder orphan = callbacks.onCreateFolder(u"Trips"_s);
    EXPECT_FALSE(orphan.id.isNull());
    EXPECT_TRUE(orphan.name.isEmpty());
    EXPECT_TRUE(store->preferences().folders.isEmpty());
    EXPECT_FALSE(callbacks.quickJotCommit(plain.id, u"milk"_s, true, std::nullopt, std::nullopt));
    EXPECT_FALSE(callbacks.fanFullPreviewProvider(plain.id));
    callbacks.onCardAction(plain.id, GridCardAction::TogglePin);
    callbacks.onCreateNote();
    // Neither the pin nor the new note got through: the one seeded note is still alone and
    // unpinned.
    EXPECT_EQ(store->notes().size(), 1);
    EXPECT_FALSE(stored(plain.id).isPinned);
}

TEST_F(FullPictureCallbacksTest, DeletingAnEmptyCardAsksUnlessItsNoteIsStillUntitledAndEmpty)
{
    NoteRecord titled = note(QString(), {100, 100, 330, 480}, false);
    titled.title = u"Groceries"_s;
    const NoteRecord untitled = note(QString(), {500, 100, 330, 480}, false);
    startWith({titled, untitled});
    showFullPicture();
    const FullPictureOverviewCallbacks &callbacks = fullPictures.current->callbacks;

    // One counter serves all three calls. It has to be still 0 after Cancel for the wait further
    // down to mean that the untitled note's deletion is done.
    int deletions = 0;
    callbacks.onDeleteEmpty(titled.id, [&] { ++deletions; });
    ASSERT_TRUE(answer(u"deleteNoteConfirmation"_s, u"Cancel"_s)) << "a titled note is asked about";
    EXPECT_TRUE(store->noteExists(titled.id));

    // With neither title nor text there is nothing to lose, so no box comes up. The completion
    // arrives through the event loop, hence the wait.
    callbacks.onDeleteEmpty(untitled.id, [&] { ++deletions; });
    EXPECT_FALSE(shownBox(u"deleteNoteConfirmation"_s));
    ASSERT_TRUE(processEventsUntil([&] { return deletions == 1; }));
    EXPECT_FALSE(store->noteExists(untitled.id));

    callbacks.onDeleteEmpty(untitled.id, [&] { ++deletions; });
    EXPECT_EQ(deletions, 1) << "a note that is gone is left alone";
}

TEST_F(FullPictureCallbacksTest, PinningTwiceGoesBackAndRebuildsTheCardsEachTime)
{
    const NoteRecord plain = note(u"plain"_s, {100, 100, 330, 480}, false);
    startWith({plain});
    showFullPicture();
    TestFullPictureOverview &overview = *fullPictures.current;

    overview.callbacks.onCardAction(plain.id, GridCardAction::TogglePin);
    EXPECT_TRUE(stored(plain.id).isPinned);
    // The first cards come with the presentation and are not counted, so this 1 is the rebuild
    // after the pin.
    EXPECT_EQ(overview.setNotesCalls, 1);
    // value(0) gives a default card if the list is empty, where at(0) would be out of range.
    EXPECT_TRUE(overview.notes.value(0).isPinned);
    overview.callbacks.onCardAction(plain.id, GridCardAction::TogglePin);
    EXPECT_FALSE(stored(plain.id).isPinned);
    EXPECT_EQ(overview.setNotesCalls, 2);
    EXPECT_EQ(overview.lastFocusNoteID, std::nullopt);
}

TEST_F(FullPictureCallbacksTest, TheLockActionLocksRelocksOrAsksToUnlock)
{
    const NoteRecord plain = note(u"plain"_s, {100, 100, 330, 480}, false);
    const NoteRecord sealed = sealedNote(note(u"sealed"_s, {500, 100, 330, 480}, false), crypto);
    startWith({plain, sealed});
    showFullPicture();
    TestFullPictureOverview &overview = *fullPictures.current;

    overview.callbacks.onCardAction(plain.id, GridCardAction::ToggleLock);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().message, u"Lock Note"_s);
    EXPECT_EQ(overview.setNotesCalls, 0) << "locking refreshes once it is done";

    // The owner is asked through the event loop, so the test waits for the reason to appear before
    // it answers.
    overview.callbacks.onCardAction(sealed.id, GridCardAction::ToggleLock);
    ASSERT_TRUE(processEventsUntil([&] { return !owner.reasons.isEmpty(); }));
    EXPECT_EQ(owner.reasons.last(), u"Unlock note"_s);
    owner.answer(DeviceOwnerAuthentication::Outcome::Refused);
    ASSERT_TRUE(processEventsUntil([&] { return overview.setNotesCalls == 1; }))
        << "the cards follow a cancelled unlock too";
    EXPECT_TRUE(desktop->isNoteSealed(sealed.id));

    overview.callbacks.onCardAction(sealed.id, GridCardAction::ToggleLock);
    // The reasons add up over the test, so the second request is recognised by the count reaching
    // 2 and not by the list being filled.
    ASSERT_TRUE(processEventsUntil([&] { return owner.reasons.size() == 2; }));
    owner.answer(DeviceOwnerAuthentication::Outcome::Authenticated);
    ASSERT_TRUE(processEventsUntil([&] { return overview.setNotesCalls == 2; }));
    ASSERT_TRUE(desktop->isNoteUnlocked(sealed.id));

    // Relocking needs no answer from the owner, so the seal and the third rebuild are checked
    // without a wait.
    overview.callbacks.onCardAction(sealed.id, GridCardAction::ToggleLock);
    EXPECT_FALSE(desktop->isNoteUnlocked(sealed.id)) << "an unlocked note is relocked";
    EXPECT_EQ(overview.setNotesCalls, 3);
}

TEST_F(FullPictureCallbacksTest, DuplicatingRebuildsTheCardsAndDeletingDoesNot)
{
    const NoteRecord plain = note(u"plain"_s, {100, 100, 330, 480}, false);
    const NoteRecord blank = note(QString(), {500, 100, 330, 480}, false);
    startWith({plain, blank});
    showFullPicture();
    TestFullPictureOverview &overview = *fullPictures.current;

    overview.callbacks.onCardAction(plain.id, GridCardAction::Duplicate);
    EXPECT_EQ(store->notes().size(), 3);
    EXPECT_EQ(overview.setNotesCalls, 1);
    EXPECT_EQ(overview.notes.size(), 3);

    // The blank note has no title or text, so it goes without a confirmation. The rebuild count
    // stays at the 1 left by the duplication.
    overview.callbacks.onCardAction(blank.id, GridCardAction::Delete);
    EXPECT_FALSE(store->noteExists(blank.id));
    EXPECT_EQ(overview.setNotesCalls, 1);
}
