/*
 * Runs the onboarding tour beside a desktop of two notes and checks the windows, stored records,
 * tour step and preference that result. Each test begins with startTour(), then closes notes or
 * moves the tour on. The shared scheduler is advanced before results are read, because effects may
 * come later than the call that causes them.
 */
#include "../../windows/WindowsFixture.h"
#include "TestShell.h"
#include "app/menus/WindowManagerMenuSource.h"
#include "settings/onboarding/OnboardingManager.h"
#include "windows/manager/NoteClosing.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/services/onboarding/NotesForTour.h"
#include "windows/services/stackwindows/MemberTitleCloses.h"

// The tour over the real window manager: the note it stands by is kept from closing while a
// note-centred step is shown, and finishing stores that the tour was seen.
class TourOnNoteWindowsTest : public WindowsFixture
{
protected:
    // The launch is given the tour before windows.start(), and the tour gets its notes and
    // keyboard probe before its own start().
    TestDesktop &startTour()
    {
        seedNotes({first, second});
        TestDesktop &windows = startDesktop(false);
        windows.shell().launch.onboardingTour = &tour;
        windows.start();
        tour.attach(windows.room<NotesForTour>());
        tour.setKeyboardProbe([] { return KeyboardDemoLayout(); });
        tour.start();
        scheduler.advanceSeconds(1);
        return windows;
    }
    void next()
    {
        tour.advanceTour();
        scheduler.advanceSeconds(1);
    }

    NoteRecord first = note(QStringLiteral("first"), {100, 100, 300, 400});
    NoteRecord second = note(QStringLiteral("second"), {600, 100, 300, 400});
    OnboardingManager tour{scheduler};
};

TEST_F(TourOnNoteWindowsTest, TheTargetNoteStaysWhileItsStepsAreShown)
{
    TestDesktop &windows = startTour();
    ASSERT_TRUE(tour.isActive());
    const QUuid target = tour.targetNoteID();
    const QUuid other = target == first.id ? second.id : first.id;

    // Three separate routes try to close or hide the target; the time and events run afterwards
    // let a delayed close show itself.
    windows.room<NoteClosing>().closeNoteFromShortcut(target);
    windows.room<NoteClosing>().minimizeNote(target);
    windows.room<MemberTitleCloses>().closeNoteFromTitle(target);
    scheduler.advanceSeconds(1);
    QCoreApplication::processEvents();
    // Asserted, because the next line dereferences the widget.
    ASSERT_NE(windows.windowWidget(target), nullptr);
    EXPECT_TRUE(windows.windowWidget(target)->isVisible());
    EXPECT_TRUE(stored(target).isOpen);

    WindowManagerMenuSource tray(windows.manager(), [] {});
    // Closing all notes spares the target but not the other note, so the guard is per note.
    tray.closeAllNotes();
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(stored(target).isOpen);
    EXPECT_FALSE(stored(other).isOpen);

    // Past the note-centred and Spring steps (which fold the note into the Spring) the note
    // closes as usual.
    while (tour.stepIndex() < int(OnboardingStep::FanMode))
        next();
    // The route refused above now works. The loop compares step numbers, so it relies on the order
    // of OnboardingStep.
    windows.room<NoteClosing>().closeNoteFromShortcut(target);
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(stored(target).isOpen);
}

TEST_F(TourOnNoteWindowsTest, FinishingStoresThatTheTourWasSeen)
{
    startTour();
    EXPECT_FALSE(store->preferences().hasSeenOnboarding);
    tour.skipToTourEnd();
    scheduler.advanceSeconds(1);
    EXPECT_EQ(tour.currentStep(), OnboardingStep::Done);
    // Done is itself a step, so it takes one more advance to end the tour.
    next();
    EXPECT_FALSE(tour.isActive());
    EXPECT_TRUE(store->preferences().hasSeenOnboarding);
}

TEST_F(TourOnNoteWindowsTest, ClosingTheTargetOtherwiseMovesTheTourToTheOtherNote)
{
    TestDesktop &windows = startTour();
    const QUuid target = tour.targetNoteID();
    const QUuid other = target == first.id ? second.id : first.id;
    windows.closeNote(target, false, false);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(tour.targetNoteID(), other);
    EXPECT_EQ(tour.currentStep(), OnboardingStep::ResizeNote);
    // With no note left to stand by, the tour goes to Done instead of waiting for a target.
    windows.closeNote(other, false, false);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(tour.currentStep(), OnboardingStep::Done);
}
