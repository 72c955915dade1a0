/*
 * Tests the preferences window as a whole: which tab it opens on, how it resizes between tabs,
 * where it lands on the screens, and how it closes and reopens. A tab choice changes the selected
 * tab first; the displayed page and the frame follow, partly through a glide on the fixture's
 * scheduler, so tests check right after the click and again once things have settled. Breadcrumb
 * texts are counted to show how many glides ran. A substitute onboarding tour, handed to the shell
 * before it starts, limits the tabs and counts openings and closings.
 */
#include "PrefsFixture.h"
#include "TestShell.h"
#include "settings/controls/PrefsTabButton.h"
#include "settings/window/PrefsWindowGlide.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/library/NotesForLibrary.h"
#include "windows/services/preferences/NotesForPreferences.h"

// A tour whose steps in the preferences window allow one tab only.
class PreferencesStepTour final : public OnboardingTour
{
public:
    bool isActive() const override { return active; }
    void start() override {}
    void stop() override {}
    bool allowsPreferencesTab(PrefsTab tab) const override
    {
        // An inactive tour allows every tab. An active one compares optionals, so with no tab set
        // in allowed it refuses them all.
        return !active || allowed == std::optional<PrefsTab>(tab);
    }
    // Counted rather than flagged, so that a second notice for the same opening or closing shows
    // up.
    void preferencesDidOpen() override { ++opened; }
    void preferencesDidClose() override { ++closed; }

    bool active = false;
    std::optional<PrefsTab> allowed;
    int opened = 0;
    int closed = 0;
};

class PreferencesWindowTest : public PrefsFixture
{
protected:
    // The hook has to be in place before the first open(), because it is what puts the tour into
    // the shell's launch settings.
    void SetUp() override
    {
        PrefsFixture::SetUp();
        adjustPrefsShell = [this](TestShell &shell) {
            shell.launch.onboardingTour = &tour;
        };
    }
    // Without a requested tab the window opens on General.
    PreferencesWindow &open(std::optional<PrefsTab> requested = std::nullopt)
    {
        return openWindow(requested);
    }

    PreferencesStepTour tour;
};

TEST_F(PreferencesWindowTest, TheTabBarHoldsEveryTabInOrderByItsIdentifier)
{
    PreferencesWindow &prefs = open();
    QStringList names;
    for (PrefsTab tab : PrefsTab::allCases)
        names << prefs.tabButton(tab)->objectName();
    // The order counts as well as the names: the list follows allCases, with the note design tab
    // first although the window opens on General.
    EXPECT_EQ(names, (QStringList{"preferences-tab-default-note", "preferences-tab-general",
                                  "preferences-tab-full-picture", "preferences-tab-appearance",
                                  "preferences-tab-displays", "preferences-tab-shortcuts",
                                  "preferences-tab-advanced", "preferences-tab-about"}));
    EXPECT_EQ(prefs.objectName(), "preferences-centered-title");
    EXPECT_TRUE(NotesForPreferences::isPreferencesWindow(prefs));
    EXPECT_EQ(prefs.windowTitle(), "General");
    EXPECT_TRUE(prefs.tabButton(PrefsTab::General)->isSelected());
    EXPECT_EQ(tour.opened, 1);
}

TEST_F(PreferencesWindowTest, ARequestedTabIsTakenOnShowAndWhileOpen)
{
    PreferencesWindow &prefs = open(PrefsTab::FullPicture);
    EXPECT_EQ(prefs.selectedTab(), PrefsTab::FullPicture);
    EXPECT_EQ(prefs.displayedTab(), PrefsTab::FullPicture);
    EXPECT_EQ(prefs.windowTitle(), "Fan & Spring");
    EXPECT_EQ(desktop->room<NotesForPreferences>().pendingPreferencesTab(), std::nullopt)
        << "the request is cleared";
    EXPECT_EQ(windowFrame().size, prefs.clampedWindowSize(PrefsTab::FullPicture));

    // A request made while the window is open needs no second opening; it is taken up, and
    // cleared, while things settle.
    desktop->room<NotesForPreferences>().setPendingPreferencesTab(PrefsTab::General);
    settle();
    EXPECT_EQ(prefs.selectedTab(), PrefsTab::General);
    EXPECT_EQ(desktop->room<NotesForPreferences>().pendingPreferencesTab(), std::nullopt);
    // The breadcrumb names tabs by their window titles, so FullPicture appears as "Fan & Spring".
    EXPECT_TRUE(breadcrumbs.contains("Preferences tab changed: Fan & Spring -> General"));
}

