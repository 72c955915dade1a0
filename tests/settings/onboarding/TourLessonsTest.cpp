/*
 * Follows the single lessons of the tour and checks where their callouts stand, what they point at
 * and what a lesson leaves behind. Each test brings a TourFixture to a step, sets the fake frames
 * or widgets the lesson looks at, and compares the callout's frame with them. Frames are in a
 * space whose y grows upwards, so Qt geometry goes through ScreenSpace first, and "below" means a
 * smaller y. An arrow's position counts from the callout's top on a side edge and from its left on
 * the top edge. Other checks read the fake windows to see that borrowed things are returned.
 */
#include "TourFixture.h"
#include "platform/desktop/ScreenSpace.h"
#include "settings/onboarding/OnboardingSpringTourBubblePanel.h"
#include "settings/onboarding/OnboardingSpringTourDemoController.h"
#include "settings/onboarding/OnboardingTourPanel.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Empty when there is no panel, when it is hidden and when it has no label, so an empty result
// stands for "no hint on screen".
QString hintText(const OnboardingManager &tour)
{
    if (!tour.hintPanel() || !tour.hintPanel()->isVisible())
        return {};
    const auto *label = tour.hintPanel()->findChild<QLabel *>("onboarding-hint-message");
    return label ? label->text() : QString();
}

Rect visibleFrame()
{
    return ScreenSpace::visibleFrameOf(*QGuiApplication::primaryScreen());
}

} // namespace

TEST(TourLessonsTest, TheTrayStepOpensTheMenuAndStandsBesideIt)
{
    TourFixture f;
    f.windows.addNote(QRect(100, 100, 300, 300));
    const Rect v = visibleFrame();
    // More than 300 points from the right edge, at the top.
    const Rect item(v.maxX() - 340, v.maxY() - 24, 24, 24);
    int pulses = 0;
    // Of the four callbacks the test fills two: the first counts the icon's pulses, the third
    // tells the tour where the tray item is.
    f.tour.setTray({[&pulses] { ++pulses; }, {}, [item] { return std::optional<Rect>(item); }, {}});
    f.tour.start();
    f.goTo(OnboardingStep::YourNotes);
    ASSERT_EQ(f.tour.currentStep(), OnboardingStep::YourNotes);
    EXPECT_EQ(f.windows.trayMenuOpenings, 1) << "the tour opens the menu itself";

    // A tray that did not open its menu: the hint and the pulse, until the user opens it.
    EXPECT_EQ(hintText(f.tour), u"Click the Mirvo icon in your tray to continue");
    EXPECT_EQ(pulses, 1);
    // The fake's openTrayMenu only counts, so no menu ever reports back. The test plays the menu's
    // part from here on.
    f.tour.menuBarMenuWillOpen();
    f.settle();
    EXPECT_TRUE(hintText(f.tour).isEmpty());
    ASSERT_TRUE(f.tour.noteCalloutPanel()->isVisible());
    const Rect callout = f.tour.noteCalloutPanel()->frame();
    // The callout stands to the left of the item with a gap of 8, its top 160 points below the
    // item's lower edge. The arrow points right, 34 points down from the callout's top.
    EXPECT_NEAR(callout.maxX(), item.minX() - 8, 0.5);
    EXPECT_NEAR(callout.maxY(), item.minY() - 160, 0.5);
    EXPECT_EQ(f.tour.calloutArrow(),
              (OnboardingCalloutArrow{OnboardingCalloutArrow::Edge::Trailing, 34}));

    // The click that closes the menu counts as Next within 4 points of the button only.
    const Rect next = f.tour.menuStepNextButtonScreenRect();
    // Guards the next checks: an empty rectangle would still give coordinates, and the pointer
    // would be measured against nothing.
    ASSERT_FALSE(next.isEmpty());
    const auto closeWithPointerAt = [&](double outside) {
        // The pointer goes to the right of the button at its middle height, so the distance is
        // purely horizontal. It is set before the close is reported, as the tour looks at it in
        // that moment. The point has to be turned back into Qt's downward y.
        QCursor::setPos(ScreenSpace::toQt(Point{next.maxX() + outside, next.midY()}).toPoint());
        f.tour.menuBarMenuDidClose();
        f.settle();
    };
    closeWithPointerAt(5);
    EXPECT_EQ(f.tour.currentStep(), OnboardingStep::YourNotes);
    EXPECT_TRUE(f.tour.noteCalloutPanel()->isVisible()) << "the callout stays for the next try";
    // The miss has closed the menu, so it has to open again before another close can count.
    f.tour.menuBarMenuWillOpen();
    f.settle();
    closeWithPointerAt(3);
    EXPECT_EQ(f.tour.currentStep(), OnboardingStep::Icons);
}

