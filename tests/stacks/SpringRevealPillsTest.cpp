/*
 * Checks where the Spring's reveal spots land and how their pills are made, coloured, shown and
 * resized, with a real controller over made-up displays. A test forms a Spring, rebuilds the spots
 * from the anchor's position, then syncs the pills, which are matched to the spots by index. Later
 * steps change the displays, the preferences, the phase or the reveal flag directly, and call the
 * one controller method under test to see what it picks up. The table tests check the geometry and
 * the visibility rule on their own. Fades run in real time, so those tests process events until
 * the pills settle.
 */
#include "SpringColumnFixture.h"
#include "TestSupport.h"
#include "model/appearance/ColorMath.h"
#include "model/bubbles/StackBarTheme.h"
#include "stacks/StackController.h"
#include "stacks/spring/RevealHintPills.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "widgets/spring/SpringRevealHintPanel.h"
#include "widgets/spring/SpringRevealHintView.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/services/SpringServices.h"

#include <gtest/gtest.h>

// The Spring's reveal spots and pills on the real controller: a spot per display at the
// anchor's height on its side, a pill per spot, tinted, shown by the reveal's phase, faded in,
// resized with the pill size setting. Displays L (main, a 25-point panel at its top) and R.
// Counts the pills' hide events while it lives.
struct HideCounter final : QObject
{
    // The filter needs no removal: Qt drops it when this object is destroyed. Hides that happened
    // before construction are not counted, so create the counter right before the step to be
    // watched.
    explicit HideCounter(const QList<SpringRevealHintPanel *> &pills)
    {
        for (SpringRevealHintPanel *pill : pills)
            pill->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for a hide and 0 for any other event.
        count += event->type() == QEvent::Hide;
        // False lets the event go on to the pill, so watching does not change how it behaves.
        return false;
    }
    int count = 0;
};

// Holds the displays, the comparisons and the steps the tests share. State lives in the
// controller's Spring state, the list of displays and the preference store; the tests change these
// directly and then call the controller to act on them.
class SpringRevealPillsTest : public SpringColumnFixture
{
protected:
    using Phase = SpringRevealPresentationState::Phase;

    // Frame first, then usable area, each as x, y, width, height. The y axis points up: the area
    // starts at 0 and ends at 875, which leaves the panel's 25 points at the top.
    static inline const ScreenInfo leftDisplay{
        {0, 0, 1440, 900}, {0, 0, 1440, 875}, QStringLiteral("L")};
    static inline const ScreenInfo rightDisplay{
        {1440, 0, 1920, 1080}, {1440, 0, 1920, 1055}, QStringLiteral("R")};
    static inline const ScreenInfo thirdDisplay{
        {3360, 0, 1280, 800}, {3360, 0, 1280, 800}, QStringLiteral("T")};

    // The tolerance is needed because expected values such as 1376.8 or 53.55 have no exact binary
    // form and the results come from arithmetic on them.
    static void expectRect(const Rect &actual, const Rect &expected)
    {
        EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
        EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
        EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
        EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
    }

