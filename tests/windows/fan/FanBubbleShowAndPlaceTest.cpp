/*
 * Drives FanBubbleHost against the fixture's stacks, tour, screens and hand-run scheduler, and
 * checks when the bubble's panel exists, where it sits and what its callbacks do. A test starts
 * the fan manager, sets preferences or the state of the stacks, then has updateFanBubble, a drop
 * or a callback make the host act on them. Fades move with scheduler time, so a settled alpha is
 * read after finishFade, except under reduced motion, where it lands at once.
 */
#include "FanBubbleFixture.h"
#include "FullPictureSteps.h"
#include "model/preferences/PrefsTab.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/services/preferences/NotesForPreferences.h"

#include <QtTest/QSignalSpy>

namespace {

using FanBubbleShowTest = FanBubbleFixture;

TEST_F(FanBubbleShowTest, NothingHoldingItLeavesNoPanelAndAForcedUpdateFadesOneIn)
{
    startFanManager();
    // The preference alone is enough to hold the bubble, so it has to be off before an unforced
    // update can leave no panel.
    setPreferences([](AppPreferences &p) { p.alwaysShowFanBubble = false; });
    desktop->room<FanBubbleHost>().updateFanBubble(false);
    EXPECT_EQ(desktop->room<FanBubbleHost>().fanBubblePanel(), nullptr);
    EXPECT_TRUE(desktop->room<FanBubbleHost>().fanMirrorPanels().isEmpty());

    desktop->room<FanBubbleHost>().updateFanBubble(true);
    FanBubblePanel *panel = desktop->room<FanBubbleHost>().fanBubblePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->alpha(), 0);
    EXPECT_TRUE(panel->isOrderedIn());
    // A linear fade would stand at 0.5 here. An ease-out runs fast at first, so alpha must be
    // above that and still short of 1.
    scheduler.advanceSeconds(FanBubbleHost::fanBubbleFadeSeconds / 2);
    EXPECT_GT(panel->alpha(), 0.5) << "ease-out is past half way at half time";
    EXPECT_LT(panel->alpha(), 1);
    finishFade();
    EXPECT_EQ(panel->alpha(), 1);

    // Not forced, nothing holds it: gone, and the next show builds a new panel.
    desktop->room<FanBubbleHost>().updateFanBubble(false);
    EXPECT_EQ(desktop->room<FanBubbleHost>().fanBubblePanel(), nullptr);
    // The collapse hold is enough by itself: the preference is still off and the update below is
    // not forced.
    desktop->room<FanBubbleHost>().setFanBubbleHeldByCollapse(true);
    desktop->room<FanBubbleHost>().updateFanBubble(false);
    EXPECT_NE(desktop->room<FanBubbleHost>().fanBubblePanel(), nullptr);
}

TEST_F(FanBubbleShowTest, TheLaunchShowsItOnceTheStacksAreRestored)
{
    startFanManager();
    desktop->start();
    // start() leaves the showing to the scheduler, so there is no panel until the due work has
    // run.
    EXPECT_EQ(desktop->room<FanBubbleHost>().fanBubblePanel(), nullptr);
    scheduler.runDue();
    ASSERT_NE(desktop->room<FanBubbleHost>().fanBubblePanel(), nullptr);
    EXPECT_TRUE(desktop->room<FanBubbleHost>().fanBubblePanel()->isOrderedIn());
    EXPECT_EQ(desktop->room<FanBubbleHost>().fanBubblePanel()->windowTitle(), u"Mirvo fan bubble");
}

TEST_F(FanBubbleShowTest, UnderReduceMotionFadesLandAtOnce)
{
    startFanManager();
    AccessibilitySettings::setReduceMotion(true);
    // alwaysShowFanBubble is left as the fixture has it, so an unforced update builds the panel.
    // Alpha is read with no scheduler time passed.
    desktop->room<FanBubbleHost>().updateFanBubble(false);
    ASSERT_NE(desktop->room<FanBubbleHost>().fanBubblePanel(), nullptr);
    EXPECT_EQ(desktop->room<FanBubbleHost>().fanBubblePanel()->alpha(), 1);

    // The Full Picture opens: the bubble fades out and is ordered out straight after.
    showFullPicture();
    desktop->room<FanBubbleHost>().fadeOutFanBubbleForFullPicture();
    EXPECT_EQ(desktop->room<FanBubbleHost>().fanBubblePanel()->alpha(), 0);
    EXPECT_FALSE(desktop->room<FanBubbleHost>().fanBubblePanel()->isOrderedIn());
    // The setting is made through a static call and not on the desktop, so it is turned back by
    // hand.
    AccessibilitySettings::setReduceMotion(false);

    // Without a panel the completion still runs.
    desktop->room<FanBubbleHost>().hideFanBubble();
    bool completed = false;
    // The flag is read right after the call with no time advanced, so the completion has to run
    // inside fadeFanBubble when there is nothing to animate.
    desktop->room<FanBubbleHost>().fadeFanBubble(1, [&completed] { completed = true; });
    EXPECT_TRUE(completed);
}