TEST(TourLessonsTest, TheToolbarAndInsertCalloutsStandBesideThePopover)
{
    TourFixture f;
    const QUuid note = f.windows.addNote(QRect(100, 100, 300, 300));
    f.tour.start();
    f.goTo(OnboardingStep::RightClickNote);
    const Rect noteFrame =
        ScreenSpace::fromQt(QRectF(f.windows.tourNoteWindow(note)->frameGeometry()));
    // The popover's right side is 220 points from the note's left edge and its top 20 below the
    // note's top. The callout's place follows from these numbers and not from the note.
    const Rect popover(noteFrame.minX() + 20, noteFrame.maxY() - 420, 200, 400);
    f.windows.popovers.insert(note);
    f.windows.popoverFrames.insert(note, popover);
    // The flag and the frame are set before this call, because the tour reads them when it places
    // the callout. The report itself completes the right-click step.
    f.tour.contextPopoverDidOpen();
    f.settle();
    ASSERT_EQ(f.tour.currentStep(), OnboardingStep::NoteToolbar);
    const Rect toolbar = f.tour.noteCalloutPanel()->frame();
    EXPECT_NEAR(toolbar.minX(), popover.maxX() + 14, 0.5);
    ASSERT_TRUE(f.tour.calloutArrow());
    EXPECT_EQ(f.tour.calloutArrow()->edge, OnboardingCalloutArrow::Edge::Leading);
    // The top minus the arrow's position is the height the arrow points at: 32 below the popover's
    // top. On the insert step it points 238 below, further down the same popover.
    EXPECT_NEAR(toolbar.maxY() - f.tour.calloutArrow()->position, popover.maxY() - 32, 0.5);

    f.tour.advanceTour();
    f.settle();
    ASSERT_EQ(f.tour.currentStep(), OnboardingStep::InsertObjects);
    EXPECT_NEAR(f.tour.noteCalloutPanel()->frame().maxY() - f.tour.calloutArrow()->position,
                popover.maxY() - 238, 0.5);
}

TEST(TourLessonsTest, TheFanCalloutRisesAboveTheScreensMiddleInBothHalves)
{
    TourFixture f;
    f.windows.addNote(QRect(100, 100, 300, 300));
    f.tour.start();
    f.goTo(OnboardingStep::FanMode);
    ASSERT_EQ(f.tour.currentStep(), OnboardingStep::FanMode);
    const Rect v = visibleFrame();
    const Rect overview = f.tour.noteCalloutPanel()->frame();
    EXPECT_TRUE(f.tour.noteCalloutPanel()->isVisible());
    EXPECT_NEAR(overview.midX(), v.midX(), 0.5);
    // Kept 8 points inside a screen too short for the full rise.
    EXPECT_NEAR(overview.minY(), std::min(v.midY() + 193.33, v.maxY() - overview.height() - 8),
                0.5);
    EXPECT_FALSE(f.tour.calloutArrow());
    EXPECT_EQ(f.windows.fullPictureOpenings, 1);
    // Settings coming and going on the step asks the open Full Picture for its Fan again.
    f.tour.preferencesDidOpen();
    f.tour.preferencesDidClose();
    // One request for the opening and one for the closing.
    EXPECT_EQ(f.windows.fanLayoutRequests, 2);
    EXPECT_EQ(f.windows.fullPictureOpenings, 1) << "the Full Picture is not opened twice";

    f.tour.advanceTour();
    f.settle();
    EXPECT_EQ(f.tour.fanLessonPhase(), OnboardingFanLessonPhase::QuickJot);
    const Rect quickJot = f.tour.noteCalloutPanel()->frame();
    EXPECT_TRUE(f.tour.noteCalloutPanel()->isVisible());
    // The quick-jot half rises 4 points higher than the overview, with the same limit at the top
    // of the screen.
    EXPECT_NEAR(quickJot.minY(), std::min(v.midY() + 197.33, v.maxY() - quickJot.height() - 8),
                0.5);
    f.tour.advanceTour();
    f.settle();
    EXPECT_EQ(f.tour.currentStep(), OnboardingStep::YourNotes);
}

