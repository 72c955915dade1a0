/*
 * Checks when card previews are requested, kept, dropped and shown. Showing the window, edits and
 * view changes schedule a pass; when the scheduler runs it, the pass asks the services for the
 * previews it needs, and the results appear in refresh().previews(). Time moves only when a test
 * advances the scheduler, so a request is expected only after that. A pass carries a generation
 * number, which lets an outdated pass or warm-up recognize that it has been overtaken.
 */
#include "LibraryViewFixture.h"
#include "library/view/LibraryPreviewRefresh.h"
#include "model/preferences/AppPreferences.h"
#include "model/previews/NotePreview.h"
#include "platform/desktop/AccessibilitySettings.h"

namespace {

// Two notes of All Notes, each with a complete preview from the manager, in a shown window's
// card view.
class LibraryPreviewRefreshTest : public LibraryViewFixture
{
protected:
    void SetUp() override
    {
        LibraryViewFixture::SetUp();
        a = addNote(QStringLiteral("Alpha"));
        b = addNote(QStringLiteral("Bravo"));
        givePreview(a);
        givePreview(b);
        // Edits stamp a later time than the notes were made at.
        scheduler.advanceSeconds(1);
    }
    // The setting is static and would otherwise carry over into later tests.
    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    // Version 0 makes a placeholder and the default a complete preview. A second call for the same
    // note replaces the first.
    void givePreview(const QUuid &id, int contentVersion = 1)
    {
        NotePreview preview;
        preview.id = id;
        preview.contentVersion = contentVersion;
        services->previews.insert(id, preview);
    }
    void showAndSettle()
    {
        view->windowVisibilityChanged(true);
        // Runs what is due without moving time, so the first pass must not have to wait.
        scheduler.runDue();
    }
    void edit(const QUuid &id)
    {
        // The title grows each time, so every call is a real change to the note.
        store->updateNote(id, true, [](NoteRecord &record) { record.title += u'.'; });
    }
    LibraryPreviewRefresh &refresh() const { return view->previewRefresh(); }
    // One entry for each request, holding the ids it asked for.
    QList<QList<QUuid>> &requests() const { return services->previewRequests; }

