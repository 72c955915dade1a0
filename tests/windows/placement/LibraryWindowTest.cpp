/*
 * Checks where the library and preferences windows land when they are shown and when a display
 * goes away. Two tests call the placement geometry directly with made-up monitors; the others
 * build plain widgets that carry a window identifier as object name and drive LibraryWindowOpener
 * through the test desktop. The fixture's screens value holds the monitors and the pointer, so a
 * test changes it first and then calls the opener. Placement put off to a later turn happens when
 * the test calls scheduler.runDue().
 */
#include "WindowsFixture.h"
#include "platform/desktop/ScreenSpace.h"
#include "windows/manager/NoteActivation.h"
#include "windows/placement/AuxiliaryWindowPlacement.h"
#include "windows/placement/LibraryWindowOpener.h"

#include <QtWidgets/QWidget>

namespace {

// The visible frame is 24 points shorter than the full one, and since y grows upward the missing
// strip is at the top. Centring is measured against 876, not 900.
ScreenInfo libraryMonitor(const QString &name, double x, double width = 1440)
{
    return {Rect(x, 0, width, 900), Rect(x, 0, width, 876), name};
}
const ScreenInfo libraryLeftMonitor = libraryMonitor(QStringLiteral("1"), 0);
const ScreenInfo libraryRightMonitor = libraryMonitor(QStringLiteral("2"), 1440);

} // namespace

// An empty result means the window stays where it is. The first frame has its centre at x 1400,
// inside the 1440 wide screen, although its right edge is at 1600.
TEST(AuxiliaryWindowPlacement, AWindowIsCentredShrunkOnlyWhenItsCentreIsElsewhere)
{
    // Centre on the screen: left alone, even when it hangs over the edge.
    EXPECT_FALSE(
        AuxiliaryWindowPlacement::frameOnScreen(Rect(1200, 100, 400, 300), libraryLeftMonitor));
    // The centre is at x 3200, off the screen. The size is kept and the origin becomes (1440 -
    // 400) / 2 = 520 and (876 - 300) / 2 = 288.
    EXPECT_EQ(
        AuxiliaryWindowPlacement::frameOnScreen(Rect(3000, 100, 400, 300), libraryLeftMonitor),
        Rect(520, 288, 400, 300));
    EXPECT_EQ(
        AuxiliaryWindowPlacement::frameOnScreen(Rect(3000, 100, 2000, 1000), libraryLeftMonitor),
        Rect(0, 0, 1440, 876));
}

TEST(AuxiliaryWindowPlacement, TheNearestVisibleFrameWinsAndTiesKeepTheFirst)
{
    const QList<ScreenInfo> both{libraryLeftMonitor, libraryRightMonitor};
    // x 3500 is 620 past the right display's edge at 2880 and 2060 past the left one's at 1440.
    EXPECT_EQ(AuxiliaryWindowPlacement::nearestScreenIndex(both, Point{3500, 400}), 1);
    EXPECT_EQ(AuxiliaryWindowPlacement::nearestScreenIndex(both, Point{-300, 2000}), 0);
    // x 1440 is the shared edge, so both displays are 1124 points away, straight down, and the
    // earlier index wins.
    EXPECT_EQ(AuxiliaryWindowPlacement::nearestScreenIndex(both, Point{1440, 2000}), 0);
    EXPECT_FALSE(AuxiliaryWindowPlacement::nearestScreenIndex({}, Point{0, 0}));
}

class LibraryWindowTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        screens = ScreenLayout{{libraryLeftMonitor, libraryRightMonitor}, 0, Point(10, 10)};
    }

    std::unique_ptr<QWidget> appWindow(const char *identifier, const Rect &frame, bool shown)
    {
        auto window = std::make_unique<QWidget>();
        window->setObjectName(QLatin1String(identifier));
        window->setGeometry(ScreenSpace::toQt(frame).toRect());
        if (shown)
            window->show();
        return window;
    }

    // The frame includes the decoration, so once a window is shown it can differ from the
    // rectangle given to appWindow. Tests therefore compare with a frame read back earlier.
    static Rect frameOf(const QWidget &window)
    {
        return ScreenSpace::fromQt(QRectF(window.frameGeometry()));
    }

    // Centred on the visible frame, give or take the decoration the platform adds once shown.
    static void expectCentredOn(const QWidget &window, const ScreenInfo &screen)
    {
        const Rect frame = frameOf(window);
        EXPECT_NEAR(frame.midX(), screen.visibleFrame.midX(), 2);
        EXPECT_NEAR(frame.midY(), screen.visibleFrame.midY(), 2);
    }
};

TEST_F(LibraryWindowTest, AHiddenLibraryComesBackOnThePointersDisplay)
{
    TestDesktop &windows = startDesktop();
    screens.pointer = Point(2000, 400);
    const auto library =
        appWindow(NoteActivation::libraryWindowIdentifier, Rect(-5000, 100, 600, 500), false);
    // Counts calls of the open callback. It has to stay at 0 here, because a hidden library window
    // already exists and is reused.
    int opened = 0;
    windows.room<LibraryWindowOpener>().showLibraryWindow([&] { ++opened; });
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(library->isVisible());
    expectCentredOn(*library, libraryRightMonitor);

    // Shown on another display, it is brought forward where it is.
    const Rect shownFrame = frameOf(*library);
    screens.pointer = Point(10, 10);
    windows.room<LibraryWindowOpener>().showLibraryWindow([&] { ++opened; });
    EXPECT_EQ(frameOf(*library), shownFrame);
    EXPECT_EQ(library->windowOpacity(), 1.0);
}

TEST_F(LibraryWindowTest, WithoutALibraryTheSceneOpensAndItsWindowIsPlacedATurnLater)
{
    TestDesktop &windows = startDesktop();
    screens.pointer = Point(2000, 400);
    std::unique_ptr<QWidget> library;
    windows.room<LibraryWindowOpener>().showLibraryWindow([&] {
        library =
            appWindow(NoteActivation::libraryWindowIdentifier, Rect(100, 100, 600, 500), true);
    });
    ASSERT_TRUE(library);
    // Read before the scheduler runs, as the later turn is what moves the window from the left
    // display to the pointer's.
    const Rect opened = frameOf(*library);
    scheduler.runDue();
    EXPECT_NE(frameOf(*library), opened);
    expectCentredOn(*library, libraryRightMonitor);

    // No window by the next turn: nothing to place.
    library.reset();
    windows.room<LibraryWindowOpener>().showLibraryWindow([] {});
    scheduler.runDue();
}

TEST_F(LibraryWindowTest, ADisplayChangeRescuesOnlyTheLibraryAndPreferencesThatLostTheirScreen)
{
    TestDesktop &windows = startDesktop();
    const auto preferences =
        appWindow("preferences-centered-title", Rect(1500, 100, 500, 400), true);
    const auto library =
        appWindow(NoteActivation::libraryWindowIdentifier, Rect(1300, 300, 600, 500), true);
    const auto other = appWindow("some-panel", Rect(2000, 100, 300, 200), true);
    // The library spans x 1300 to 1900, so 140 points of its width remain on the left display. The
    // preferences window starts at 1500 and loses its screen altogether.
    const Rect libraryBefore = frameOf(*library);
    const Rect otherBefore = frameOf(*other);

    // The right display goes; the library still shows more than 80 by 40 points of itself.
    screens = ScreenLayout{{libraryLeftMonitor}, 0, Point(10, 10)};
    windows.room<LibraryWindowOpener>().recoverAuxiliaryWindows();
    expectCentredOn(*preferences, libraryLeftMonitor);
    EXPECT_EQ(frameOf(*library), libraryBefore);
    // The unrelated panel is off screen too, yet even a second recovery leaves it alone.
    windows.room<LibraryWindowOpener>().recoverAuxiliaryWindows();
    EXPECT_EQ(frameOf(*other), otherBefore);
}
