/*
 * Drives a whole OnboardingManager through its steps and checks which step, callout, hint or
 * closing panel results. Each manager test builds its own TourFixture, adds notes, starts the tour
 * and then alternates between calls to the tour and runs of the manual clock, since a step changes
 * only after its fade. What the tour asked of the desktop is read from the fake windows, such as
 * the seen marks and the Settings openings. Notes have to be added before the start, because the
 * tour picks its target there and does not start without one. One test stands apart and checks the
 * cache behind the callout's size.
 */
#include "TourFixture.h"

#include "settings/onboarding/OnboardingCalloutSizing.h"
#include "settings/onboarding/OnboardingCalloutView.h"
#include "settings/onboarding/OnboardingDoneView.h"
#include "settings/onboarding/OnboardingTourPanel.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

TEST(OnboardingManagerTest, StartsOnTheMostRecentlyViewedNote)
{
    TourFixture f;
    const QUuid older = f.windows.addNote(QRect(400, 200, 300, 300));
    // addNote puts the new id at the front of the viewed order, so the note added last is the one
    // viewed most recently.
    const QUuid newer = f.windows.addNote(QRect(800, 200, 300, 300));
    f.tour.start();
    ASSERT_TRUE(f.tour.isActive());
    EXPECT_EQ(f.tour.targetNoteID(), newer);
    EXPECT_NE(f.tour.targetNoteID(), older);
    f.settle();
    ASSERT_TRUE(f.tour.noteCalloutPanel());
    EXPECT_TRUE(f.tour.noteCalloutPanel()->isVisible());
    EXPECT_EQ(f.tour.calloutBody(),
              u"Click and drag a note's title bar to move it around on screen.");
    EXPECT_TRUE(f.tour.isTourTargetNote(newer));
    EXPECT_FALSE(f.tour.isTourTargetNote(older));
}

TEST(OnboardingManagerTest, WithoutNotesTheTourDoesNotStart)
{
    TourFixture f;
    f.tour.start();
    EXPECT_FALSE(f.tour.isActive());
}

TEST(OnboardingManagerTest, Navigation)
{
    TourFixture f;
    f.windows.addNote(QRect(400, 200, 300, 300));
    // With the Spring off its two steps drop out of the tour, so InsertObjects leads straight to
    // FanMode. With it on, SpringBubbles would come next.
    f.windows.spring = false;
    f.tour.start();
    f.settle();

    // Back on the first step does nothing.
    EXPECT_FALSE(f.tour.canGoBack());
    f.tour.goBackInTour();
    f.settle();
    EXPECT_EQ(f.tour.stepIndex(), int(OnboardingStep::MoveNote));

    // Two quick presses advance one step.
    f.tour.advanceTour();
    // No time passes between the two calls, so this one arrives while the first is still fading
    // and is dropped, not queued.
    f.tour.advanceTour();
    f.settle();
    EXPECT_EQ(f.tour.stepIndex(), int(OnboardingStep::ResizeNote));
    EXPECT_TRUE(f.tour.canGoBack());

    f.goTo(OnboardingStep::InsertObjects);
    EXPECT_EQ(f.tour.stepIndex(), int(OnboardingStep::InsertObjects));
    f.tour.advanceTour();
    f.settle();
    EXPECT_EQ(f.tour.stepIndex(), int(OnboardingStep::FanMode));
    EXPECT_EQ(f.tour.tourStepCount(), 11);
    EXPECT_EQ(f.tour.tourStepNumber(), 6);
    // Asserted first, as the next line dereferences the optional.
    ASSERT_TRUE(f.tour.calloutDemoImageName());
    EXPECT_EQ(*f.tour.calloutDemoImageName(), u"FanDemo");
    // The Fan lesson's two halves: Next and Back switch between them on the step.
    f.tour.advanceTour();
    f.settle();
    EXPECT_EQ(f.tour.stepIndex(), int(OnboardingStep::FanMode));
    EXPECT_EQ(f.tour.fanLessonPhase(), OnboardingFanLessonPhase::QuickJot);
    EXPECT_EQ(f.tour.calloutTitle(), u"Jot in Fan");
    EXPECT_FALSE(f.tour.calloutDemoSize());
    f.tour.goBackInTour();
    f.settle();
    EXPECT_EQ(f.tour.stepIndex(), int(OnboardingStep::FanMode));
    EXPECT_EQ(f.tour.fanLessonPhase(), OnboardingFanLessonPhase::Overview);
    f.tour.goBackInTour();
    f.settle();
    EXPECT_EQ(f.tour.stepIndex(), int(OnboardingStep::InsertObjects));

    f.tour.skipToTourEnd();
    f.settle();
    EXPECT_EQ(f.tour.currentStep(), OnboardingStep::Done);
    EXPECT_TRUE(f.tour.isActive());
    // Reaching the closing panel does not yet mark the tour as seen. That happens when the panel
    // is finished, here by a second skip from the Done step.
    EXPECT_EQ(f.windows.seenMarks, 0);
    f.tour.skipToTourEnd();
    f.settle();
    EXPECT_FALSE(f.tour.isActive());
    EXPECT_EQ(f.windows.seenMarks, 1);
    EXPECT_FALSE(f.tour.noteCalloutPanel()->isVisible());
    EXPECT_FALSE(f.tour.donePanel()->isVisible());
}