    QUuid a, b;
};

TEST_F(LibraryPreviewRefreshTest, ABurstOfEditsMakesOneRefreshOfTheEditedNoteOnly)
{
    showAndSettle();
    ASSERT_EQ(requests().size(), 1);
    // Compared as sets, since the order of the ids does not matter.
    EXPECT_EQ(QSet<QUuid>(requests().first().cbegin(), requests().first().cend()),
              (QSet<QUuid>{a, b}));

    edit(a);
    scheduler.advanceSeconds(0.05);
    edit(a);
    scheduler.advanceSeconds(0.05);
    edit(a);
    EXPECT_EQ(requests().size(), 1) << "nothing before 0.15 s";
    EXPECT_TRUE(refresh().isScheduled());
    // The edits came at 0, 0.05 and 0.10 s, so this is 0.149 s after the first and the next step
    // reaches 0.151 s. The delay runs from the first edit; if each edit restarted it, the pass
    // would not come before 0.25 s.
    scheduler.advanceSeconds(0.049);
    EXPECT_EQ(requests().size(), 1);
    scheduler.advanceSeconds(0.002);
    ASSERT_EQ(requests().size(), 2);
    EXPECT_EQ(requests().last(), QList<QUuid>{a});
    EXPECT_FALSE(refresh().isScheduled());
    // The second and third edits must not have left passes of their own behind.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(requests().size(), 2);
    // A pass for one note leaves the other note's preview in place.
    EXPECT_EQ(refresh().previews().keys().size(), 2);
}

TEST_F(LibraryPreviewRefreshTest, TheListViewCancelsTheWaitingRefreshAndCardsForceOneAtOnce)
{
    showAndSettle();
    edit(a);
    ASSERT_TRUE(refresh().isScheduled());
    view->setViewMode(LibraryViewMode::list);
    EXPECT_FALSE(refresh().isScheduled());
    // An edit in the list view schedules nothing, even after a full second.
    edit(b);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(requests().size(), 1) << "nothing is built for the list";

    view->setViewMode(LibraryViewMode::cards);
    EXPECT_TRUE(refresh().isScheduled());
    // Time is not advanced, so returning to the cards skips the 0.15 s delay that edits have.
    scheduler.runDue();
    ASSERT_EQ(requests().size(), 2);
    EXPECT_EQ(QSet<QUuid>(requests().last().cbegin(), requests().last().cend()),
              (QSet<QUuid>{a, b}));
}

TEST_F(LibraryPreviewRefreshTest, APassForAnOlderScheduleDoesNothingAndKeepsTheNewerOne)
{
    showAndSettle();
    edit(a);
    const int stale = refresh().generation();
    // Schedules again and so raises the generation, which makes the number saved above stale.
    view->cardObjectControlDidRun();
    ASSERT_NE(refresh().generation(), stale);
    // Must return before it requests anything or clears the schedule, or the newer pass would be
    // lost.
    refresh().refresh(stale);
    EXPECT_EQ(requests().size(), 1);
    EXPECT_TRUE(refresh().isScheduled());
    scheduler.runDue();
    EXPECT_EQ(requests().size(), 2);
}

TEST_F(LibraryPreviewRefreshTest, AppearingWithValidPreviewsShowsAtOnceElseFadesOnTheNextTurn)
{
    QSignalSpy fades(view.get(), &LibraryView::notesFadeIn);
    view->windowVisibilityChanged(true);
    EXPECT_FALSE(view->notesAreVisible()) << "nothing was built before the first showing";
    scheduler.runDue();
    EXPECT_TRUE(view->notesAreVisible());
    EXPECT_EQ(fades.size(), 1);

    view->windowVisibilityChanged(false);
    view->windowVisibilityChanged(true);
    EXPECT_TRUE(view->notesAreVisible()) << "every card has its unchanged preview";
    scheduler.runDue();
    // Still one fade: cards that were visible at once have nothing to fade in.
    EXPECT_EQ(fades.size(), 1);

    view->windowVisibilityChanged(false);
    // Changed while hidden, so the preview held for it no longer matches the note.
    edit(b);
    view->windowVisibilityChanged(true);
    EXPECT_FALSE(view->notesAreVisible());
    // Dropped on showing, before any pass has run, so the outdated card is never displayed.
    EXPECT_FALSE(refresh().previews().contains(b)) << "the changed note's preview is dropped";
    EXPECT_TRUE(refresh().previews().contains(a));
    scheduler.runDue();
    EXPECT_TRUE(view->notesAreVisible());
    EXPECT_EQ(fades.size(), 2);
}

TEST_F(LibraryPreviewRefreshTest, WithReduceMotionOrWithoutNotesTheCardsShowAtOnce)
{
    AccessibilitySettings::setReduceMotion(true);
    QSignalSpy fades(view.get(), &LibraryView::notesFadeIn);
    showAndSettle();
    EXPECT_TRUE(view->notesAreVisible());
    scheduler.runDue();
    EXPECT_EQ(fades.size(), 0);

    AccessibilitySettings::setReduceMotion(false);
    view->windowVisibilityChanged(false);
    // Neither note is a favorite, so there is no preview to wait for.
    view->selectSection(LibrarySection(LibrarySection::Kind::favorites));
    view->windowVisibilityChanged(true);
    EXPECT_TRUE(view->notesAreVisible()) << "a section without notes is ready";
}

TEST_F(LibraryPreviewRefreshTest, PlaceholdersAreWarmedInSlicesThenBuiltAgain)
{
    givePreview(a, 0);
    services->bodiesToBuild = {a};
    showAndSettle();
    ASSERT_EQ(services->warmUps.size(), 1);
    // A copy, so the callbacks stay usable whatever later passes do to the list.
    const RecordingLibraryServices::WarmUp warmUp = services->warmUps.first();
    EXPECT_EQ(warmUp.noteIDs, QList<QUuid>{a});
    EXPECT_TRUE(warmUp.shouldContinue());

    // The body is built: the next pass drops the placeholder and builds the complete preview.
    givePreview(a);
    services->bodiesToBuild.clear();
    // Reporting the end of the warm-up is what schedules the next pass. That pass asks for the
    // placeholder's note alone, as the other preview is complete.
    warmUp.finished();
    scheduler.runDue();
    ASSERT_EQ(requests().size(), 2);
    EXPECT_EQ(requests().last(), QList<QUuid>{a});
    EXPECT_FALSE(refresh().noteNeedsCardPreview(a));
    EXPECT_EQ(services->warmUps.size(), 1) << "complete previews ask for no warm-up";
    EXPECT_FALSE(refresh().isScheduled());
}

TEST_F(LibraryPreviewRefreshTest, AWarmUpStopsOnceItsPassIsStaleAndUnwarmablePlaceholdersStop)
{
    givePreview(a, 0);
    services->bodiesToBuild = {a};
    showAndSettle();
    ASSERT_EQ(services->warmUps.size(), 1);
    // Leaving the cards makes the pass stale, and the running warm-up must learn this from its
    // next check.
    view->setViewMode(LibraryViewMode::list);
    EXPECT_FALSE(services->warmUps.first().shouldContinue());

    // A placeholder no warm-up can fill asks for one more pass, not one after another.
    services->bodiesToBuild.clear();
    view->setViewMode(LibraryViewMode::cards);
    // Enough turns for an endless cycle of passes to show itself. The limit of 4 below includes
    // the very first request.
    for (int turn = 0; turn < 6; ++turn)
        scheduler.runDue();
    EXPECT_FALSE(refresh().isScheduled());
    EXPECT_LE(requests().size(), 4);
}

TEST_F(LibraryPreviewRefreshTest, DeletedNotesLoseTheirPreviewNotesOutOfTheSectionKeepIt)
{
    const NoteFolder folder = addFolder(QStringLiteral("Work"));
    store->addNotesToFolder({a}, folder.id);
    showAndSettle();
    // The folder holds just the first note, so the second leaves the view without being deleted.
    view->selectSection(LibrarySection::folder(folder.id));
    scheduler.runDue();
    EXPECT_TRUE(refresh().previews().contains(b)) << "left the section, kept for its return";
    EXPECT_TRUE(view->state().cardPreviewStampsByID.contains(b));

    store->deleteNote(b, false);
    // Longer than the 0.15 s delay, so the pass that removes the preview has run.
    scheduler.advanceSeconds(0.2);
    EXPECT_FALSE(refresh().previews().contains(b));
    EXPECT_FALSE(view->state().cardPreviewStampsByID.contains(b));
    EXPECT_TRUE(refresh().previews().contains(a));
}

TEST_F(LibraryPreviewRefreshTest, DarkModeRebuildsEveryPreviewUnlockingDropsLockedOnes)
{
    showAndSettle();
    AppPreferences preferences = store->preferences();
    // The appearance is part of every preview, so both notes are requested although neither was
    // edited.
    preferences.isDarkMode = !preferences.isDarkMode;
    store->setPreferences(preferences);
    scheduler.advanceSeconds(0.2);
    ASSERT_EQ(requests().size(), 2);
    EXPECT_EQ(requests().last().size(), 2);

    NotePreview locked = services->previews.value(b);
    locked.isLocked = true;
    services->previews.insert(b, locked);
    // The edit makes the next pass fetch the locked version just given to the services.
    edit(b);
    scheduler.advanceSeconds(0.2);
    ASSERT_TRUE(refresh().previews().value(b).isLocked);
    ASSERT_TRUE(services->unlockedNotesChanged);
    // Called as the services would on unlocking. The locked preview goes at once, before any pass,
    // and the pass that follows asks for that note alone.
    services->unlockedNotesChanged();
    EXPECT_FALSE(refresh().previews().contains(b));
    EXPECT_TRUE(refresh().previews().contains(a));
    scheduler.runDue();
    EXPECT_EQ(requests().last(), QList<QUuid>{b});
}

} // namespace