    static void expectPoint(Point actual, Point expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-9);
        EXPECT_NEAR(actual.y, expected.y, 1e-9);
    }

    // Not the opposite of hidden(): a pill that is still fading in is neither, and a null pill
    // fails both, so a missing pill cannot pass either check.
    static bool shownWhole(const SpringRevealHintPanel *pill)
    {
        return pill && pill->isVisible() && pill->alpha() >= 0.99;
    }

    static bool hidden(const SpringRevealHintPanel *pill) { return pill && !pill->isVisible(); }

    void SetUp() override
    {
        SpringColumnFixture::SetUp();
        screens.screens = {leftDisplay, rightDisplay};
    }

    // A Spring of one note waiting behind its pills with its anchor at `at`, the spots built for
    // it.
    SpringController &waitingSpring(Point at = {1376.8, 10}, Phase phase = Phase::Pill)
    {
        // The anchor has to stand in place before the rebuild below, which takes side and height
        // from it. No pills are made here; a test that needs them calls syncSpringRevealHintPanels
        // itself.
        SpringController &spring = formSpring(at);
        spring.setMembers({noteMember()});
        spring.revealOnHover = true;
        spring.isCollapsed = true;
        spring.revealPresentation.phase = phase;
        controller().springReveal().rebuildSpringRevealSpots();
        return spring;
    }

    // Reads the controller's list anew on each call, so it follows pills that are added or
    // dropped. An entry whose panel has been destroyed comes back as null.
    QList<SpringRevealHintPanel *> pills()
    {
        QList<SpringRevealHintPanel *> found;
        for (const QPointer<SpringRevealHintPanel> &pill :
             controller().springState().revealHintPanels)
            found.append(pill.data());
        return found;
    }

    void setPreference(const std::function<void(AppPreferences &)> &change)
    {
        // Changes a copy and writes it back whole, so preferences that `change` leaves alone keep
        // their values.
        AppPreferences preferences = store->preferences();
        change(preferences);
        store->setPreferences(preferences);
    }
};

