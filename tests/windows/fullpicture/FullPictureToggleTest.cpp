/*
 * Tests the toggle that opens and closes the Full Picture overview, and the delayed refresh that
 * follows an opening. Each toggle that is taken stamps lastFullPictureCommandAt, and one that
 * comes too soon after the stamp is ignored, so tests advance the scheduler between toggles. Each
 * opening also raises fullPicturePresentGeneration, by which a pending refresh can tell whether it
 * still belongs to the current overview. The parameterised test at the end runs that refresh with
 * and without something getting in its way.
 */
#include "FullPictureLifecycleFixture.h"
#include "FullPictureSteps.h"
#include "TestFullPictureOverview.h"
#include "model/note/NoteFolder.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/previews/NotePreviews.h"

namespace {

class FullPictureToggleTest : public FullPictureLifecycleFixture
{
protected:
    static QList<NoteRecord> closedNotes(qsizetype count)
    {
        QList<NoteRecord> notes;
        for (qsizetype i = 0; i < count; ++i)
            notes.append(note(QStringLiteral("note %1").arg(i), Rect(100, 100, 300, 300), false));
        return notes;
    }
};

// Toggles come at 0, 0.5 and 0.7 seconds; the second is ignored and the third hides the overview.
// The repeat window counts from the last toggle that was taken. Had the ignored one moved the
// stamp to 0.5, the third would come only 0.2 seconds later and be ignored too.
TEST_F(FullPictureToggleTest, ASecondToggleWithinTheRepeatWindowIsIgnored)
{
    startWith(closedNotes(2));
    desktop->room<FullPictureHost>().toggleFullPicture();
    TestFullPictureOverview *overview = fullPictures.current;
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->shown);
    EXPECT_EQ(overview->notes.size(), 2);
    EXPECT_EQ(overview->setup.initialIndex, 0);
    EXPECT_TRUE(overview->setup.balancesFanAroundMostRecent);
    EXPECT_TRUE(overview->setup.dismissOnClickOutside);
    const Clock::Instant opened = *desktop->room<FullPictureHost>().lastFullPictureCommandAt;

    scheduler.advanceSeconds(0.5);
    desktop->room<FullPictureHost>().toggleFullPicture();
    EXPECT_EQ(overview->hideRequests, 0);
    EXPECT_EQ(desktop->room<FullPictureHost>().lastFullPictureCommandAt, opened)
        << "an ignored toggle keeps the stamp";

    scheduler.advanceSeconds(0.2);
    desktop->room<FullPictureHost>().toggleFullPicture();
    EXPECT_EQ(overview->hideRequests, 1);
    EXPECT_EQ(overview->lastHideSeconds, FullPictureHost::fullPictureHideSeconds);
    scheduler.advanceSeconds(FullPictureHost::fullPictureHideSeconds);
    EXPECT_EQ(desktop->room<FullPictureHost>().fullPictureController(), nullptr);
    // Still one overview made: the third toggle closed it and did not open another.
    EXPECT_EQ(fullPictures.made, 1);
}

// A toggle during any of these states must change nothing, neither asking for a hide nor moving
// the stamp.
TEST_F(FullPictureToggleTest, AnOverviewBusyHidingDismissingOrSwitchingLayoutIgnoresIt)
{
    startWith(closedNotes(1));
    const struct
    {
        const char *busy;
        std::function<void(TestFullPictureOverview &)> make;
    } cases[] = {
        {"hiding",
         [this](TestFullPictureOverview &) {
             // This case makes a hide request of its own, which is why the loop compares with a
             // count taken afterwards and not with zero.
             desktop->room<FullPictureHost>().hideFullPicture(
                 FullPictureHost::fullPictureViewHideSeconds, {});
         }},
        {"dismissing",
         [](TestFullPictureOverview &overview) {
             overview.dismissing = true;
         }},
        {"switching layout",
         [](TestFullPictureOverview &overview) {
             overview.layoutTransition = true;
         }},
    };
    for (const auto &testCase : cases) {
        // Without the reset, the stamp of the previous round could make this opening toggle count
        // as a repeat.
        desktop->room<FullPictureHost>().lastFullPictureCommandAt.reset();
        desktop->room<FullPictureHost>().toggleFullPicture();
        TestFullPictureOverview *overview = fullPictures.current;
        ASSERT_NE(overview, nullptr) << testCase.busy;
        // Moves past the repeat window, so that the busy state is the one reason left for ignoring
        // the next toggle.
        scheduler.advanceSeconds(1);
        const std::optional<Clock::Instant> stamp =
            desktop->room<FullPictureHost>().lastFullPictureCommandAt;
        testCase.make(*overview);
        const int hidesBefore = overview->hideRequests;
        desktop->room<FullPictureHost>().toggleFullPicture();
        EXPECT_EQ(overview->hideRequests, hidesBefore) << testCase.busy;
        EXPECT_EQ(desktop->room<FullPictureHost>().lastFullPictureCommandAt, stamp)
            << testCase.busy;
        // Both flags are cleared before closing, so the round ends without an overview and the
        // next toggle opens a new one.
        overview->dismissing = overview->layoutTransition = false;
        closeFullPicture();
        scheduler.advanceSeconds(1);
        EXPECT_EQ(desktop->room<FullPictureHost>().fullPictureController(), nullptr)
            << testCase.busy;
    }
}