TEST(TourLessonsTest, TheSpringStepDocksTheCollapsedNoteAndGoingBackUndoesIt)
{
    TourFixture f;
    const QUuid note = f.windows.addNote(QRect(100, 100, 300, 300));
    f.tour.start();
    f.goTo(OnboardingStep::SpringBubbles);
    ASSERT_EQ(f.tour.currentStep(), OnboardingStep::SpringBubbles);
    EXPECT_TRUE(f.tour.noteCalloutPanel()->isVisible()) << "the callout stands by the note";
    EXPECT_TRUE(f.tour.isSpringBubblesTarget(note));

    // The user folds the note with its collapse chip: docked, the Spring step follows.
    f.tour.dockTargetBubbleIntoSpring(note);
    EXPECT_TRUE(f.windows.docked.isEmpty()) << "a note that is no bubble is not docked";
    // Stands in for the collapse chip, which folds the note before the docking is asked for.
    f.windows.bubbles.insert(note);
    f.tour.dockTargetBubbleIntoSpring(note);
    EXPECT_TRUE(f.windows.docked.contains(note));
    EXPECT_TRUE(f.windows.springHeldForTour);
    // The docking callback is still held back in pendingDock, so the tour is waiting for the
    // bubble.
    f.tour.advanceTour();
    f.settle();
    EXPECT_EQ(f.tour.currentStep(), OnboardingStep::SpringBubbles)
        << "Next waits for the bubble to land";
    ASSERT_TRUE(f.windows.pendingDock);
    // Reporting the landing is enough to move the tour on. The Next pressed before is not needed
    // again, nor does it carry the tour one step too far.
    f.windows.pendingDock();
    f.settle();
    EXPECT_EQ(f.tour.currentStep(), OnboardingStep::SpringMouseover);

    // Back brings the note out of the Spring as a window and gives the Spring back.
    f.tour.goBackInTour();
    f.settle();
    EXPECT_EQ(f.tour.currentStep(), OnboardingStep::SpringBubbles);
    EXPECT_FALSE(f.windows.bubbles.contains(note));
    EXPECT_FALSE(f.windows.springHeldForTour);

    // Next from the step folds the note itself, once.
    f.tour.advanceTour();
    f.settle();
    // Unlike after the chip, no landing is reported here, yet the step still changes: Next does
    // not depend on the docking callback.
    EXPECT_EQ(f.tour.currentStep(), OnboardingStep::SpringMouseover);
    EXPECT_TRUE(f.windows.bubbles.contains(note));
    // Leaving by a skip must release the Spring just as Back does.
    f.tour.skipToTourEnd();
    f.settle();
    EXPECT_FALSE(f.windows.springHeldForTour);
}

TEST(TourLessonsTest, TheSpringCalloutPointsAtTheReportedCollapseChip)
{
    TourFixture f;
    const QUuid note = f.windows.addNote(QRect(100, 100, 300, 300));
    f.tour.start();
    // The tour is still on its first step, so the frame is dropped and not kept for later.
    f.tour.reportSpringCollapseControlFrame(note, Rect(10, 10, 20, 20));
    EXPECT_FALSE(f.tour.springCollapseControlFrame()) << "heard only on the Spring step";
    f.goTo(OnboardingStep::SpringBubbles);
    const Rect before = f.tour.noteCalloutPanel()->frame();
    const Rect noteFrame =
        ScreenSpace::fromQt(QRectF(f.windows.tourNoteWindow(note)->frameGeometry()));
    // A chip in the note's upper right corner, its right side 20 points in from the note's edge
    // and its top 10 below the note's top.
    const Rect chip(noteFrame.maxX() - 40, noteFrame.maxY() - 30, 20, 20);
    f.tour.reportSpringCollapseControlFrame(note, chip);
    EXPECT_EQ(f.tour.springCollapseControlFrame(), std::optional<Rect>(chip));
    // Read without running the clock: the callout moves within the report itself.
    EXPECT_NE(f.tour.noteCalloutPanel()->frame(), before) << "the callout follows the chip";
}