// The fraction is the share of the anchor's upward travel. The anchor is 53.2 points high, so on L
// it travels 875 - 53.2 = 821.8 points, and 0.5 puts its corner at 410.9. Fractions outside 0 to 1
// are clamped: 2 gives the same spot as 1. Sideways the corner keeps 10 points from the edge: 1440
// - 53.2 - 10 = 1376.8. The length scales the pill's 34 points, so 1.575 gives 53.55.
TEST_F(SpringRevealPillsTest, ASpotStandsAtItsHeightOnTheUsableAreaWithThePillKeptInside)
{
    const ScreenInfo &L = leftDisplay;
    const ScreenInfo dock70{{0, 0, 1440, 900}, {0, 70, 1440, 805}, QStringLiteral("D")};
    const ScreenInfo dock12{{0, 0, 1440, 900}, {0, 12, 1440, 863}, QStringLiteral("d")};
    const struct
    {
        const char *name;
        ScreenInfo screen;
        bool right;
        double fraction;
        double length;
        Point corner;
        Rect zone;
    } cases[] = {
        // At the very bottom the pill keeps one thickness above the area's bottom.
        {"right bottom", L, true, 0, 1, {1376.8, 0}, {1430, 5, 5, 34}},
        {"left middle", L, false, 0.5, 1, {10, 410.9}, {5, 409, 5, 34}},
        // A long pill at the top stops one thickness below the area's top.
        {"long top", L, true, 1, 1.575, {1376.8, 821.8}, {1430, 816.45, 5, 53.55}},
        {"past the top", L, true, 2, 1.575, {1376.8, 821.8}, {1430, 816.45, 5, 53.55}},
        {"below the bottom", L, false, -1, 1, {10, 0}, {5, 5, 5, 34}},
        // A Dock of 70 points: the area, and the pill with it, reach down over the Dock.
        {"over a Dock", dock70, false, 0, 1, {10, 0}, {5, 5, 5, 34}},
        {"a Dock of 12 points", dock12, false, 0, 1, {10, 12}, {5, 17, 5, 34}},
        {"second display", rightDisplay, true, 0.5, 1, {3296.8, 500.9}, {3350, 499, 5, 34}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const SpringRevealSpot spot =
            controller().springReveal().springRevealSpot(c.right, c.screen, c.fraction, c.length);
        expectPoint(spot.corner, c.corner);
        expectRect(spot.zone, c.zone);
        EXPECT_EQ(spot.screenFrame, c.screen.frame);
    }

    // The trigger runs from the edge to 8 points past the pill, and 10 beyond its ends.
    expectRect(controller().springReveal().springRevealSpot(true, L, 0, 1).trigger,
               {1422, -5, 18, 54});
    // At half height the zone starts at 409 for both pill lengths, so the trigger starts at 399
    // and is 53.55 + 20 = 73.55 high. Across, it covers 5 points of gap, 5 of pill and 8 beyond,
    // 18 in all.
    expectRect(controller().springReveal().springRevealSpot(false, L, 0.5, 1.575).trigger,
               {0, 399, 18, 73.55});
}

TEST_F(SpringRevealPillsTest, RebuildingGivesEveryDisplayTheAnchorsSideAndHeightAndKeepsTheSide)
{
    int preferenceChanges = 0;
    QObject::connect(store.get(), &NoteStore::preferencesChanged, desktop.get(),
                     [&preferenceChanges] { ++preferenceChanges; });
    // Starts with the side opposite to where the anchor will stand, so the rebuild has a change to
    // write.
    setPreference([](AppPreferences &preferences) {
        preferences.fanBubbleCorner = FanBubbleCorner::BottomLeft;
        preferences.revealPillSize = RevealPillSize::Long;
    });
    // The write above has itself raised the signal; from here the count is meant for the rebuilds.
    preferenceChanges = 0;

    SpringController &spring = waitingSpring({1376.8, 410.9});
    EXPECT_EQ(spring.revealCornerOrigin, Point(1376.8, 410.9));
    EXPECT_EQ(store->preferences().fanBubbleCorner, FanBubbleCorner::BottomRight);
    EXPECT_EQ(preferenceChanges, 1);
    ASSERT_EQ(spring.revealSpots.size(), 2);
    // The height 410.9 is half of L's 821.8 points of travel, and the same fraction is then
    // applied to R's own travel rather than the same y.
    EXPECT_EQ(spring.revealSpots[0],
              controller().springReveal().springRevealSpot(true, leftDisplay, 0.5, 1.575));
    EXPECT_EQ(spring.revealSpots[1],
              controller().springReveal().springRevealSpot(true, rightDisplay, 0.5, 1.575));

    // The side only is written, and only when it changes; the exact middle counts as right.
    anchor->setOrigin({720 - 26.6, 10});
    // Half the anchor's width is 26.6, so its centre lies exactly at 720 of 1440. The spots take
    // only the side from it: their corner returns to 1376.8, not to the anchor's x.
    controller().springReveal().rebuildSpringRevealSpots();
    EXPECT_EQ(preferenceChanges, 1);
    EXPECT_EQ(spring.revealSpots[0].corner.x, 1376.8);
    anchor->setOrigin({10, 10});
    controller().springReveal().rebuildSpringRevealSpots();
    EXPECT_EQ(store->preferences().fanBubbleCorner, FanBubbleCorner::BottomLeft);
    EXPECT_EQ(preferenceChanges, 2);
    EXPECT_EQ(spring.revealSpots[1].corner.x, 1450);

    // An anchor standing on R takes R's area for its height.
    anchor->setOrigin({3296.8, 500.9});
    controller().springReveal().rebuildSpringRevealSpots();
    // On R the travel is 1055 - 53.2 = 1001.8, so 500.9 is a fraction of 0.5, which on L gives
    // 410.9. Measured against L's area the fraction would be about 0.61.
    EXPECT_NEAR(spring.revealSpots[0].corner.y, 410.9, 1e-9);
}

TEST_F(SpringRevealPillsTest, EachSpotGetsAPillThatIsReusedAndTheSurplusGoes)
{
    screens.screens = {leftDisplay, rightDisplay, thirdDisplay};
    SpringController &spring = waitingSpring();
    // Set before the sync, which hands the emphasis to the pills' views.
    spring.revealHintTourEmphasis = true;
    controller().springReveal().syncSpringRevealHintPanels();
    ASSERT_EQ(pills().size(), 3);
    const QList<SpringRevealHintPanel *> first = pills();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        SpringRevealHintPanel &pill = *first[i];
        EXPECT_EQ(pill.hintView().accessibleName(), u"Expand Spring");
        EXPECT_TRUE(pill.hintView().isTourEmphasized());
        EXPECT_TRUE(spring.revealSpots[i].zone.intersects(pill.frame()));
        EXPECT_TRUE(shownWhole(&pill));
    }
    EXPECT_TRUE(first[0]->hintView().accessibilityPress());

    // R is unplugged.
    screens.screens = {leftDisplay, thirdDisplay};
    // The spots must be rebuilt before the sync, as the pills follow the spots and not the
    // displays.
    controller().springReveal().rebuildSpringRevealSpots();
    controller().springReveal().syncSpringRevealHintPanels();
    ASSERT_EQ(pills().size(), 2);
    EXPECT_EQ(pills()[0], first[0]);
    // Pills are reused by index, not by display: the one that stood on R now serves T, and the
    // last in the list is dropped.
    EXPECT_EQ(pills()[1], first[1]);
    EXPECT_TRUE(pills()[1]->frame().intersects(thirdDisplay.frame));
    // A guarded pointer, because the dropped pill is hidden at once but destroyed later; it turns
    // null when that happens.
    const QPointer<SpringRevealHintPanel> dropped = first[2];
    EXPECT_TRUE(hidden(dropped));

    // Without the hover reveal the pills stay as they are; taken down, none is left.
    spring.revealOnHover = false;
    screens.screens = {leftDisplay, rightDisplay, thirdDisplay};
    // The rebuild does not look at the hover setting and grows to three spots; it is the sync that
    // leaves the pills alone.
    controller().springReveal().rebuildSpringRevealSpots();
    controller().springReveal().syncSpringRevealHintPanels();
    EXPECT_EQ(pills().size(), 2);
    const QPointer<SpringRevealHintPanel> kept = first[0];
    controller().springReveal().removeSpringRevealHintPanels();
    EXPECT_TRUE(pills().isEmpty());
    EXPECT_EQ(spring.revealSpots.size(), 3);
    EXPECT_TRUE(hidden(kept));
    // Deferred deletions wait for the event loop, which does not run here, so they are delivered
    // by hand before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!kept && !dropped);
}

