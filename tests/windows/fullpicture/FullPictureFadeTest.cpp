/*
 * Checks how open notes give way to the full picture overview and come back after it. On opening,
 * the host saves the visible notes' alphas, publishes their IDs through ObservedNoteState, makes
 * the windows ignore the mouse and fades them to 0; closing reverses this from the saved alphas.
 * Without a compositor the windows are ordered out and back in instead. Tests move the scheduler
 * to stop halfway through a fade or to finish it, and close, restore or hide notes in between to
 * see that the way back respects the change.
 */
#include "FullPictureLifecycleFixture.h"
#include "FullPictureSteps.h"
#include "widgets/VisibleWindows.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/visibility/HiddenNotes.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowPresence.h"
#include "windows/window/reach/NoteWindowWidget.h"

namespace {

// Two open notes, the first at alpha 0.8, with "hide open notes" on unless a test turns it off.
class FullPictureFadeTest : public FullPictureLifecycleFixture
{
protected:
    void startTwoNotes()
    {
        first = note(QStringLiteral("first"), Rect(100, 100, 300, 300));
        second = note(QStringLiteral("second"), Rect(500, 100, 300, 300));
        const QList<NoteWindow *> windows = startWith({first, second});
        ASSERT_EQ(windows.size(), 2);
        firstWindow = windows[0];
        secondWindow = windows[1];
        // An alpha other than 1 tells a note restored to its own value from one merely made
        // opaque; the second note stays at 1.
        setNoteWindowAlpha(*firstWindow, 0.8);
        setPreferences([](AppPreferences &p) { p.hideOpenNotesInFullPicture = true; });
    }

    // Shown means both the right alpha, within 0.005, and taking the mouse again: a window back at
    // 0.8 that still ignored clicks would look right and be unusable.
    void expectShownAt(const NoteWindow &window, double alpha, const char *when)
    {
        EXPECT_NEAR(noteWindowAlpha(window), alpha, 0.005) << when;
        EXPECT_FALSE(noteWindowIgnoresMouseEvents(window)) << when;
    }