TEST(OnboardingManagerTest, TheDonePanelEndsTheTourAfterEightSecondsOrOnDone)
{
    TourFixture f;
    f.windows.addNote(QRect(400, 200, 300, 300));
    f.tour.start();
    f.settle();
    f.tour.skipToTourEnd();
    f.settle(); // one second of the eight
    ASSERT_EQ(f.tour.currentStep(), OnboardingStep::Done);
    ASSERT_TRUE(f.tour.donePanel());
    EXPECT_TRUE(f.tour.donePanel()->isVisible());
    EXPECT_FALSE(f.tour.noteCalloutPanel()->isVisible()) << "the step callout gives way";
    EXPECT_EQ(f.tour.donePanel()->frame().size, Size(326, 168));
    EXPECT_EQ(f.tour.calloutTitle(), u"You're all set!");
    // With the second from settle this makes 7.8 seconds, just short of eight. The next half
    // second brings it to 8.3 and past the end.
    f.scheduler.advanceSeconds(6.8);
    EXPECT_TRUE(f.tour.isActive());
    f.scheduler.advanceSeconds(0.5);
    EXPECT_FALSE(f.tour.isActive());
    EXPECT_EQ(f.windows.seenMarks, 1);
    EXPECT_FALSE(f.tour.donePanel()->isVisible());

    // A restarted tour is not ended by the earlier run's finish; its Done button ends it.
    f.tour.start();
    f.settle();
    f.tour.skipToTourEnd();
    f.scheduler.advanceSeconds(0.5);
    // Stopped half a second into this closing panel, so a finish left over from it would come due
    // 7.5 seconds later, in the middle of the next run.
    f.tour.stop();
    f.tour.start();
    f.settle();
    f.tour.skipToTourEnd();
    // The stopped run's panel came up 0.5 + 1 + 7.6 = 9.1 seconds ago, so its finish would have
    // fired by now. The new panel has stood for 7.6 seconds and must still be there.
    f.scheduler.advanceSeconds(7.6);
    EXPECT_TRUE(f.tour.isActive()) << "only the new panel's eight seconds count";
    f.tour.doneView()->doneButton()->click();
    f.settle();
    EXPECT_FALSE(f.tour.isActive());
    // Three runs, two marks: the run that was stopped does not count as seen.
    EXPECT_EQ(f.windows.seenMarks, 2);
}