// Surrounding white space and a single leading # are dropped before the digits are checked. Eight
// digits are refused rather than cut to six.
TEST_F(SpringRevealPillsTest, APillTakesTheCustomColourWhenItIsSixHexDigitsElseTheBubbleTint)
{
    waitingSpring();
    const struct
    {
        const char *hex;
        bool custom;
    } cases[] = {{"#ff8800", true},   {" ff8800\n", true}, {"ff88", false},
                 {"ff8800aa", false}, {"zz0000", false},   {"##ff8800", false}};
    for (const bool dark : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << c.hex << (dark ? " dark" : " light"));
            setPreference([&](AppPreferences &preferences) {
                preferences.revealPillColorHex = QString::fromLatin1(c.hex);
                preferences.isDarkMode = dark;
            });
            controller().springReveal().syncSpringRevealHintPanels();
            ASSERT_EQ(pills().size(), 2);
            const Rgb tint =
                ColorMath::colorFromHex(desktop->room<FanBubbleHost>().fanBubbleTintColor());
            const Rgb expected =
                c.custom ? Rgb::fromBytes(0xff, 0x88, 0) : StackBarTheme{dark}.accentColor(tint);
            for (const SpringRevealHintPanel *pill : pills())
                EXPECT_EQ(pill->hintView().accent(), expected);
        }
    }
}