TEST(TourLessonsTest, TheSettingsCalloutStandsAtTheWindowsEdgeAndFollowsIt)
{
    TourFixture f;
    f.windows.addNote(QRect(100, 100, 300, 300));
    QWidget prefs;
    // The widget is not passed to the tour anywhere; its object name is what sets it apart from
    // the other top-level windows. It is shown before preferencesDidOpen, so the tour has a window
    // to stand beside when it looks.
    prefs.setObjectName("preferences-centered-title");
    prefs.setGeometry(40, 40, 400, 400);
    prefs.show();
    f.tour.start();
    f.goTo(OnboardingStep::Icons);
    f.tour.preferencesDidOpen();
    f.settle();
    ASSERT_TRUE(f.tour.noteCalloutPanel()->isVisible());
    const auto expectBesideWindow = [&] {
        const Rect window = ScreenSpace::fromQt(QRectF(prefs.frameGeometry()));
        const Rect callout = f.tour.noteCalloutPanel()->frame();
        const Rect v = visibleFrame();
        // The callout overlaps the window by 28 points: beside a right edge at 440 it begins at
        // 412.
        EXPECT_NEAR(callout.minX(), window.maxX() - 28, 0.5);
        // The lower edge stands 290 below the window's top, held inside the visible frame. For a
        // window top at 200 on a screen starting at 0 that would be -90, so the callout rests on
        // the screen's lower edge.
        EXPECT_NEAR(callout.minY(),
                    std::clamp(window.maxY() - 290, v.minY(), v.maxY() - callout.height()), 0.5);
    };
    expectBesideWindow();
    prefs.move(20, 60);
    // Delivers the window's move to the tour. The clock is not run, so the callout must follow
    // straight away.
    QCoreApplication::processEvents();
    expectBesideWindow();
}

