#include "TestShell.h"
#include "WindowsFixture.h"
#include "model/preferences/PrefsTab.h"
#include "platform/desktop/ScreenSpace.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/services/preferences/NotesForPreferences.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QVariantAnimation>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

namespace {

// Two side-by-side displays with a 25-point panel at the bottom; the pointer on the right one.
const ScreenInfo preferencesLeftScreen{Rect(0, 0, 1440, 900), Rect(0, 25, 1440, 875), "L"};
const ScreenInfo preferencesRightScreen{Rect(1440, 0, 1440, 900), Rect(1440, 25, 1440, 875), "R"};

Rect preferencesFrameOf(const QWidget &window)
{
    return ScreenSpace::fromQt(QRectF(window.frameGeometry()));
}

bool preferencesIsFading(const QWidget &window)
{
    return !window.findChildren<QVariantAnimation *>().isEmpty();
}

} // namespace

class PreferencesWindowTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        screens = {{preferencesLeftScreen, preferencesRightScreen}, 0, Point(2000, 400)};
        startDesktop();
        desktop->shell().connections.scheduleUserBoundarySync = [this] {
            ++syncRequests;
        };
        desktop->shell().connections.recordBreadcrumb = [this](const QString &event) {
            breadcrumbs << event;
        };
    }

    QWidget &makeWindow(const QString &title, QSize size)
    {
        windows.push_back(std::make_unique<QWidget>());
        QWidget &window = *windows.back();
        window.setWindowTitle(title);
        window.resize(size);
        return window;
    }

    // What the program's open action does: show the window and give it the focus.
    static void present(QWidget &window)
    {
        window.show();
        window.activateWindow();
        QCoreApplication::processEvents();
    }

    std::vector<std::unique_ptr<QWidget>> windows;
    int syncRequests = 0;
    QStringList breadcrumbs;
};

TEST_F(PreferencesWindowTest, AWindowBuiltByTheRequestFadesInCentredOnThePointersDisplay)
{
    QWidget *built = nullptr;
    desktop->room<NotesForPreferences>().openPreferences([&] {
        built = &makeWindow(QStringLiteral("Preferences"), QSize(600, 400));
        present(*built);
    });
    ASSERT_NE(built, nullptr);
    const Size builtSize = preferencesFrameOf(*built).size;
    EXPECT_EQ(syncRequests, 1) << "no tab asked for and no window yet: the General tab shows";
    EXPECT_EQ(breadcrumbs, QStringList{"Preferences opened, tab none"});
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(built->windowOpacity(), 0) << "caught as it took the focus";

    scheduler.advanceSeconds(NotesForPreferences::preferencesPlacementDelaySeconds);
    EXPECT_TRUE(preferencesIsFading(*built));
    const Rect frame = preferencesFrameOf(*built);
    EXPECT_EQ(frame.size, builtSize);
    // Whole pixels: within half a point of the middle.
    EXPECT_NEAR(frame.midX(), preferencesRightScreen.visibleFrame.midX(), 0.5);
    EXPECT_NEAR(frame.midY(), preferencesRightScreen.visibleFrame.midY(), 0.5);
}

TEST_F(PreferencesWindowTest, AHiddenWindowIsCentredAndShrunkToTheDisplayAndFadesIn)
{
    struct Case
    {
        QSize size;
        std::optional<Size> shrunkTo; // none: the size it had
    };
    for (const Case &testCase :
         {Case{QSize(600, 400), std::nullopt}, Case{QSize(2000, 1000), Size(1440, 875)}}) {
        QWidget &window = makeWindow(QStringLiteral("Preferences"), testCase.size);
        window.move(20, 20);
        present(window);
        window.hide();
        const Size sizeBefore = preferencesFrameOf(window).size;
        desktop->room<NotesForPreferences>().openPreferences([] {});
        EXPECT_EQ(window.windowOpacity(), 0);
        EXPECT_EQ(syncRequests, 0) << "its title is not the General tab's";

        scheduler.advanceSeconds(NotesForPreferences::preferencesPlacementDelaySeconds);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(preferencesIsFading(window));
        const Rect frame = preferencesFrameOf(window);
        EXPECT_EQ(frame.size, testCase.shrunkTo.value_or(sizeBefore)) << testCase.size.width();
        EXPECT_NEAR(frame.midX(), preferencesRightScreen.visibleFrame.midX(), 0.5);
        EXPECT_NEAR(frame.midY(), preferencesRightScreen.visibleFrame.midY(), 0.5);
        windows.clear();
    }
}

TEST_F(PreferencesWindowTest, AVisibleWindowOnlyComesForwardAndTheAboutTabAsksForNoSync)
{
    QWidget &window = makeWindow(QStringLiteral("General"), QSize(500, 300));
    window.move(40, 40);
    present(window);
    const Rect before = preferencesFrameOf(window);
    window.setObjectName(QStringLiteral("preferences-centered-title"));

    desktop->room<NotesForPreferences>().setPendingPreferencesTab(PrefsTab::About);
    desktop->room<NotesForPreferences>().openPreferences([] {});
    scheduler.advanceSeconds(NotesForPreferences::preferencesPlacementDelaySeconds);
    EXPECT_EQ(syncRequests, 0);
    EXPECT_EQ(breadcrumbs, QStringList{"Preferences opened, tab about"});
    EXPECT_EQ(preferencesFrameOf(window), before);
    EXPECT_EQ(window.windowOpacity(), 1);
    EXPECT_FALSE(preferencesIsFading(window));

    // Without a tab asked for, a window showing the General tab asks again.
    desktop->room<NotesForPreferences>().setPendingPreferencesTab(std::nullopt);
    desktop->room<NotesForPreferences>().openPreferences([] {});
    EXPECT_EQ(syncRequests, 1);
}

TEST_F(PreferencesWindowTest, RecognisedByIdentifierOrTitleButNeverANoteWindow)
{
    struct Case
    {
        const char *objectName;
        const char *title;
        bool recognised;
    };
    for (const Case &testCase :
         {Case{"preferences-centered-title", "Mirvo", true}, Case{"", "PREFERENCES", true},
          Case{"", "Mirvo Preferences", true}, Case{"", "Settings", false}}) {
        QWidget window;
        window.setObjectName(QString::fromLatin1(testCase.objectName));
        window.setWindowTitle(QString::fromLatin1(testCase.title));
        EXPECT_EQ(NotesForPreferences::isPreferencesWindow(window), testCase.recognised)
            << testCase.title;
    }

    // A note whose title says "Preferences" is left alone.
    NoteWindow note(Rect(100, 100, 300, 300));
    note.setWindowTitle(QStringLiteral("Preferences for the trip"));
    note.show();
    const Rect before = note.frame();
    desktop->room<NotesForPreferences>().openPreferences([] {});
    scheduler.advanceSeconds(NotesForPreferences::preferencesPlacementDelaySeconds);
    EXPECT_NE(note.minimumSize(), note.maximumSize());
    EXPECT_EQ(note.frame(), before);
}

TEST_F(PreferencesWindowTest, AWindowThatTakesTheFocusAfterTwoSecondsIsNotFaded)
{
    desktop->room<NotesForPreferences>().openPreferences([] {});
    scheduler.advanceSeconds(3);
    QWidget &late = makeWindow(QStringLiteral("Preferences"), QSize(400, 300));
    present(late);
    EXPECT_EQ(late.windowOpacity(), 1);
    EXPECT_FALSE(preferencesIsFading(late));
}