    NoteRecord first;
    NoteRecord second;
    // Borrowed from the desktop, and of no use once the note is closed; the test that closes the
    // second note asks desktop->window for it instead of reading this pointer.
    NoteWindow *firstWindow = nullptr;
    NoteWindow *secondWindow = nullptr;
};

TEST_F(FullPictureFadeTest, WithThePreferenceOffNothingFades)
{
    startTwoNotes();
    setPreferences([](AppPreferences &p) { p.hideOpenNotesInFullPicture = false; });
    showFullPicture();
    finishNoteFade();
    expectShownAt(*firstWindow, 0.8, "open");
    EXPECT_TRUE(desktop->room<ObservedNoteState>().notesHiddenForFullPicture().isEmpty());
    EXPECT_EQ(stacks->chromeHides, 0);
    closeFullPicture();
    finishNoteFade();
    expectShownAt(*firstWindow, 0.8, "closed");
    expectShownAt(*secondWindow, 1, "closed");
}

TEST_F(FullPictureFadeTest, TheNotesFadeOutAndBackToTheirOwnAlpha)
{
    startTwoNotes();
    showFullPicture();
    EXPECT_EQ(desktop->room<ObservedNoteState>().notesHiddenForFullPicture(),
              (QSet<QUuid>{first.id, second.id}));
    EXPECT_TRUE(noteWindowIgnoresMouseEvents(*firstWindow));
    EXPECT_EQ(stacks->chromeHides, 1);
    scheduler.advanceSeconds(FullPictureHost::fullPictureNoteFadeSeconds / 2);
    EXPECT_GT(noteWindowAlpha(*firstWindow), 0);
    // A linear fade from 0.8 would stand at 0.4 at half time, so a value between 0 and 0.4 shows
    // the easing.
    EXPECT_LT(noteWindowAlpha(*firstWindow), 0.4) << "ease-out is past half way at half time";
    finishNoteFade();
    EXPECT_EQ(noteWindowAlpha(*firstWindow), 0);
    EXPECT_EQ(noteWindowAlpha(*secondWindow), 0);
    EXPECT_TRUE(isNoteWindowVisible(*firstWindow)) << "a compositor blends it away";

    closeFullPicture();
    // The published set and the saved alphas are emptied as soon as the overview closes, before
    // the windows have finished fading back.
    EXPECT_TRUE(desktop->room<ObservedNoteState>().notesHiddenForFullPicture().isEmpty());
    EXPECT_TRUE(desktop->room<FullPictureHost>().fullPictureHiddenAlphas.isEmpty());
    finishNoteFade();
    expectShownAt(*firstWindow, 0.8, "faded back");
    expectShownAt(*secondWindow, 1, "faded back");
}

TEST_F(FullPictureFadeTest, AWindowClosedMeanwhileIsSkippedAndTheOthersComeBack)
{
    startTwoNotes();
    showFullPicture();
    finishNoteFade();
    // The note is closed while faded out, so an alpha may still be saved for a window that is
    // gone; the fade back must pass over it and still restore the first note.
    desktop->closeNote(second.id, false, false);
    closeFullPicture();
    finishNoteFade();
    expectShownAt(*firstWindow, 0.8, "faded back");
    EXPECT_EQ(desktop->window(second.id), nullptr);
}

TEST_F(FullPictureFadeTest, ANoteRestoredAloneShowsAtOnceAndTheFadeBackLeavesIt)
{
    startTwoNotes();
    showFullPicture();
    // Stops with the fade under way, so the restore has to set 0.8 at once and also take the note
    // out of the running fade, whose later frames would otherwise drag it back to 0.
    scheduler.advanceSeconds(FullPictureHost::fullPictureNoteFadeSeconds / 2);
    desktop->room<FullPictureHost>().restoreNoteFromFullPictureFade(first.id);
    expectShownAt(*firstWindow, 0.8, "restored");
    EXPECT_EQ(desktop->room<ObservedNoteState>().notesHiddenForFullPicture(),
              QSet<QUuid>{second.id});
    finishNoteFade();
    expectShownAt(*firstWindow, 0.8, "the fade out under way left it");
    EXPECT_EQ(noteWindowAlpha(*secondWindow), 0);

    // A new alpha set after the restore exposes a leftover entry: if closing still knew the saved
    // 0.8, the note would end there and not at 0.5.
    setNoteWindowAlpha(*firstWindow, 0.5);
    closeFullPicture();
    finishNoteFade();
    expectShownAt(*firstWindow, 0.5, "left alone");
    expectShownAt(*secondWindow, 1, "faded back");
}

TEST_F(FullPictureFadeTest, AReminderBringsItsNoteOutOfTheFade)
{
    startTwoNotes();
    showFullPicture();
    finishNoteFade();
    desktop->surfaceNoteForReminder(second.id);
    expectShownAt(*secondWindow, 1, "surfaced");
    // Surfacing the second note withdraws its ID alone; the first stays hidden for the overview.
    EXPECT_EQ(desktop->room<ObservedNoteState>().notesHiddenForFullPicture(),
              QSet<QUuid>{first.id});
}

TEST_F(FullPictureFadeTest, PresentingAgainDuringTheFadeBackStillRestoresTheirAlpha)
{
    startTwoNotes();
    showFullPicture();
    finishNoteFade();
    // As the tour does: the open overview hides and the new one comes in its completion,
    // while the windows are only starting to fade back.
    desktop->room<FullPictureHost>().presentFullPicture({}, 0, false, true);
    scheduler.advanceSeconds(FullPictureHost::fullPictureHideSeconds);
    EXPECT_EQ(fullPictures.made, 2);
    finishNoteFade();
    EXPECT_EQ(noteWindowAlpha(*firstWindow), 0);
    // The second overview comes while the windows are near 0. Saving the alpha they have at that
    // moment would lose the real one, so the saved value must still be 0.8.
    EXPECT_NEAR(desktop->room<FullPictureHost>().fullPictureHiddenAlphas.value(first.id), 0.8,
                0.005);

    closeFullPicture();
    finishNoteFade();
    expectShownAt(*firstWindow, 0.8, "faded back");
    expectShownAt(*secondWindow, 1, "faded back");
}

TEST_F(FullPictureFadeTest, WithoutACompositorTheWindowsAreOrderedOutAndBackIn)
{
    compositor = false;
    startTwoNotes();
    const auto noteWindowsFrontToBack = [] {
        QList<QWidget *> order = VisibleWindows::frontToBack();
        // removeIf drops the windows for which the lambda returns true, so the overview and other
        // widgets cannot disturb the comparison of the notes' order.
        order.removeIf([](QWidget *window) { return !asNoteWindow(window); });
        return order;
    };
    // The window raised last is in front, which gives a known order, first before second, to
    // compare with after the overview.
    asWidget(secondWindow)->raise();
    asWidget(firstWindow)->raise();
    const QList<QWidget *> before = noteWindowsFrontToBack();
    ASSERT_EQ(before, (QList<QWidget *>{asWidget(firstWindow), asWidget(secondWindow)}));
    showFullPicture();
    // The windows are gone right after opening, with no time advanced: without a compositor there
    // is no fade to wait for.
    EXPECT_FALSE(isNoteWindowVisible(*firstWindow));
    EXPECT_FALSE(isNoteWindowVisible(*secondWindow));
    finishNoteFade();

    closeFullPicture();
    EXPECT_TRUE(isNoteWindowVisible(*firstWindow));
    EXPECT_TRUE(isNoteWindowVisible(*secondWindow));
    EXPECT_TRUE(asWidget(firstWindow)->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        << "the keyboard goes back to the program it came from first";
    // Refusing focus is temporary. The flag has to be cleared by the end of the fade time, or the
    // notes could not be typed in again.
    finishNoteFade();
    EXPECT_FALSE(asWidget(firstWindow)->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    expectShownAt(*firstWindow, 0.8, "back");
    EXPECT_EQ(noteWindowsFrontToBack(), before);
}

TEST_F(FullPictureFadeTest, NotesHiddenWhileOrderedOutForTheOverviewStayHiddenAfterIt)
{
    compositor = false;
    startTwoNotes();
    showFullPicture();
    finishNoteFade();
    // The notes are already ordered out for the overview, so hiding them changes nothing on
    // screen. It still has to be recorded as the user's wish, or closing would order them back in.
    desktop->room<HiddenNotes>().hideAllNotes();
    EXPECT_TRUE(desktop->userHiddenNotes().contains(first.id));
    closeFullPicture();
    finishNoteFade();
    EXPECT_FALSE(isNoteWindowVisible(*firstWindow));
    EXPECT_FALSE(isNoteWindowVisible(*secondWindow));
}

TEST_F(FullPictureFadeTest, WithNoVisibleWindowNothingIsPublishedNorTheChromeTouched)
{
    startTwoNotes();
    // With the preference on but both windows ordered out, there is nothing to hide: no IDs, no
    // saved alphas, and the stacks' chrome is left alone.
    orderOutNoteWindow(*firstWindow);
    orderOutNoteWindow(*secondWindow);
    showFullPicture();
    EXPECT_TRUE(desktop->room<ObservedNoteState>().notesHiddenForFullPicture().isEmpty());
    EXPECT_TRUE(desktop->room<FullPictureHost>().fullPictureHiddenAlphas.isEmpty());
    EXPECT_EQ(stacks->chromeHides, 0);
}

} // namespace