TEST(TourLessonsTest, TheSpringLessonTurnsTheHoverRevealOnForItselfOnly)
{
    TourFixture f;
    f.windows.addNote(QRect(400, 100, 300, 300));
    // Set before the tour arrives, so the lesson finds a real Spring and does not bring up its
    // own.
    f.windows.springShown = true;
    f.tour.start();
    f.goTo(OnboardingStep::SpringMouseover);
    ASSERT_EQ(f.tour.currentStep(), OnboardingStep::SpringMouseover);
    // The reveal was off in the fake, so it is on because of the lesson. The tour keeps that in
    // springTourEnabledMouseover to know what it has to undo.
    EXPECT_TRUE(f.windows.revealOnHover);
    EXPECT_TRUE(f.tour.springTourEnabledMouseover());
    EXPECT_TRUE(f.windows.fanInSpring) << "the Fan bubble joins the Spring for the lesson";
    EXPECT_TRUE(f.windows.fanEmphasized);
    ASSERT_TRUE(f.tour.noteCalloutPanel()->isVisible());
    // The Spring at the left: the callout to its right, the arrow on its left edge.
    EXPECT_EQ(f.tour.calloutArrow()->edge, OnboardingCalloutArrow::Edge::Leading);
    // The Spring's right side is at 20 + 53 = 73, so the callout begins at 87.
    EXPECT_NEAR(f.tour.noteCalloutPanel()->frame().minX(), f.windows.springFrame.maxX() + 14, 0.5);

    // The callout follows the Spring as it moves, gliding there rather than jumping.
    const double before = f.tour.noteCalloutPanel()->frame().minY();
    f.windows.springFrame = Rect(20, 200, 53, 53);
    // Runs in steps of 5 milliseconds until the callout first moves, to catch the start of the
    // glide without assuming when the tour looks at the Spring again. The cap of 100 steps, half a
    // second, ends the loop if it never moves.
    for (int tick = 0; tick < 100 && f.tour.noteCalloutPanel()->frame().minY() == before; ++tick)
        f.scheduler.advanceSeconds(0.005);
    const double firstStep = f.tour.noteCalloutPanel()->frame().minY();
    ASSERT_LT(firstStep, before);
    // The Spring went down by 100 points. A jump would cover all of it in the first step, so the
    // first step must leave more than a point to go.
    EXPECT_GT(firstStep, before - 100 + 1) << "the callout glides, not jumps";
    f.scheduler.advanceSeconds(0.5);
    EXPECT_NEAR(f.tour.noteCalloutPanel()->frame().minY(), before - 100, 1);
    EXPECT_NEAR(f.tour.noteCalloutPanel()->frame().maxY() - f.tour.calloutArrow()->position,
                f.windows.springFrame.midY(), 0.5);

    struct Exit
    {
        const char *name;
        std::function<void(TourFixture &)> leave;
    };
    const Exit exits[] = {
        {"Next",
         [](TourFixture &t) {
             t.tour.advanceTour();
         }},
        {"Back",
         [](TourFixture &t) {
             t.tour.goBackInTour();
         }},
        {"Skip",
         [](TourFixture &t) {
             t.tour.skipToTourEnd();
         }},
        {"stop",
         [](TourFixture &t) {
             t.tour.stop();
         }},
    };
    for (const Exit &exit : exits) {
        // goTo moves forward only, so each way out needs a tour started from its first step again.
        f.tour.start();
        // Cleared after the start, so the lesson has something to turn on. Had it stayed on, the
        // tour would rightly leave it alone and the checks below would fail.
        f.windows.revealOnHover = false;
        f.goTo(OnboardingStep::SpringMouseover);
        ASSERT_EQ(f.tour.currentStep(), OnboardingStep::SpringMouseover) << exit.name;
        ASSERT_TRUE(f.windows.revealOnHover) << exit.name;
        exit.leave(f);
        f.settle();
        EXPECT_FALSE(f.windows.revealOnHover) << exit.name;
        EXPECT_FALSE(f.windows.fanInSpring) << exit.name;
        EXPECT_FALSE(f.windows.fanEmphasized) << exit.name;
    }

    // A reveal the user had on, and a Fan already in the Spring, stay.
    f.tour.start();
    // With both on beforehand, the fake answers false to the reveal and to the attaching of the
    // Fan. The tour then has nothing of its own to undo, and both must survive the skip.
    f.windows.revealOnHover = true;
    f.windows.fanInSpring = true;
    f.goTo(OnboardingStep::SpringMouseover);
    f.tour.skipToTourEnd();
    f.settle();
    EXPECT_TRUE(f.windows.revealOnHover);
    EXPECT_TRUE(f.windows.fanInSpring);
}

TEST(TourLessonsTest, WithoutASpringTheLessonShowsItsOwnBesideTheNote)
{
    TourFixture f;
    f.windows.addNote(QRect(100, 100, 300, 300));
    f.tour.start();
    f.goTo(OnboardingStep::SpringMouseover);
    ASSERT_EQ(f.tour.currentStep(), OnboardingStep::SpringMouseover);
    EXPECT_FALSE(f.tour.noteCalloutPanel()->isVisible()) << "the lesson waits for a Spring first";
    // The wait for a real Spring outlasts the one second of settle in goTo, but must be over after
    // 1.2 seconds more.
    f.scheduler.advanceSeconds(1.2);
    ASSERT_TRUE(f.tour.springTourDemo());
    EXPECT_TRUE(f.tour.springTourDemo()->anchor().isVisible());
    EXPECT_TRUE(f.tour.noteCalloutPanel()->isVisible());
    EXPECT_TRUE(f.tour.calloutArrow());
    f.tour.advanceTour();
    f.settle();
    EXPECT_EQ(f.tour.currentStep(), OnboardingStep::FanMode);
    // The demo object is still there after the lesson; only its panels are hidden.
    EXPECT_FALSE(f.tour.springTourDemo()->anchor().isVisible());
}