TEST(OnboardingManagerTest, SettingsStepsOpenTheWindowOnTheirTabAndKeepTheUserThere)
{
    TourFixture f;
    f.windows.addNote(QRect(400, 200, 300, 300));
    f.tour.start();
    f.settle();
    EXPECT_TRUE(f.tour.allowsPreferencesTab(PrefsTab::General)) << "outside the Settings steps";
    // The fake only records requests to open Settings and shows no window, so the tests report its
    // opening and closing to the tour themselves.
    f.tour.preferencesDidOpen();
    f.tour.preferencesDidClose();
    EXPECT_FALSE(f.tour.hintPanel() && f.tour.hintPanel()->isVisible())
        << "no hint for a window closed outside the Settings steps";

    f.goTo(OnboardingStep::Icons);
    ASSERT_FALSE(f.windows.preferencesOpenings.isEmpty());
    EXPECT_EQ(f.windows.preferencesOpenings.last(), std::optional<PrefsTab>(PrefsTab::Appearance));
    EXPECT_TRUE(f.tour.allowsPreferencesTab(PrefsTab::Appearance));
    EXPECT_FALSE(f.tour.allowsPreferencesTab(PrefsTab::General));
    EXPECT_FALSE(f.tour.noteCalloutPanel()->isVisible()) << "the callout waits for the window";

    // The window shows: the callout follows 0.38 s later, once it switched tabs.
    f.tour.preferencesDidOpen();
    // Bracketing the delay: at 0.3 seconds the callout must still be away, and at 0.4 it must be
    // there.
    f.scheduler.advanceSeconds(0.3);
    EXPECT_FALSE(f.tour.noteCalloutPanel()->isVisible());
    f.scheduler.advanceSeconds(0.1);
    EXPECT_TRUE(f.tour.noteCalloutPanel()->isVisible());

    // Closed, it leaves the hint; reopened, the callout again and not the hint.
    f.tour.preferencesDidClose();
    EXPECT_FALSE(f.tour.noteCalloutPanel()->isVisible());
    ASSERT_TRUE(f.tour.hintPanel());
    EXPECT_TRUE(f.tour.hintPanel()->isVisible());
    const auto *message = f.tour.hintPanel()->findChild<QLabel *>("onboarding-hint-message");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), u"Open Settings to continue");
    f.tour.preferencesDidOpen();
    EXPECT_FALSE(f.tour.hintPanel()->isVisible());
    f.scheduler.advanceSeconds(0.3);
    EXPECT_FALSE(f.tour.noteCalloutPanel()->isVisible());
    f.scheduler.advanceSeconds(0.1);
    EXPECT_TRUE(f.tour.noteCalloutPanel()->isVisible());

    // A presentation cut short by a close never shows.
    f.tour.advanceTour();
    // Long enough for the fade to end, the step to change and Settings to be asked for its new
    // tab, but too short for the callout to be presented.
    f.scheduler.advanceSeconds(0.2);
    EXPECT_EQ(f.tour.currentStep(), OnboardingStep::DefaultStyle);
    EXPECT_EQ(f.windows.preferencesOpenings.last(),
              std::optional<PrefsTab>(PrefsTab::DefaultNote));
    f.tour.preferencesDidClose();
    // A full second outlasts the presentation that was pending at the close, so if it had
    // survived, the callout would be showing now.
    f.settle();
    EXPECT_FALSE(f.tour.noteCalloutPanel()->isVisible());
    EXPECT_TRUE(f.tour.hintPanel()->isVisible());
}

TEST(OnboardingManagerTest, NextIsDroppedWhileTheFadeRuns)
{
    TourFixture f;
    f.windows.addNote(QRect(400, 200, 300, 300));
    f.tour.start();
    f.settle();
    f.tour.advanceTour();
    EXPECT_TRUE(f.tour.isTransitioning());
    // Still inside the fade, so the second press is dropped although some time has passed since
    // the first.
    f.scheduler.advanceSeconds(0.05);
    f.tour.advanceTour();
    f.settle();
    EXPECT_EQ(f.tour.stepIndex(), int(OnboardingStep::ResizeNote));
}

TEST(OnboardingManagerTest, StepEventsCountOnlyOnTheirStep)
{
    TourFixture f;
    const QUuid other = f.windows.addNote(QRect(100, 100, 300, 300));
    const QUuid target = f.windows.addNote(QRect(700, 200, 300, 300));
    f.tour.start();
    f.settle();
    // A resize reported on the move step is ignored; it is not saved up for the resize step
    // either, as the second report further down is the one that moves the tour on.
    f.tour.noteDidResize();
    f.settle();
    EXPECT_EQ(f.tour.stepIndex(), int(OnboardingStep::MoveNote));
    // Any note's move counts.
    f.tour.noteDidMove(other);
    f.settle();
    EXPECT_EQ(f.tour.stepIndex(), int(OnboardingStep::ResizeNote));
    f.tour.noteDidResize();
    f.settle();
    EXPECT_EQ(f.tour.stepIndex(), int(OnboardingStep::Peek));

    f.goTo(OnboardingStep::InsertObjects);
    // The flag is set by hand, standing in for a popover the user opened. The fake clears it only
    // in closeTourContextPopover, so finding it gone at the end proves the tour made that call.
    f.windows.popovers.insert(target);
    EXPECT_FALSE(f.tour.handleInsertAction(other));
    EXPECT_EQ(f.tour.stepIndex(), int(OnboardingStep::InsertObjects));
    EXPECT_TRUE(f.tour.handleInsertAction(target));
    f.settle();
    EXPECT_EQ(f.tour.stepIndex(), int(OnboardingStep::SpringBubbles));
    // Leaving the insert step closes the target's popover.
    EXPECT_FALSE(f.windows.popovers.contains(target));
}

