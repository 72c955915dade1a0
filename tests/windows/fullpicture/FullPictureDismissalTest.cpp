/*
 * Checks where the keyboard goes when the full picture overview closes, and whether a note that
 * gets it back counts as opened. Opening the overview records a loan and its lender, either
 * another program's window or a note. Closing returns the keyboard unless a note was chosen,
 * another program took over or the lender window is gone. A hand-back to another program shows in
 * activeDesktop.activated, one to a note in Qt's active window. The scheduler's time has to be
 * moved past the hide before the result is read. The last test covers an unsaved quick jot at
 * quit.
 */
#include "FullPictureLifecycleFixture.h"
#include "FullPictureSteps.h"
#include "TestFullPictureOverview.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/NoteKeyFocus.h"
#include "windows/window/reach/NoteWindowPresence.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

namespace {

// The overview opened from the keyboard over another program's window.
class FullPictureDismissalTest : public FullPictureLifecycleFixture
{
protected:
    // The window counts as another program's because SetUp puts it in existing and it is never put
    // in ours; ownerOf answers Unknown for a window that is not in existing.
    QList<NoteWindow *> startOverOtherProgram(const QList<NoteRecord> &notes)
    {
        const QList<NoteWindow *> windows = startWith(notes);
        activeDesktop.active = otherProgramWindow;
        return windows;
    }

    // The overview holds the keyboard while it is up: the desktop names no other program.
    void toggleOpen()
    {
        // Forgets when the last command came, so the toggle does not depend on how long ago the
        // previous one was.
        desktop->room<FullPictureHost>().lastFullPictureCommandAt.reset();
        desktop->room<FullPictureHost>().toggleFullPicture();
        // A failed ASSERT returns from this helper alone: the calling test goes on, with the
        // active window still set.
        ASSERT_NE(fullPictures.current, nullptr);
        activeDesktop.active.reset();
    }