TEST(TourLessonsTest, TheFanStepShowsTheFullPictureAndItsCalloutAboveTheFan)
{
    TourFixture f;
    f.windows.addNote(QRect(100, 100, 300, 300));
    const Rect v = visibleFrame();
    // Low on the screen, so that the callout above it has room.
    f.windows.fullPictureFrame = Rect(v.minX() + 40, v.minY(), v.width() - 80, 60);
    f.tour.start();
    f.goTo(OnboardingStep::FanMode);
    ASSERT_EQ(f.tour.currentStep(), OnboardingStep::FanMode);
    EXPECT_TRUE(f.windows.fullPictureOpen);
    EXPECT_TRUE(f.tour.fullPictureDemoIsShown());
    const Rect fan = *f.windows.fullPictureFrame;
    EXPECT_NEAR(f.tour.noteCalloutPanel()->frame().minY(), fan.midY() + 193.33, 0.5);
    EXPECT_NEAR(f.tour.noteCalloutPanel()->frame().midX(), fan.midX(), 0.5);

    // The callout follows the Fan as it moves.
    f.windows.fullPictureFrame = Rect(fan.minX(), fan.minY() + 30, fan.width(), fan.height());
    ASSERT_TRUE(f.windows.fullPictureMoved);
    // The fake kept the callback the tour gave it, and the test calls it as the moving window
    // would. The frame is changed first, because the tour reads it from inside the callback.
    f.windows.fullPictureMoved();
    EXPECT_NEAR(f.tour.noteCalloutPanel()->frame().minY(), fan.midY() + 30 + 193.33, 0.5);

    // The shortcut closes the Fan and the callout with it; a press while it opens again is
    // swallowed; opening it was the overview's lesson, so the quick-jot half follows.
    EXPECT_TRUE(f.tour.handleFanShortcut());
    EXPECT_FALSE(f.windows.fullPictureOpen);
    EXPECT_FALSE(f.tour.noteCalloutPanel()->isVisible());
    // The clock stands still between these presses, so the third one falls into the opening begun
    // by this one.
    EXPECT_TRUE(f.tour.handleFanShortcut());
    EXPECT_TRUE(f.windows.fullPictureOpen);
    EXPECT_TRUE(f.tour.handleFanShortcut()) << "swallowed while the Fan opens";
    EXPECT_TRUE(f.windows.fullPictureOpen);
    f.settle();
    EXPECT_EQ(f.tour.fanLessonPhase(), OnboardingFanLessonPhase::QuickJot);
    EXPECT_TRUE(f.tour.noteCalloutPanel()->isVisible());

    // Leaving the step closes the Full Picture and the notes it opened.
    f.tour.advanceTour();
    f.settle();
    EXPECT_EQ(f.tour.currentStep(), OnboardingStep::YourNotes);
    EXPECT_FALSE(f.windows.fullPictureOpen);
    // One close for the whole step: shutting and opening the Fan by its shortcut does not close
    // the notes.
    EXPECT_EQ(f.windows.demoNoteCloses, 1);
    EXPECT_FALSE(f.tour.handleFanShortcut()) << "off the Fan step the shortcut is the user's";
}