TEST_F(PreferencesWindowTest, AClickOnATabGlidesToItsHeightKeepingTheTopEdge)
{
    PreferencesWindow &prefs = open(PrefsTab::FullPicture);
    const Rect before = windowFrame();
    const Size target = prefs.clampedWindowSize(PrefsTab::General);
    // With equal sizes there would be no glide to watch, and the checks below would mean nothing.
    ASSERT_NE(before.size, target) << "the two tabs measure differently";
    click(*prefs.tabButton(PrefsTab::General));
    EXPECT_EQ(prefs.displayedTab(), PrefsTab::General) << "narrow tabs switch without a fade";
    EXPECT_EQ(prefs.tabContentOpacity(), 1);
    ASSERT_TRUE(PrefsWindowGlide::active());
    // Stops the clock halfway through the glide; processEvents then delivers the resize before the
    // frame is read.
    scheduler.advanceSeconds(PreferencesWindow::tabResizeSeconds / 2);
    QCoreApplication::processEvents();
    const double midway = windowFrame().height();
    // More than one point away from both the start and the target height, so the window is really
    // in between and has not jumped.
    EXPECT_GT(std::abs(midway - before.height()), 1) << "moving";
    EXPECT_GT(std::abs(midway - target.height), 1) << "not there yet";
    settle();
    EXPECT_EQ(PrefsWindowGlide::active(), nullptr);
    const Rect after = windowFrame();
    EXPECT_EQ(after.size, target);
    // Within the offscreen frame's two points.
    EXPECT_NEAR(after.midX(), before.midX(), 2);
    // The top edge stays where it was, unless the window would then leave the screen's top.
    const double top = target.height > before.maxY() ? 900 : before.maxY();
    // Here maxY is the top edge and heights count up from 0. If the target is taller than
    // before.maxY(), keeping the top edge would push the bottom below 0, so the window is expected
    // against the top at 900 instead.
    EXPECT_NEAR(after.maxY(), top, 2);
}

TEST_F(PreferencesWindowTest, AnOpeningMakesOnlyItsPageAndATabFirstChosenGlidesOnceToItsHeight)
{
    PreferencesWindow &prefs = open();
    EXPECT_TRUE(prefs.page(PrefsTab::General));
    // Pages are made when their tab is first chosen, so page() gives null for each tab not yet
    // visited.
    for (PrefsTab tab : PrefsTab::allCases) {
        if (tab != PrefsTab::General) {
            EXPECT_EQ(prefs.page(tab), nullptr) << tab.rawValue().toStdString();
        }
    }
    // Taken before the click, so the last check can ask for exactly one more glide. A page
    // measured too late would need a second one to correct the height.
    const qsizetype glides = breadcrumbs.filter("resize started for Appearance").size();
    click(*prefs.tabButton(PrefsTab::Appearance));
    ASSERT_TRUE(prefs.page(PrefsTab::Appearance));
    EXPECT_GT(prefs.measurements().contentHeights[PrefsTab(PrefsTab::Appearance).index()], 0)
        << "measured before the window sized itself";
    settle(1);
    EXPECT_EQ(windowFrame().size, prefs.clampedWindowSize(PrefsTab::Appearance));
    EXPECT_EQ(breadcrumbs.filter("resize started for Appearance").size(), glides + 1);
}

TEST_F(PreferencesWindowTest, OnlyGeneralResizesAndThenOnlyInHeight)
{
    PreferencesWindow &prefs = open(PrefsTab::FullPicture);
    // Equal limits are what make the window unresizable on this tab.
    EXPECT_EQ(prefs.minimumSize(), prefs.maximumSize());
    click(*prefs.tabButton(PrefsTab::General));
    settle();
    const Size general = prefs.clampedWindowSize(PrefsTab::General);
    // The limits are the frame's: the window manager's decoration is part of them.
    const int decoration = prefs.frameGeometry().height() - prefs.height();
    EXPECT_EQ(prefs.minimumWidth(), prefs.maximumWidth());
    // Qt's limits leave out the title bar, so the decoration is added to get frame heights. The
    // minimum is 480, or General's own height where that is smaller.
    EXPECT_EQ(prefs.minimumHeight() + decoration, int(std::min(480.0, general.height)));
    // 900 visible points less 24.
    EXPECT_EQ(prefs.maximumHeight() + decoration, 876);

    // The user drags it taller: General keeps that height from then on.
    prefs.resize(prefs.width(), 800 - decoration);
    // The dragged height is recorded only after resizing has been quiet for a set time, so the
    // wait goes just past it.
    settle(PreferencesWindow::resizeEndQuietSeconds + 0.1);
    EXPECT_EQ(prefs.measurements().generalWindowHeight, 800);
    // The client area was set to 800 less the decoration, so the frame measures 800, and the
    // recorded height replaces General's measured one. The width stays at 700.
    EXPECT_EQ(prefs.clampedWindowSize(PrefsTab::General), Size(700, 800));
}