TEST_F(FanBubbleShowTest, ABubbleTheRevealParksStaysUnseenPastItsFadeIn)
{
    startFanManager();
    // Acts as the stacks' reveal sync. It uses fanBubblePanel() without a null check, so the host
    // must have made the panel before it asks for the sync.
    const auto park = [this] {
        stacks->parked = true;
        desktop->room<FanBubbleHost>().fanBubblePanel()->setAlpha(0);
    };
    // Parked as it is first shown, and parked after it was shown loose at full alpha.
    stacks->onSyncFanReveal = park;
    desktop->room<FanBubbleHost>().updateFanBubble(false);
    ASSERT_NE(desktop->room<FanBubbleHost>().fanBubblePanel(), nullptr);
    // The fade is run to its end because a fade-in that carried on regardless would show up here
    // as alpha 1.
    finishFade();
    EXPECT_EQ(desktop->room<FanBubbleHost>().fanBubblePanel()->alpha(), 0);

    // Flag and hook both go, as a hook left in place would park the bubble again on the next
    // update. The second half can then start from a loose bubble at alpha 1.
    stacks->parked = false;
    stacks->onSyncFanReveal = {};
    desktop->room<FanBubbleHost>().updateFanBubble(false);
    finishFade();
    ASSERT_EQ(desktop->room<FanBubbleHost>().fanBubblePanel()->alpha(), 1);
    stacks->onSyncFanReveal = park;
    desktop->room<FanBubbleHost>().updateFanBubble(false);
    finishFade();
    EXPECT_EQ(desktop->room<FanBubbleHost>().fanBubblePanel()->alpha(), 0);
}

TEST_F(FanBubbleShowTest, AFormedSpringTakesTheBubbleIn)
{
    startFanManager();
    stacks->springFormed = true;
    desktop->room<FanBubbleHost>().updateFanBubble(false);
    // With a Spring formed, the update turns into one dock request to the stacks, and the host
    // makes no panel of its own.
    EXPECT_EQ(stacks->docks, 1);
    EXPECT_EQ(desktop->room<FanBubbleHost>().fanBubblePanel(), nullptr)
        << "the Spring builds and shows it";
}

using FanBubblePlaceTest = FanBubbleFixture;

TEST_F(FanBubblePlaceTest, WithoutARememberedOriginItTakesItsCornerAndWritesNothing)
{
    startFanManager();
    // Both corners keep a margin of 9. On the 1440 wide display the right one gives 1440 - 9 -
    // 53.2 = 1377.8, where 53.2 is the bubble's width.
    const struct
    {
        FanBubbleCorner corner;
        Point origin;
    } cases[] = {{FanBubbleCorner::BottomRight, {1377.8, 9}}, {FanBubbleCorner::BottomLeft, {9, 9}}};
    for (const auto &c : cases) {
        setPreferences([&c](AppPreferences &p) { p.fanBubbleCorner = c.corner; });
        // The spy is made after the corner is set, so that write is not counted and any signal
        // would come from placing the bubble.
        QSignalSpy written(store.get(), &NoteStore::preferencesChanged);
        FanBubblePanel &panel = shownBubble();
        EXPECT_EQ(panel.origin(), c.origin);
        EXPECT_TRUE(written.isEmpty());
        // This asks whether either optional holds a value, so even a stored 0 would fail it.
        EXPECT_FALSE(store->preferences().fanBubbleOriginX || store->preferences().fanBubbleOriginY);
        EXPECT_TRUE(stacks->displacedHomes.isEmpty());
    }
}

TEST_F(FanBubblePlaceTest, ARememberedOriginOnNoDisplayWaitsAsTheDisplacedHome)
{
    startFanManager();
    setPreferences([](AppPreferences &p) { p.setFanBubbleOrigin(Point{2000, 100}); });
    FanBubblePanel &panel = shownBubble();
    // x 2000 is past the display's right edge at 1440, so the bubble takes its corner while the
    // remembered place is kept with the stacks, keyed by the panel.
    EXPECT_EQ(panel.origin(), (Point{9, 9}));
    EXPECT_EQ(stacks->displacedHomes.value(&panel), (Point{2000, 100}));
    EXPECT_EQ(store->preferences().fanBubbleOriginX, 2000) << "kept for when its display returns";

    // Its display is back: the bubble goes there and no displaced home is left.
    screens.screens.append({Rect(1440, 0, 1440, 900), Rect(1440, 0, 1440, 900), QString()});
    // The added display spans x from 1440 to 2880, so (2000, 100) now lies on one. The same panel
    // is moved, which is why the reference taken above still serves.
    desktop->room<FanBubbleHost>().updateFanBubble(false);
    EXPECT_EQ(panel.origin(), (Point{2000, 100}));
    EXPECT_TRUE(stacks->displacedHomes.isEmpty());
}