TEST(OnboardingManagerTest, ALiveResizeCompletesOnlyBeyondFourPoints)
{
    TourFixture f;
    const QUuid target = f.windows.addNote(QRect(700, 200, 300, 300));
    f.tour.start();
    f.goTo(OnboardingStep::ResizeNote);
    QWidget *window = f.windows.tourNoteWindow(target);
    // Both sides change by exactly 4 from the starting 300 by 300, which does not count yet.
    window->resize(304, 296);
    f.tour.noteLiveResizeDidEnd(target);
    f.settle();
    EXPECT_EQ(f.tour.stepIndex(), int(OnboardingStep::ResizeNote));
    // Five points on one side are enough, with the other back at its start. The change is measured
    // from the size at the start of the step: from the 304 by 296 of the last attempt it would be
    // only 1 and 4, and the step would not complete.
    window->resize(305, 300);
    f.tour.noteLiveResizeDidEnd(target);
    f.settle();
    EXPECT_EQ(f.tour.stepIndex(), int(OnboardingStep::Peek));
}

TEST(OnboardingManagerTest, PeekCompletesOnceTheNoteWasHiddenAndCameBack)
{
    TourFixture f;
    const QUuid target = f.windows.addNote(QRect(700, 200, 300, 300));
    f.tour.start();
    f.goTo(OnboardingStep::Peek);
    QWidget *window = f.windows.tourNoteWindow(target);
    // Hiding is only the first half. The tour has to remember it, because by the time the step
    // completes the window is visible again and looks as it did before.
    window->hide();
    f.tour.peekStateDidChange();
    f.settle();
    EXPECT_EQ(f.tour.stepIndex(), int(OnboardingStep::Peek));
    window->show();
    f.tour.peekStateDidChange();
    f.settle();
    EXPECT_EQ(f.tour.stepIndex(), int(OnboardingStep::RightClickNote));
}

TEST(OnboardingManagerTest, LosingTheTargetNote)
{
    TourFixture f;
    const QUuid first = f.windows.addNote(QRect(100, 100, 300, 300));
    const QUuid second = f.windows.addNote(QRect(500, 100, 300, 300));
    const QUuid target = f.windows.addNote(QRect(900, 100, 300, 300));
    f.tour.start();
    f.goTo(OnboardingStep::Peek);
    // The second was viewed after the first; the closing note is still listed as it goes.
    f.tour.handleTargetNoteRemoved(target);
    f.windows.closeNote(target);
    f.settle();
    EXPECT_EQ(f.tour.targetNoteID(), second);
    // Losing the target also moves the tour on from Peek, rather than repeating the step with the
    // new note.
    EXPECT_EQ(f.tour.stepIndex(), int(OnboardingStep::RightClickNote));

    // The first note is not the target, so its going changes nothing.
    f.tour.handleTargetNoteRemoved(first);
    f.settle();
    EXPECT_EQ(f.tour.stepIndex(), int(OnboardingStep::RightClickNote));

    // Taken off the list without telling the tour, so that only the second note, the current
    // target, is left.
    f.windows.closeNote(first);
    f.tour.handleTargetNoteRemoved(second);
    f.settle();
    // The only note listed is the one going away: the tour goes to its end.
    EXPECT_EQ(f.tour.currentStep(), OnboardingStep::Done);
}

TEST(OnboardingManagerTest, QuestionsFollowTheStep)
{
    TourFixture f;
    const QUuid target = f.windows.addNote(QRect(700, 200, 300, 300));
    // There is no target before the start, even though a note is open.
    EXPECT_FALSE(f.tour.isTourTargetNote(target));
    f.tour.start();
    f.settle();
    EXPECT_TRUE(f.tour.pinsTitleControls(target));
    EXPECT_TRUE(f.tour.isMoveNoteTarget(target));
    const Rect callout = f.tour.noteCalloutPanel()->frame();
    // The panels claim some room around themselves: a rectangle 7 points to the right of the
    // callout still touches it, one 9 points away does not.
    EXPECT_TRUE(f.tour.tourPanelsIntersect(Rect(callout.maxX() + 7, callout.minY(), 10, 10)));
    EXPECT_FALSE(f.tour.tourPanelsIntersect(Rect(callout.maxX() + 9, callout.minY(), 10, 10)));
    f.goTo(OnboardingStep::ResizeNote);
    EXPECT_FALSE(f.tour.pinsTitleControls(target));
    f.goTo(OnboardingStep::SpringMouseover);
    // The mouseover lesson is about the Spring, so the note stops being the tour's target there
    // and the step counts as standalone.
    EXPECT_FALSE(f.tour.isTourTargetNote(target));
    EXPECT_TRUE(f.tour.isCurrentStandaloneStep(OnboardingStep::SpringMouseover));
}

