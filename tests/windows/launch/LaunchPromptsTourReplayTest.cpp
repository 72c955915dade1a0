/*
 * Replays the first run on a desktop whose user has already finished it. The tests call
 * NotesForTour::replayOnboardingTour, with and without visible notes, and then share
 * expectFreshWelcome, which checks the cleared desk and reset preferences before advancing the
 * clock to the welcome note's window and the picker. Closing visible notes involves a fade in real
 * time, so that test waits for it before using the manual clock.
 */
#include "LaunchPromptFakes.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "windows/launch/WelcomeNote.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/services/onboarding/NotesForTour.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowPresence.h"

// Replaying the first run: the desk is cleared, then a fresh welcome note and the picker.
class LaunchPromptsTourReplayTest : public WindowsFixture
{
protected:
    // Both first-run flags are set, so start() does not present the picker itself and a later
    // false can only come from the replay.
    TestDesktop &startReplayable()
    {
        TestDesktop &windows = startDesktop(false);
        AppPreferences preferences = store->preferences();
        preferences.hasChosenDefaultTheme = true;
        preferences.hasSeenOnboarding = true;
        store->setPreferences(preferences);
        windows.shell().launch.welcomePicker = &picker;
        windows.shell().launch.onboardingTour = &tour;
        windows.start();
        return windows;
    }

    // Call it once the old notes have closed and before the clock moves: it expects the picker
    // still unshown, then advances the reopening delay itself.
    void expectFreshWelcome(TestDesktop &windows, const QList<QUuid> &before)
    {
        for (const QUuid &noteID : before)
            EXPECT_FALSE(stored(noteID).isOpen);
        EXPECT_FALSE(store->preferences().hasChosenDefaultTheme);
        EXPECT_FALSE(store->preferences().hasSeenOnboarding);
        EXPECT_TRUE(store->preferences().hasShownWelcomeNote);
        // The id is dereferenced next, so an empty one has to end the helper here.
        ASSERT_TRUE(windows.room<WelcomeNote>().onboardingWelcomeNoteID);
        const QUuid welcome = *windows.room<WelcomeNote>().onboardingWelcomeNoteID;
        EXPECT_EQ(picker.presentations, 0);
        scheduler.advanceSeconds(NotesForTour::welcomeReopenDelaySeconds);
        ASSERT_NE(windows.window(welcome), nullptr);
        EXPECT_TRUE(isNoteWindowVisible(*windows.window(welcome)));
        EXPECT_TRUE(stored(welcome).isOpen);
        EXPECT_EQ(picker.presentations, 1);
    }

    FakeWelcomePicker picker;
    FakeOnboardingTour tour;
};

TEST_F(LaunchPromptsTourReplayTest, WithNothingVisibleTheResetRunsAtOnce)
{
    NoteRecord closed = note(QStringLiteral("closed"), {100, 100, 300, 400}, false);
    seedNotes({closed});
    TestDesktop &windows = startReplayable();

    windows.room<NotesForTour>().replayOnboardingTour();
    // No tour was running, so there was none to stop.
    EXPECT_EQ(tour.stops, 0);
    expectFreshWelcome(windows, {closed.id});
}

TEST_F(LaunchPromptsTourReplayTest, VisibleNotesFadeOutAndCloseAndARunningTourEnds)
{
    NoteRecord shownNote = note(QStringLiteral("shown"), {100, 100, 300, 400});
    NoteRecord clearNote = note(QStringLiteral("clear"), {500, 100, 300, 400});
    seedNotes({shownNote, clearNote});
    TestDesktop &windows = startReplayable();
    tour.active = true;
    NoteWindow *shown = windows.window(shownNote.id);
    NoteWindow *clear = windows.window(clearNote.id);
    // Makes this window transparent though its note is open, so it has no visible content to fade.
    setNoteWindowAlpha(*clear, 0);

    windows.room<NotesForTour>().replayOnboardingTour();
    EXPECT_EQ(tour.stops, 1);
    EXPECT_FALSE(tour.active);
    EXPECT_TRUE(stored(shownNote.id).isOpen); // not before the fade is over
    // The fade follows the event loop rather than the scheduler, so events are pumped until the
    // window hides.
    ASSERT_TRUE(processEventsUntil([&] { return !isNoteWindowVisible(*shown); }));
    // The faded window gets its full alpha back once hidden, so showing it again would not leave
    // it transparent.
    EXPECT_EQ(noteWindowAlpha(*shown), 1.0);
    EXPECT_EQ(noteWindowAlpha(*clear), 0.0); // never animated
    expectFreshWelcome(windows, {shownNote.id, clearNote.id});
}