TEST_F(SpringRevealPillsTest, PillsShowByThePhaseAndFadeInOnlyWhenNotYetWhole)
{
    SpringController &spring = waitingSpring({1376.8, 10}, Phase::HandingOffToPill);
    reduceMotion = false;
    // The sync applies the visibility rule too, so the pills exist but stay hidden during the
    // hand-off.
    controller().springReveal().syncSpringRevealHintPanels();
    ASSERT_EQ(pills().size(), 2);
    EXPECT_TRUE(hidden(pills()[0]) && hidden(pills()[1]));
    // The pill phase still hides them while the caller does not allow pills.
    spring.revealPresentation.phase = Phase::Pill;
    controller().springReveal().updateSpringRevealHintVisibility(false);
    EXPECT_TRUE(hidden(pills()[0]) && hidden(pills()[1]));

    // The hand-off ends: both fade in.
    controller().springReveal().updateSpringRevealHintVisibility(true);
    for (const SpringRevealHintPanel *pill : pills()) {
        EXPECT_TRUE(pill->isVisible());
        // No events have been processed since the call, so the fade cannot have finished yet.
        EXPECT_LT(pill->alpha(), 0.99);
    }
    ASSERT_TRUE(
        processEventsUntil([this] { return shownWhole(pills()[0]) && shownWhole(pills()[1]); }));

    // Whole pills are ordered front again without a new fade; under Reduce Motion a returning
    // one is whole at once.
    controller().springReveal().updateSpringRevealHintVisibility(true);
    EXPECT_TRUE(shownWhole(pills()[0]) && shownWhole(pills()[1]));
    // Hidden behind the controller's back, so the next update has a pill to bring back.
    pills()[1]->orderOut();
    reduceMotion = true;
    controller().springReveal().updateSpringRevealHintVisibility(true);
    EXPECT_TRUE(shownWhole(pills()[0]) && shownWhole(pills()[1]));

    // Shown in the Spring phase without the hover: no pill.
    spring.revealPresentation.phase = Phase::Spring;
    controller().springReveal().updateSpringRevealHintVisibility(true);
    EXPECT_TRUE(hidden(pills()[0]) && hidden(pills()[1]));

    // Revealed, the Spring takes the pill of its own display away and leaves the other.
    spring.isRevealedByHover = true;
    // Pills are not allowed in this call, yet the other display's pill shows: while the Spring is
    // revealed, the display decides and the flag is not consulted.
    controller().springReveal().updateSpringRevealHintVisibility(false);
    const std::optional<Rect> active = controller().springReveal().activeSpringRevealScreenFrame();
    ASSERT_TRUE(active);
    for (qsizetype i = 0; i < pills().size(); ++i) {
        SCOPED_TRACE(i);
        // Spot and pill share an index, so the spot's frame tells which display the pill stands
        // on.
        const bool ownDisplay = spring.revealSpots.at(i).screenFrame == *active;
        EXPECT_EQ(shownWhole(pills()[i]), !ownDisplay);
        EXPECT_EQ(hidden(pills()[i]), ownDisplay);
    }
}

TEST_F(SpringRevealPillsTest, APillAskedToShowWhileItFadesInIsNeverOrderedOutOnTheWay)
{
    SpringController &spring = waitingSpring({1376.8, 10}, Phase::Pill);
    reduceMotion = false;
    controller().springReveal().syncSpringRevealHintPanels();
    pills()[0]->orderOut();
    pills()[1]->orderOut();
    controller().springReveal().updateSpringRevealHintVisibility(true);
    // Without a fade under way the second request below would prove nothing.
    ASSERT_TRUE(pills()[0]->isVisible() && pills()[0]->alpha() < 0.99);

    // Asked again before the fade is over, as the hand-off's end and the tour both ask: a pill
    // hidden and shown again at once may stay unmapped under a busy window manager.
    HideCounter hides(pills());
    controller().springReveal().updateSpringRevealHintVisibility(true);
    EXPECT_EQ(hides.count, 0);
    EXPECT_TRUE(pills()[0]->isVisible() && pills()[1]->isVisible());
    EXPECT_TRUE(
        processEventsUntil([this] { return shownWhole(pills()[0]) && shownWhole(pills()[1]); }));
    EXPECT_EQ(spring.revealPresentation.phase, Phase::Pill);
}