    // Asks Qt to activate the note's window and reports whether Qt did, so a caller can assert it
    // before relying on that note as the lender.
    static bool becomesKey(NoteWindow &window)
    {
        QApplication::setActiveWindow(asWidget(&window));
        return QApplication::activeWindow() == asWidget(&window);
    }
};

TEST_F(FullPictureDismissalTest, TheLoanIsMadeWhenAnotherProgramOrANoteOfOursHoldsTheKeyboard)
{
    const NoteRecord shown = note(QStringLiteral("shown"), Rect(100, 100, 300, 300));
    const NoteRecord hidden = note(QStringLiteral("hidden"), Rect(500, 100, 300, 300));
    const QList<NoteWindow *> windows = startOverOtherProgram({shown, hidden});
    // The ordered-out note still has a window, but it must be missing from the loan's visible
    // notes, which are expected to hold the shown one alone.
    orderOutNoteWindow(*windows[1]);

    desktop->room<FullPictureHost>().toggleFullPicture();
    ASSERT_TRUE(desktop->room<FullPictureHost>().fanKeyboardLoan);
    EXPECT_EQ(desktop->room<FullPictureHost>().fanKeyboardLoan->visibleNoteIDs,
              QSet<QUuid>{shown.id});
    EXPECT_TRUE(desktop->room<FullPictureHost>().fanKeyboardLoan->selectedNoteIDs.isEmpty());
    EXPECT_EQ(desktop->room<FullPictureHost>().fanKeyboardLenderWindow, otherProgramWindow);
    closeFullPicture();

    const struct
    {
        const char *name;
        std::function<void()> arrange;
    } withoutLoan[] = {
        {"the active window is ours",
         [&] {
             activeDesktop.ours.insert(7);
             // The window has to be in existing as well as in ours, or ownerOf would answer
             // Unknown and this case would test the same thing as the next one.
             activeDesktop.existing.insert(7);
             activeDesktop.active = 7;
         }},
        {"no active window can be told",
         [&] {
             // Window 7 is still set as active from the case before, but activeWindow answers
             // nullopt while available is false.
             activeDesktop.available = false;
         }},
    };
    for (const auto &testCase : withoutLoan) {
        scheduler.advanceSeconds(1);
        testCase.arrange();
        desktop->room<FullPictureHost>().toggleFullPicture();
        EXPECT_FALSE(desktop->room<FullPictureHost>().fanKeyboardLoan) << testCase.name;
        EXPECT_FALSE(desktop->room<FullPictureHost>().fanKeyboardLenderWindow) << testCase.name;
        closeFullPicture();
    }

    // A note of ours with the keyboard lends it as well: the note, not the program in front.
    scheduler.advanceSeconds(1);
    activeDesktop.available = true;
    // The desktop still names the other program while the note is Qt's active window, so both
    // could lend; the lender must be the note's ID, with no lender window.
    activeDesktop.active = otherProgramWindow;
    ASSERT_TRUE(becomesKey(*windows[0]));
    desktop->room<FullPictureHost>().toggleFullPicture();
    ASSERT_TRUE(desktop->room<FullPictureHost>().fanKeyboardLoan);
    EXPECT_EQ(desktop->room<FullPictureHost>().fanKeyboardLenderNoteID, shown.id);
    EXPECT_FALSE(desktop->room<FullPictureHost>().fanKeyboardLenderWindow);
    closeFullPicture();
}

TEST_F(FullPictureDismissalTest, ClosingWithoutChoosingGivesTheKeyboardBackToTheNoteItCameFrom)
{
    const NoteRecord lender = note(QStringLiteral("lender"), Rect(100, 100, 300, 300));
    const NoteRecord other = note(QStringLiteral("other"), Rect(500, 100, 300, 300));
    const QList<NoteWindow *> windows = startWith({lender, other});
    // Both cases end with the other note holding the keyboard while the overview is up. They
    // differ in the call to noteChosenDuringFanKeyboardLoan: without it the lender gets the
    // keyboard back, with it the chosen note keeps it.
    const struct
    {
        const char *name;
        std::function<void()> meanwhile;
        NoteWindow *keyAfter;
    } cases[] = {
        {"the window manager gives it to another note", [&] { becomesKey(*windows[1]); },
         windows[0]},
        {"the other note was chosen",
         [&] {
             desktop->room<FullPictureHost>().noteChosenDuringFanKeyboardLoan(other.id);
             becomesKey(*windows[1]);
         },
         windows[1]},
    };
    for (const auto &testCase : cases) {
        scheduler.advanceSeconds(1);
        ASSERT_TRUE(becomesKey(*windows[0])) << testCase.name;
        desktop->room<FullPictureHost>().lastFullPictureCommandAt.reset();
        desktop->room<FullPictureHost>().toggleFullPicture();
        ASSERT_NE(fullPictures.current, nullptr) << testCase.name;
        testCase.meanwhile();
        dismissOverview();
        // Activation can arrive through the event loop after the dismissal has run, so the test
        // waits up to two seconds instead of reading the active window at once.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QApplication::activeWindow() == asWidget(testCase.keyAfter); }, 2000))
            << testCase.name;
        // A note gets its keyboard back through Qt, so no window may be activated through the
        // desktop.
        EXPECT_TRUE(activeDesktop.activated.isEmpty()) << testCase.name;
    }
}

TEST_F(FullPictureDismissalTest, ClosingWithoutChoosingHandsTheKeyboardBack)
{
    startOverOtherProgram({note(QStringLiteral("closed"), Rect(100, 100, 300, 300), false)});
    toggleOpen();
    dismissOverview();
    // Comparing the whole list also proves that the lender was activated exactly once. The loan
    // and the lender must then be cleared, so that they cannot leak into the next opening.
    EXPECT_EQ(activeDesktop.activated, QList<quint64>{otherProgramWindow});
    EXPECT_FALSE(desktop->room<FullPictureHost>().fanKeyboardLoan);
    EXPECT_FALSE(desktop->room<FullPictureHost>().fanKeyboardLenderWindow);
}

TEST_F(FullPictureDismissalTest, AChosenNoteOrAnotherProgramTakingTheKeyboardKeepsIt)
{
    const NoteRecord record = note(QStringLiteral("open"), Rect(100, 100, 300, 300));
    const QList<NoteWindow *> windows = startOverOtherProgram({record});
    const struct
    {
        const char *name;
        std::function<void()> meanwhile;
        bool handedBack;
    } cases[] = {
        {"nothing chosen", {}, true},
        {"a card chosen",
         [&] { desktop->room<FullPictureHost>().noteChosenDuringFanKeyboardLoan(record.id); },
         false},
        {"a press in the note's window",
         [&] {
             // The note lies at (100, 100), so the local point (150, 200) is (250, 300) on the
             // screen. The press goes to the QWindow, the way native input enters Qt, and not
             // straight to the widget.
             QMouseEvent press(QEvent::MouseButtonPress, QPointF(150, 200), QPointF(250, 300),
                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(asWidget(windows[0])->windowHandle(), &press);
         },
         false},
        {"the user went to a third program",
         [&] {
             // Window 99 exists and is not in ours, so ownerOf calls it another program's. The
             // keyboard has moved on, and activating the lender would take it away from the user.
             activeDesktop.existing.insert(99);
             activeDesktop.active = 99;
         },
         false},
        {"the lender window closed", [&] { activeDesktop.existing.remove(otherProgramWindow); },
         false},
    };
    for (const auto &testCase : cases) {
        // Undoes what the earlier cases leave behind: recorded activations, window 99 as the
        // active one, and the lender removed from existing.
        activeDesktop.activated.clear();
        activeDesktop.existing.insert(otherProgramWindow);
        activeDesktop.active = otherProgramWindow;
        scheduler.advanceSeconds(1);
        toggleOpen();
        // The first case has an empty function, and calling an empty std::function throws.
        if (testCase.meanwhile)
            testCase.meanwhile();
        dismissOverview();
        EXPECT_EQ(!activeDesktop.activated.isEmpty(), testCase.handedBack) << testCase.name;
    }
}

TEST_F(FullPictureDismissalTest, PresentingAgainAsItClosesKeepsTheNewOverviewsKeyboard)
{
    startOverOtherProgram({note(QStringLiteral("closed"), Rect(100, 100, 300, 300), false)});
    toggleOpen();
    // The desktop names the other program again while the first overview is closing, as if the
    // keyboard had already gone back.
    activeDesktop.active = otherProgramWindow;
    // Presenting over an open overview hides that one first; the second is made once the hide time
    // has passed, which brings the count of overviews made to two.
    desktop->room<FullPictureHost>().presentFullPicture(fullPictures.current->notes, 0, true, true);
    scheduler.advanceSeconds(FullPictureHost::fullPictureHideSeconds);
    scheduler.runDue();
    EXPECT_EQ(fullPictures.made, 2);
    // The first overview's end must not activate the lender, since that would pull the keyboard
    // from the second. The loan stays until the second is dismissed, and the hand-back comes then.
    EXPECT_TRUE(activeDesktop.activated.isEmpty());
    EXPECT_TRUE(desktop->room<FullPictureHost>().fanKeyboardLoan) << "the new overview's loan";

    activeDesktop.active.reset();
    dismissOverview();
    EXPECT_EQ(activeDesktop.activated, QList<quint64>{otherProgramWindow});
}

TEST_F(FullPictureDismissalTest, TheDismissalClearsTheNoteInFlightAndSettlesTheBubble)
{
    startWith({note(QStringLiteral("closed"), Rect(100, 100, 300, 300), false)});
    // The bubble panel is looked up again after the overview has closed, so it has to outlast the
    // overview.
    setPreferences([](AppPreferences &p) { p.alwaysShowFanBubble = true; });
    showFullPicture();
    // A random ID stands for a choice still under way; the dismissal has to clear it although no
    // note has that ID.
    desktop->room<FullPictureHost>().fullPictureSelectionInFlightNoteID = QUuid::createUuid();
    ASSERT_NE(desktop->room<FanBubbleHost>().fanBubblePanel(), nullptr);
    EXPECT_TRUE(desktop->room<FanBubbleHost>().fanBubblePanel()->bubbleView().isFanOpen());
    closeFullPicture();
    EXPECT_EQ(desktop->room<FullPictureHost>().fullPictureController(), nullptr);
    EXPECT_FALSE(desktop->room<FullPictureHost>().fullPictureSelectionInFlightNoteID);
    EXPECT_FALSE(desktop->room<FanBubbleHost>().fanBubblePanel()->bubbleView().isFanOpen());
}

TEST_F(FullPictureDismissalTest, ANoteTakingTheKeyboardBackAsTheOverviewGoesWasNotOpened)
{
    const NoteRecord kept = note(QStringLiteral("kept"), Rect(100, 100, 300, 300));
    startWith({kept});
    showFullPicture();
    // Starting up may already have recorded a note, so the value is cleared to make the next
    // activation the one under test.
    desktop->room<LastViewedNote>().lastViewedNoteID.reset();

    fullPictures.current->returningKeyboardFocus = true;
    desktop->room<NoteKeyFocus>().noteWindowDidBecomeKey(kept.id);
    EXPECT_EQ(desktop->room<LastViewedNote>().lastViewedNoteID, std::nullopt);

    // The same call with the flag off records the note, which shows that the flag alone made the
    // difference.
    fullPictures.current->returningKeyboardFocus = false;
    desktop->room<NoteKeyFocus>().noteWindowDidBecomeKey(kept.id);
    EXPECT_EQ(desktop->room<LastViewedNote>().lastViewedNoteID, kept.id);
}

TEST_F(FullPictureDismissalTest, TheDesktopHandingTheKeyboardBackLaterIsNoOpeningEither)
{
    const NoteRecord kept = note(QStringLiteral("kept"), Rect(100, 100, 300, 300));
    startWith({kept});
    // The window manager activates the note only after the panel is unmapped.
    showFullPicture();
    // The overview is already gone here, so its returningKeyboardFocus flag can no longer tell;
    // the host has to remember that a hand-back is still expected.
    closeFullPicture();
    desktop->room<LastViewedNote>().lastViewedNoteID.reset();
    desktop->room<NoteKeyFocus>().noteWindowDidBecomeKey(kept.id);
    EXPECT_EQ(desktop->room<LastViewedNote>().lastViewedNoteID, std::nullopt);
    // Only the first activation is the keyboard coming back.
    desktop->room<NoteKeyFocus>().noteWindowDidBecomeKey(kept.id);
    EXPECT_EQ(desktop->room<LastViewedNote>().lastViewedNoteID, kept.id);

    showFullPicture();
    closeFullPicture();
    desktop->room<LastViewedNote>().lastViewedNoteID.reset();
    // The expectation also runs out with time: once fullPictureKeyboardReturnSeconds have passed,
    // even the first activation counts as an opening.
    scheduler.advanceSeconds(FullPictureHost::fullPictureKeyboardReturnSeconds);
    desktop->room<NoteKeyFocus>().noteWindowDidBecomeKey(kept.id);
    EXPECT_EQ(desktop->room<LastViewedNote>().lastViewedNoteID, kept.id);
}

TEST_F(FullPictureDismissalTest, AQuickJotThatCannotBeSavedRefusesTheQuitAndIsKeptForACopy)
{
    const NoteRecord open = note(QStringLiteral("open"), Rect(100, 100, 300, 300));
    startWith({open});
    EXPECT_EQ(desktop->room<NoteFlush>().pendingFanQuickJotText(), std::nullopt);
    showFullPicture();
    TestFullPictureOverview &overview = *fullPictures.current;
    // The draft is set straight on the test overview, and pendingFanQuickJotText has to read it
    // from there while the overview is open.
    overview.draft = FullPictureOverview::QuickJotDraft{open.id, QStringLiteral("milk")};
    EXPECT_EQ(desktop->room<NoteFlush>().pendingFanQuickJotText(), QStringLiteral("milk"));

    // An overview that refuses to hide must turn the flush into SaveFailed, which keeps the
    // program from quitting with the text unsaved. Once it agrees to hide, the same flush
    // succeeds.
    overview.refusesToHide = true;
    EXPECT_EQ(desktop->room<NoteFlush>().flushForQuit(),
              (std::expected<void, FlushFailure>(std::unexpected(FlushFailure::SaveFailed))));
    overview.refusesToHide = false;
    // The outer parentheses keep the comma between the template arguments from splitting the
    // macro's arguments. An empty std::expected<void, ...> means success.
    EXPECT_EQ(desktop->room<NoteFlush>().flushForQuit(), (std::expected<void, FlushFailure>{}));
}

} // namespace