TEST_F(PreferencesWindowTest, ClosingOutsideTheTourReopensOnGeneral)
{
    PreferencesWindow &prefs = open(PrefsTab::FullPicture);
    // Closing resets the tab to General, whose size differs; the count shows that the closed
    // window does not glide there.
    const int glides = int(breadcrumbs.filter("resize started").size());
    prefs.close();
    EXPECT_EQ(tour.closed, 1);
    EXPECT_EQ(prefs.selectedTab(), PrefsTab::General);
    EXPECT_EQ(prefs.displayedTab(), PrefsTab::General);
    EXPECT_EQ(breadcrumbs.filter("resize started").size(), glides) << "no resize on the reset";
    open();
    // Read through the old reference: closing hides the window, and open() shows the same object
    // again.
    EXPECT_EQ(prefs.windowTitle(), "General");
    EXPECT_EQ(windowFrame().size, prefs.clampedWindowSize(PrefsTab::General));
}

TEST_F(PreferencesWindowTest, AClosingWhileTheTabGlidesStaysClosed)
{
    PreferencesWindow &prefs = open(PrefsTab::FullPicture);
    click(*prefs.tabButton(PrefsTab::General));
    ASSERT_TRUE(PrefsWindowGlide::active());
    // Half of the glide is still to come when the window closes, which is the case under test.
    scheduler.advanceSeconds(PreferencesWindow::tabResizeSeconds / 2);
    QCoreApplication::processEvents();
    // As the window manager's close button asks it.
    QCloseEvent closing;
    // Sent to the native window handle, so the close takes the route of a platform request instead
    // of a call to close().
    QCoreApplication::sendEvent(prefs.windowHandle(), &closing);
    EXPECT_TRUE(closing.isAccepted());
    // Any glide steps left would run here, and none of them may bring the window back or count a
    // second closing.
    settle();
    EXPECT_FALSE(prefs.isVisible());
    EXPECT_EQ(tour.closed, 1);
}

TEST_F(PreferencesWindowTest, NearTheLeftEdgeNoteDesignKeepsTheWholeWindowOnScreen)
{
    PreferencesWindow &prefs = open();
    prefs.move(101, prefs.y()); // QWidget::move places the frame

    settle();
    ASSERT_NEAR(windowFrame().minX(), 101, 2);
    click(*prefs.tabButton(PrefsTab::DefaultNote));
    settle(1);
    const Rect wide = windowFrame();
    // At a left edge of 101 the 1340 points would end at 1441, one past the 1440-point screen.
    // Widened about its middle at 451, the window would start at -219. Either way it has to be
    // moved to fit.
    EXPECT_EQ(wide.size, Size(1340, 876));
    EXPECT_GE(wide.minX(), 0);
    EXPECT_LE(wide.maxX(), 1440);

    // Closed there and opened again: centred on its screen.
    prefs.close();
    open();
    EXPECT_NEAR(windowFrame().midX(), 720, 2);
}

TEST_F(PreferencesWindowTest, APlaceOnNoScreenGivesWayToTheScreenWithThePointer)
{
    // The second screen lies to the right of the first, from x 1440 to 2880, and the pointer at
    // 2000 is on it.
    screens.screens.append({Rect(1440, 0, 1440, 900), Rect(1440, 0, 1440, 900), "R"});
    screens.pointer = Point(2000, 400);
    PreferencesWindow &prefs = open();
    prefs.close();
    // Moved while closed, to a place that is on neither screen, so the next opening cannot keep
    // it.
    prefs.move(-5000, 100);
    open();
    // The middle of the second screen: 1440 + 720 = 2160 across and 900 / 2 = 450 up.
    EXPECT_NEAR(windowFrame().midX(), 1440 + 720, 2);
    EXPECT_NEAR(windowFrame().midY(), 450, 2);
}