TEST(OnboardingManagerTest, TheCalloutFollowsItsNote)
{
    TourFixture f;
    const QUuid target = f.windows.addNote(QRect(700, 200, 300, 300));
    f.tour.start();
    f.settle();
    OnboardingTourPanel *panel = f.tour.noteCalloutPanel();
    QWidget *note = f.windows.tourNoteWindow(target);
    note->move(600, 250);
    // Lets the note's move event reach the tour before the panel's place is read. No clock is run,
    // so the callout has to follow at once and not glide.
    QCoreApplication::processEvents();
    // Left of the note by its gap, level with the title bar.
    EXPECT_EQ(panel->geometry().right() + 1, note->frameGeometry().left() - 3);
    EXPECT_NEAR(panel->geometry().top() + f.tour.calloutArrow()->position,
                note->frameGeometry().top() + 16, 1);
    ASSERT_TRUE(f.tour.calloutArrow());
    EXPECT_EQ(f.tour.calloutArrow()->edge, OnboardingCalloutArrow::Edge::Trailing);
}

TEST(OnboardingCalloutSizingTest, MeasuresOncePerTextAndBackButton)
{
    // The counter is shared by the whole process and other tests may have raised it, so only the
    // difference is checked.
    const int before = OnboardingCalloutSizing::measuredCount();
    const Size plain = OnboardingCalloutSizing::size(QStringLiteral("T"), QStringLiteral("B"), false);
    const Size again = OnboardingCalloutSizing::size(QStringLiteral("T"), QStringLiteral("B"), false);
    OnboardingCalloutSizing::size(QStringLiteral("T"), QStringLiteral("B"), true);
    EXPECT_EQ(plain, again);
    EXPECT_EQ(plain.width, 326);
    EXPECT_GE(plain.height, 168);
    // Three calls, two measurements: the second call repeats the first one's key, while the third
    // differs in its back button and is measured anew.
    EXPECT_EQ(OnboardingCalloutSizing::measuredCount(), before + 2);
    // One word of 2000 letters with no space to break at. The height must still grow beyond the
    // minimum of 168 instead of the text being taken for a single line.
    const QString longBody(2000, u'w');
    EXPECT_GT(OnboardingCalloutSizing::size(QStringLiteral("T"), longBody, false).height, 168);
}

TEST(OnboardingManagerTest, LaterLessonEntryPoints)
{
    TourFixture f;
    f.windows.addNote(QRect(400, 200, 300, 300));
    f.tour.start();
    f.settle();
    // Off their steps both calls return false, which leaves the tap and the Escape key to their
    // usual handlers.
    EXPECT_FALSE(f.tour.consumeFanBubbleTap());
    EXPECT_FALSE(f.tour.handleFanEscape());
    f.goTo(OnboardingStep::SpringMouseover);
    EXPECT_TRUE(f.tour.consumeFanBubbleTap());
    f.settle();
    EXPECT_EQ(f.tour.currentStep(), OnboardingStep::FanMode);
    // Until the lesson's quick-jot half, a committed jot does not move the step on.
    f.tour.noteFanQuickJotSubmitted();
    f.settle();
    EXPECT_EQ(f.tour.currentStep(), OnboardingStep::FanMode);
    // On the Fan step Next first switches to the quick-jot half. Only from there does a committed
    // jot complete the step.
    f.tour.advanceTour();
    f.settle();
    f.tour.noteFanQuickJotSubmitted();
    f.settle();
    EXPECT_EQ(f.tour.currentStep(), OnboardingStep::YourNotes);
    f.tour.goBackInTour();
    f.settle();
    EXPECT_EQ(f.tour.currentStep(), OnboardingStep::FanMode);
    // Escape in the Fan leaves the lesson at once.
    EXPECT_TRUE(f.tour.handleFanEscape());
    f.settle();
    EXPECT_EQ(f.tour.currentStep(), OnboardingStep::YourNotes);
    // Leaving the step also puts the lesson back to its first half, so the phase does not linger
    // from the last visit.
    EXPECT_EQ(f.tour.fanLessonPhase(), OnboardingFanLessonPhase::Overview);
}