// Taken means that the command is stamped even though no overview is made. The generation stays at
// 0, so it counts openings and not toggles.
TEST_F(FullPictureToggleTest, WithoutNotesTheToggleIsTakenButNothingOpens)
{
    startWith({});
    desktop->room<FullPictureHost>().toggleFullPicture();
    EXPECT_TRUE(fullPictureCommandTaken());
    EXPECT_EQ(fullPictures.made, 0);
    EXPECT_EQ(desktop->room<FullPictureHost>().fullPicturePresentGeneration, 0);

    store->createNote(Rect(0, 0, 300, 300));
    // The empty toggle was stamped as well, so the next one has to wait out the repeat window.
    scheduler.advanceSeconds(1);
    desktop->room<FullPictureHost>().toggleFullPicture();
    EXPECT_EQ(fullPictures.made, 1);
    EXPECT_EQ(desktop->room<FullPictureHost>().fullPicturePresentGeneration, 1);
}

// The stored filter names a random folder ID that no folder has. The opening falls back to all
// notes instead of showing an empty folder.
TEST_F(FullPictureToggleTest, ALastFilterOnADeletedFolderOpensOnAllNotes)
{
    startWith(closedNotes(1));
    setPreferences([](AppPreferences &p) {
        p.lastFullPictureFolderFilter = FolderFilter::folder(QUuid::createUuid());
    });
    desktop->room<FullPictureHost>().toggleFullPicture();
    ASSERT_NE(fullPictures.current, nullptr);
    EXPECT_EQ(fullPictures.current->setup.folderFilter, FolderFilter::all());
}

// The opening warms the first twelve cards at once; later ones come without a body and are
// refreshed 0.6 s on, once, for that opening only.
struct StaleRefreshCase
{
    // Also becomes the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char *name;
    // At least the leading count, since the test expects the notes beyond it to be stale.
    qsizetype notes;
    // What happens before the refresh is due.
    enum class Meanwhile { nothing, newerOpening, closed } meanwhile;
    bool refreshed;
};

class FullPictureStaleRefreshTest : public FullPictureToggleTest,
                                    public ::testing::WithParamInterface<StaleRefreshCase>
{
protected:
    // Looks at the store's records, whereas contentVersion is read from the overview's cards; the
    // test follows both sides.
    qsizetype warmedNotes() const
    {
        return std::ranges::count_if(store->notes(), [](const NoteRecord &record) {
            return record.previewGeneratedAt.has_value();
        });
    }
};

TEST_P(FullPictureStaleRefreshTest, RefreshesOnceForItsOwnOpening)
{
    const StaleRefreshCase &testCase = GetParam();
    constexpr qsizetype leading = NotePreviews::overviewLeadingWarmUpCount;
    startWith(closedNotes(testCase.notes));
    desktop->room<FullPictureHost>().toggleFullPicture();
    TestFullPictureOverview *overview = fullPictures.current;
    ASSERT_NE(overview, nullptr);
    // A card with contentVersion 0 has no body yet. With 14 notes and 12 warmed at once, two such
    // cards are expected.
    EXPECT_EQ(
        std::ranges::count_if(overview->notes,
                              [](const NotePreview &card) { return card.contentVersion == 0; }),
        testCase.notes - leading);
    EXPECT_EQ(warmedNotes(), leading);

    // Raising the number alone is enough to act as a newer opening: the pending refresh finds that
    // its generation has passed and does nothing.
    if (testCase.meanwhile == StaleRefreshCase::Meanwhile::newerOpening)
        ++desktop->room<FullPictureHost>().fullPicturePresentGeneration;
    if (testCase.meanwhile == StaleRefreshCase::Meanwhile::closed)
        closeFullPicture();
    // Stops 0.01 seconds before the refresh is due; the next step of 0.02 goes just beyond it.
    scheduler.advanceSeconds(FullPictureHost::fullPictureStaleRefreshSeconds - 0.01);
    if (fullPictures.current) {
        EXPECT_EQ(fullPictures.current->setNotesCalls, 0) << "not before 0.6 s";
    }
    scheduler.advanceSeconds(0.02);
    scheduler.runDue();

    // Checked even when the overview has closed, because an abandoned refresh must not warm the
    // remaining notes in the store either.
    EXPECT_EQ(warmedNotes(), testCase.refreshed ? testCase.notes : leading);
    if (!fullPictures.current)
        return;
    EXPECT_EQ(fullPictures.current->setNotesCalls, testCase.refreshed ? 1 : 0);
    if (testCase.refreshed) {
        EXPECT_TRUE(std::ranges::none_of(fullPictures.current->notes, [](const NotePreview &card) {
            return card.contentVersion == 0;
        }));
        // The refresh names no note to focus, unlike the one after a stale card, which moves the
        // focus to the first note.
        EXPECT_EQ(fullPictures.current->lastFocusNoteID, std::nullopt);
    }
}

// The first case has exactly the leading number of notes, so nothing is left to refresh. The other
// three have two more and differ in what happens meanwhile; the refresh goes ahead just where
// nothing does.
INSTANTIATE_TEST_SUITE_P(
    Openings, FullPictureStaleRefreshTest,
    ::testing::Values(
        StaleRefreshCase{"allWarmedAtOnce", NotePreviews::overviewLeadingWarmUpCount,
                         StaleRefreshCase::Meanwhile::nothing, false},
        StaleRefreshCase{"twoLeftStale", NotePreviews::overviewLeadingWarmUpCount + 2,
                         StaleRefreshCase::Meanwhile::nothing, true},
        StaleRefreshCase{"aNewerOpening", NotePreviews::overviewLeadingWarmUpCount + 2,
                         StaleRefreshCase::Meanwhile::newerOpening, false},
        StaleRefreshCase{"theOverviewClosed", NotePreviews::overviewLeadingWarmUpCount + 2,
                         StaleRefreshCase::Meanwhile::closed, false}),
    [](const ::testing::TestParamInfo<StaleRefreshCase> &info) { return info.param.name; });

} // namespace