TEST(TourLessonsTest, TheJotCalloutHangsUnderTheBarAndFollowsIt)
{
    TourFixture f;
    f.windows.addNote(QRect(100, 100, 300, 300));
    QWidget bar;
    bar.setGeometry(300, 120, 600, 120);
    int hides = 0;
    // The first callback gives the tour the bar to follow, visible or not; the second counts
    // requests to put it away.
    f.tour.setJotBar({[&bar]() -> QWidget * { return &bar; }, [&hides] { ++hides; }});
    f.tour.start();
    f.settle();
    const auto expectUnderBar = [&] {
        const Rect frame = ScreenSpace::fromQt(QRectF(bar.frameGeometry()));
        const Rect callout = f.tour.noteCalloutPanel()->frame();
        // The callout's top is 35.27 above the lower edge of the bar's frame, so the two
        // rectangles overlap. The frame's edge is therefore not where the callout hangs from.
        EXPECT_NEAR(callout.maxY(), frame.minY() + 39.27 - 4, 0.5);
        // The arrow is on the top edge, so its position counts from the left, and adding it to the
        // callout's left side gives the point under the bar's middle.
        EXPECT_NEAR(callout.minX() + f.tour.calloutArrow()->position, frame.midX(), 0.5);
        EXPECT_EQ(f.tour.calloutArrow()->edge, OnboardingCalloutArrow::Edge::Top);
    };

    // A hidden bar: the callout stands near the top of the screen's middle.
    f.tour.presentJotCallout();
    f.settle();
    ASSERT_TRUE(f.tour.noteCalloutPanel()->isVisible());
    const Rect v = visibleFrame();
    // On a visible frame from 0 to 1000 the top of the callout is at 1000 - 280 - 74 = 646.
    EXPECT_NEAR(f.tour.noteCalloutPanel()->frame().maxY(), v.maxY() - 0.28 * v.height() - 74, 0.5);

    // The bar comes up, then moves: the callout keeps under it.
    bar.show();
    QCoreApplication::processEvents();
    expectUnderBar();
    bar.move(200, 260);
    QCoreApplication::processEvents();
    expectUnderBar();
    EXPECT_EQ(hides, 0) << "only the jot step itself puts the bar away";

    // A jot on another step does not move the tour on.
    const int step = f.tour.stepIndex();
    f.tour.noteJotSubmitted();
    f.settle();
    EXPECT_EQ(f.tour.stepIndex(), step);
}

TEST(TourLessonsTest, TheSpringCalloutKeepsToTheFirstRevealHintUntilTheLessonEnds)
{
    TourFixture f;
    f.windows.addNote(QRect(400, 100, 300, 300));
    f.windows.springShown = true;
    // The fake now reports its frame as a reveal hint, which puts the callout closer than the 14
    // points kept from a Spring in full view.
    f.windows.springTucked = true;
    f.tour.start();
    f.goTo(OnboardingStep::SpringMouseover);
    ASSERT_EQ(f.tour.currentStep(), OnboardingStep::SpringMouseover);
    ASSERT_TRUE(f.tour.noteCalloutPanel()->isVisible());
    const auto aimedAt = [&] {
        // The height the arrow points at, as its position counts down from the callout's top.
        return f.tour.noteCalloutPanel()->frame().maxY() - f.tour.calloutArrow()->position;
    };
    const Rect first = f.windows.springFrame;
    // A hint is pointed at from 6 points away.
    EXPECT_NEAR(f.tour.noteCalloutPanel()->frame().minX(), first.maxX() + 6, 0.5);
    EXPECT_NEAR(aimedAt(), first.midY(), 0.5);
    // The tour passes the hint it first found into each new look for the Spring, and the fake
    // stores that argument.
    EXPECT_EQ(f.windows.rememberedHint, first) << "the hint is handed back on the next look";

    // Another hint shows lower down: the callout stays with the first.
    f.windows.springFrame = Rect(20, 200, 53, 53);
    f.scheduler.advanceSeconds(0.5);
    // The arrow stays at 326.5, although the hint now stands with its middle at 226.5. Half a
    // second would be enough for a glide to it, as the lesson with a Spring in view shows.
    EXPECT_NEAR(aimedAt(), first.midY(), 0.5);

    // Leaving the lesson forgets it; coming back finds the hint standing now.
    f.tour.advanceTour();
    f.settle();
    // One Back is enough, as the Fan step was entered at its first half.
    f.tour.goBackInTour();
    f.settle();
    ASSERT_EQ(f.tour.currentStep(), OnboardingStep::SpringMouseover);
    EXPECT_NEAR(aimedAt(), f.windows.springFrame.midY(), 0.5);
}