TEST_F(FanBubblePlaceTest, ADropStoresBothCoordinatesInOneChange)
{
    startFanManager();
    FanBubblePanel &panel = shownBubble();
    // A displaced home is planted first, so that the drop has one to clear.
    stacks->displacedHomes.insert(&panel, {2000, 100});
    QSignalSpy written(store.get(), &NoteStore::preferencesChanged);
    desktop->room<FanBubbleHost>().fanBubbleMoved({209, 109});
    ASSERT_EQ(written.size(), 1);
    const auto sent = written.at(0).at(0).value<AppPreferences>();
    EXPECT_EQ(sent.fanBubbleOriginX, 209);
    EXPECT_EQ(sent.fanBubbleOriginY, 109);
    EXPECT_TRUE(stacks->displacedHomes.isEmpty());
    EXPECT_TRUE(stacks->revealCorners.isEmpty());

    // Dropped off every display: put back on the screen under the pointer, and that is stored.
    stacks->parked = true;
    desktop->room<FanBubbleHost>().fanBubbleMoved({5000, 5000});
    const Point stored{*store->preferences().fanBubbleOriginX,
                       *store->preferences().fanBubbleOriginY};
    // 26.6 is half the bubble's 53.2 width, so the bubble's centre has to be on the display, not
    // just its origin.
    EXPECT_TRUE(Rect(0, 0, 1440, 900).contains(Point{stored.x + 26.6, stored.y + 26.6}));
    EXPECT_EQ(panel.origin(), stored);
    EXPECT_EQ(stacks->revealCorners, QList<Point>{stored}) << "the parked bubble's corner moves";

    // With a Spring formed the column takes the move.
    stacks->springFormed = true;
    // The two drops above were recorded, so the spy is emptied before checking that this one
    // writes nothing.
    written.clear();
    desktop->room<FanBubbleHost>().fanBubbleMoved({300, 300});
    EXPECT_TRUE(written.isEmpty());
}

using FanBubbleCallbacksTest = FanBubbleFixture;

TEST_F(FanBubbleCallbacksTest, TheTourTakesTheTapOnItsStepAndOtherwiseTheFullPictureToggles)
{
    startFanManager();
    FanBubbleView::Callbacks &callbacks = shownBubble().bubbleView().callbacks();
    tour.onSpringMouseoverStep = true;
    callbacks.onTap();
    EXPECT_EQ(tour.advances, 1);
    EXPECT_EQ(int(fullPictureCommandTaken()), 0);
    tour.onSpringMouseoverStep = false;
    callbacks.onTap();
    EXPECT_EQ(int(fullPictureCommandTaken()), 1);
}

TEST_F(FanBubbleCallbacksTest, SettingsOpenAtTheFullPictureTabAndDragsAreClampedByTheStacks)
{
    startFanManager();
    FanBubblePanel &panel = shownBubble();
    FanBubbleView::Callbacks &callbacks = panel.bubbleView().callbacks();

    callbacks.onOpenSettings();
    EXPECT_EQ(desktop->room<NotesForPreferences>().pendingPreferencesTab(), PrefsTab::FullPicture)
        << "without an action";
    // The tab is cleared so that the second check cannot pass on what the first call left behind.
    desktop->room<NotesForPreferences>().setPendingPreferencesTab(std::nullopt);
    int opened = 0;
    desktop->openPreferencesAction() = [&opened] {
        ++opened;
    };
    callbacks.onOpenSettings();
    EXPECT_EQ(desktop->room<NotesForPreferences>().pendingPreferencesTab(), PrefsTab::FullPicture);
    EXPECT_EQ(opened, 1);

    // x 40 is in range and stays, while y -20 is raised to the margin of 9. The stacks are asked
    // with the wanted origin and (9, 9), the corner where the undragged bubble sits.
    EXPECT_EQ(callbacks.clampDragOrigin({40, -20}), (Point{40, 9}));
    EXPECT_EQ(stacks->clampAsked, std::make_pair(Point{40, -20}, Point{9, 9}));
}

} // namespace