TEST_F(PreferencesWindowTest, DuringTheTourOnlyTheStepsTabCanBeChosenAndTheTabIsKept)
{
    // Set before the opening, which is not itself bound by the allowed tab: the window still comes
    // up on General.
    tour.active = true;
    tour.allowed = PrefsTab::Appearance;
    PreferencesWindow &prefs = open();
    click(*prefs.tabButton(PrefsTab::FullPicture));
    // The refused click leaves the selection as it was.
    EXPECT_EQ(prefs.selectedTab(), PrefsTab::General);
    click(*prefs.tabButton(PrefsTab::Appearance));
    EXPECT_EQ(prefs.selectedTab(), PrefsTab::Appearance);
    prefs.close();
    EXPECT_EQ(prefs.selectedTab(), PrefsTab::Appearance) << "the tour keeps the window's tab";
}

TEST_F(PreferencesWindowTest, TheAboutTabFadesInAfterTheWindowHasGlided)
{
    PreferencesWindow &prefs = open();
    click(*prefs.tabButton(PrefsTab::About));
    // Between click and arrival the selected tab and the displayed one differ: the old page stays
    // in place, fully transparent, until the glide is done.
    EXPECT_EQ(prefs.tabContentOpacity(), 0);
    EXPECT_EQ(prefs.displayedTab(), PrefsTab::General) << "shown once the window is there";
    settle(1);
    EXPECT_EQ(prefs.displayedTab(), PrefsTab::About);
    EXPECT_EQ(prefs.tabContentOpacity(), 1);
    EXPECT_EQ(windowFrame().size, Size(700, 569));
}

TEST_F(PreferencesWindowTest, EachTabTakesItsOwnAccent)
{
    PreferencesWindow &prefs = open();
    EXPECT_NE(prefs.tabAccentColor(PrefsTab::General), prefs.tabAccentColor(PrefsTab::FullPicture));
    // Accents need not be unique: General and Displays share one.
    EXPECT_EQ(prefs.tabAccentColor(PrefsTab::General), prefs.tabAccentColor(PrefsTab::Displays));
    const QColor general = prefs.tabAccentColor(PrefsTab::General).toHsv();
    // The accent is kept within limits of saturation and brightness, so it can be neither too grey
    // nor too bright.
    EXPECT_GE(general.hsvSaturationF(), 0.40f);
    EXPECT_LE(general.valueF(), 0.881f);
    EXPECT_EQ(prefs.tabButton(PrefsTab::General)->tint(), prefs.tabAccentColor(PrefsTab::General));
}

TEST_F(PreferencesWindowTest, EveryOpenerReachesTheOneWindowOnItsTab)
{
    open();
    // The first open() is needed to start the desktop. Its window is then dropped, so that the
    // openers below have to make one themselves.
    window.reset();
    // Puts the real opener behind the desktop's action, so that the fan and library routes both
    // end in PreferencesWindowOpener.
    desktop->openPreferencesAction() = [this] {
        desktop->room<NotesForPreferences>().openPreferences(
            [this] { PreferencesWindowOpener::open(desktop->room<NotesForPreferences>()); });
    };
    EXPECT_TRUE(desktop->canOpenPreferences());
    EXPECT_TRUE(desktop->room<NotesForLibrary>().libraryCanOpenSettings());
    desktop->openFanPreferences();
    settle();
    QWidget *found = nullptr;
    // The fixture's window pointer is empty now, so the new window is found by its object name.
    // The name is also all that the cast below relies on.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->objectName() == "preferences-centered-title")
            found = widget;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(static_cast<PreferencesWindow *>(found)->selectedTab(), PrefsTab::FullPicture);
    desktop->room<NotesForLibrary>().libraryOpenSettings();
    settle();
    // Comparing addresses shows that a further opening returns the existing window instead of
    // making another.
    EXPECT_EQ(&PreferencesWindowOpener::open(desktop->room<NotesForPreferences>()), found)
        << "still the one window";
    // The fixture does not hold this window, so the test deletes it, after the last check that
    // uses it.
    delete found;
}