// The Spring lessons borrow the desktop from their first step; every way out of the tour gives
// it back, once: the end, a stop, and Back before the lessons.
TEST(TourLessonsTest, EveryWayOutOfTheTourGivesBackWhatTheSpringLessonsBorrowed)
{
    for (const int way : {0, 1, 2}) {
        // A new fixture for each way, so the counters start at zero and one return can be told
        // from two.
        TourFixture f;
        const QUuid note = f.windows.addNote(QRect(100, 100, 300, 300));
        f.tour.start();
        f.goTo(OnboardingStep::InsertObjects);
        EXPECT_FALSE(f.windows.lentNote) << "nothing is borrowed before the lessons";
        // Passes through SpringBubbles, where Next folds the note into a bubble; the loan must be
        // in place on arrival here.
        f.goTo(OnboardingStep::SpringMouseover);
        ASSERT_EQ(f.windows.lentNote, note);
        EXPECT_TRUE(f.windows.bubbles.contains(note));
        switch (way) {
        case 0:
            f.tour.skipToTourEnd();
            f.settle();
            EXPECT_EQ(f.windows.springTakeBacks, 0) << "the closing panel still shows";
            // Next on the closing panel ends the tour, and only then is the desktop given back.
            f.tour.advanceTour();
            f.settle();
            EXPECT_EQ(f.windows.seenMarks, 1);
            break;
        // No settle follows: a stop has to give things back before it returns, as no later step of
        // the clock would do it.
        case 1: f.tour.stop(); break;
        case 2:
            f.tour.goBackInTour();
            f.settle();
            // The first Back leads to SpringBubbles, still one of the lessons; the second leaves
            // them.
            f.tour.goBackInTour();
            f.settle();
            EXPECT_EQ(f.tour.currentStep(), OnboardingStep::InsertObjects);
            break;
        }
        // Exactly one, as the fake counts a return only while a note is lent. The note must also
        // have come out of its bubble.
        EXPECT_EQ(f.windows.springTakeBacks, 1) << "way " << way;
        EXPECT_FALSE(f.windows.lentNote);
        EXPECT_FALSE(f.windows.bubbles.contains(note));
    }
}

// A drag of the corner that begins while the resize step's callout still rises into place:
// the callout follows the note from the first frame on, and stays where the note puts it. A
// note still moving while the move step's callout fades out does not hold the tour up.
TEST(TourLessonsTest, TheResizeCalloutFollowsTheNoteFromTheDragsFirstFrame)
{
    TourFixture f;
    const QUuid note = f.windows.addNote(QRect(100, 100, 300, 300));
    f.tour.start();
    f.settle();
    f.tour.noteDidMove(note);
    f.scheduler.advanceSeconds(0.05);
    // Moves the note during the move step's fade-out. If this restarted the fade or the step, the
    // check of the step below would fail.
    f.windows.tourNoteWindow(note)->move(110, 110);
    QCoreApplication::processEvents();
    // Now 0.12 seconds after the reported move: past the fade-out and into the rise of the next
    // callout, where the drag has to begin.
    f.scheduler.advanceSeconds(0.07);
    ASSERT_EQ(f.tour.currentStep(), OnboardingStep::ResizeNote);
    OnboardingTourPanel *callout = f.tour.noteCalloutPanel();
    // If the callout had already risen fully, the test would pass without touching the case it is
    // for.
    ASSERT_LT(callout->windowOpacity(), 1) << "the callout is still rising";
    // The note grows to 320, 340 and 360, with 0.02 seconds after each step, so the resizing
    // overlaps the rise.
    for (int grown = 20; grown <= 60; grown += 20) {
        f.windows.tourNoteWindow(note)->resize(300 + grown, 300 + grown);
        QCoreApplication::processEvents();
        f.scheduler.advanceSeconds(0.02);
    }
    f.settle();
    const Rect followed = callout->frame();
    // Works out the callout's place afresh from the grown note. An unchanged frame means that
    // following had already led there and that the end of the rise did not pull it back to its old
    // target.
    f.tour.positionNoteCallout(note);
    EXPECT_EQ(callout->frame(), followed) << "the callout stands where the grown note puts it";
    EXPECT_EQ(callout->windowOpacity(), 1);
}