TEST_F(SpringRevealPillsTest, AFadeEndsByThePhaseAsItStandsThen)
{
    SpringController &spring = waitingSpring();
    reduceMotion = false;
    controller().springReveal().syncSpringRevealHintPanels();
    pills()[0]->orderOut();
    pills()[1]->orderOut();
    controller().springReveal().updateSpringRevealHintVisibility(true);
    ASSERT_TRUE(pills()[0]->isVisible());

    // The edge goes to the Spring while the pills fade, without a word to them.
    spring.revealPresentation.phase = Phase::Spring;
    // The phase was changed without a visibility update, so the pills can only go if the end of
    // the fade reads the phase again instead of relying on what held when it began.
    EXPECT_TRUE(processEventsUntil([this] { return hidden(pills()[0]) && hidden(pills()[1]); }));
}

// Tries the bare rule without panels. When revealed, a pill shows unless its spot's frame is the
// active one, so an unknown display hides none. Otherwise the phase must be Pill and pills
// allowed, and the active display is ignored, as in "back in its pill".
TEST_F(SpringRevealPillsTest, ARevealedSpringHidesOnlyThePillOfItsDisplay)
{
    // Only the display's frame is filled in; corner, zone and trigger stay empty because these
    // cases do not depend on them.
    const SpringRevealSpot onLeft{{}, {}, {}, leftDisplay.frame};
    const SpringRevealSpot onRight{{}, {}, {}, rightDisplay.frame};
    const std::optional<Rect> none;
    const struct
    {
        const char *name;
        bool revealed;
        Phase phase;
        std::optional<Rect> active;
        bool allowed;
        bool leftShows;
        bool rightShows;
    } cases[] = {
        {"revealed on L", true, Phase::Spring, leftDisplay.frame, false, false, true},
        {"revealed, display unknown", true, Phase::Spring, none, false, true, true},
        {"back in its pill", false, Phase::Pill, leftDisplay.frame, true, true, true},
        {"pills not allowed", false, Phase::Pill, none, false, false, false},
        {"handing off", false, Phase::HandingOffToPill, none, true, false, false},
        {"off", false, Phase::Inactive, none, true, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RevealHintPills::shows(c.revealed, c.phase, onLeft, c.active, c.allowed),
                  c.leftShows);
        EXPECT_EQ(RevealHintPills::shows(c.revealed, c.phase, onRight, c.active, c.allowed),
                  c.rightShows);
    }
}

TEST_F(SpringRevealPillsTest, ALongerPillSettingReplacesThePillsOnly)
{
    SpringController &spring = waitingSpring();
    controller().springReveal().syncSpringRevealHintPanels();
    ASSERT_EQ(pills().size(), 2);
    // Hidden by hand, to show later that moving and resizing the pills does not bring one back.
    pills()[1]->setAlpha(0);
    pills()[1]->orderOut();
    const Rect standard = pills()[0]->frame();

    setPreference([](AppPreferences &preferences) {
        preferences.revealPillSize = RevealPillSize::Long;
        // The colour changes along with the size, so the last checks can tell that the size
        // handler leaves colour to the sync.
        preferences.revealPillColorHex = QStringLiteral("00ff00");
    });
    spring.revealOnHover = false;
    // With the hover reveal off the handler must leave the pills' frames alone, even though the
    // stored size has changed.
    springServices().springPillSizePreferenceDidChange();
    EXPECT_EQ(pills()[0]->frame(), standard);

    spring.revealOnHover = true;
    springServices().springPillSizePreferenceDidChange();
    // The spots are rebuilt as well: 34 points times 1.575 is 53.55.
    EXPECT_NEAR(spring.revealSpots[0].zone.height(), 53.55, 1e-9);
    EXPECT_GT(pills()[0]->frame().height(), standard.height());
    EXPECT_NEAR(pills()[0]->frame().midY(), spring.revealSpots[0].zone.midY(), 1);
    // Colour and visibility stay as they were.
    EXPECT_NE(pills()[0]->hintView().accent(), ColorMath::colorFromHex(u"00ff00"));
    EXPECT_TRUE(hidden(pills()[1]));
}
