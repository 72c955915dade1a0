#include "FullPictureSteps.h"
#include "PeekCommandRecorder.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "app/GlobalShortcutManager.h"
#include "platform/input/GlobalHotKeyService.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/ShellPresence.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/services/FullPictureKeyMonitor.h"
#include "windows/services/JotBarControl.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/peek/PeekShortcut.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QHash>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtGui/QPalette>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

namespace {

// Stands in for the X server: every grab succeeds and is kept.
class GrabbingHotKeyService final : public GlobalHotKeyService
{
public:
    bool isAvailable() const override { return true; }
    std::expected<void, HotKeyError> grab(quint32 id, HotKeyChord chord) override
    {
        grabs.insert(id, chord);
        return {};
    }
    void releaseAll() override { grabs.clear(); }
    void resumeKeyboard() override {}
    void watchTaps(const QList<quint32> &, int, int) override {}
    void unwatchTaps() override {}
    void letTapGo() override {}
    bool holdKeyboard(QWindow &) override { return false; }
    void releaseKeyboard() override {}
    void press(quint32 id, bool mouseButtonHeld = false) { Q_EMIT pressed(id, mouseButtonHeld); }

    QHash<quint32, HotKeyChord> grabs;
};

// Counts what the window manager asks of the jot bar.
struct CountingJotBar final : JotBarControl
{
    bool isVisible() const override { return visible; }
    void toggle() override
    {
        ++toggles;
        visible = !visible;
    }
    void dismiss() override { visible = false; }
    void clearPreviousApp() override {}
    void repositionForDisplayChange() override {}
    bool visible = false;
    int toggles = 0;
};

QList<quint32> sorted(QList<quint32> ids)
{
    std::ranges::sort(ids);
    return ids;
}

} // namespace

class ShortcutPreferencesTest : public WindowsFixture
{
protected:
    TestDesktop &startWithShortcuts(const CapturedShortcut &fullPicture = {})
    {
        shortcuts.setActivation([] { return true; }, [] {});
        adjustShell = [this](TestShell &shell) {
            shell.stacks.makeStackController = [this](StackWindowServices &) {
                return std::make_unique<PeekCommandRecorder>(
                    [this]() -> PeekShortcut & { return desktop->room<PeekShortcut>(); }, peeks,
                    [this] { ++stackCommands; }, [this] { return canStack; });
            };
        };
        startDesktop(false);
        const TestShell shell = desktop->shell();
        shell.application.globalShortcuts = &shortcuts;
        shell.launch.onboardingTour = &tour;
        AppPreferences preferences = store->preferences();
        preferences.fullPictureShortcut = fullPicture;
        store->setPreferences(preferences);
        desktop->start();
        return *desktop;
    }

    // A window with the focus, to which keys are sent as the desktop sends them.
    void focusField()
    {
        field.show();
        field.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    }

    void sendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, double atSeconds,
                 bool autoRepeat = false)
    {
        QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
        event.setTimestamp(ulong(atSeconds * 1000));
        QCoreApplication::sendEvent(field.windowHandle(), &event);
    }

    // A tour whose Fan lesson takes the Full Picture shortcut when asked to.
    struct FanLessonTour final : OnboardingTour
    {
        bool takesShortcut = false;
        bool handleFanShortcut() override { return takesShortcut; }
    } tour;
    QStringList peeks;
    int stackCommands = 0;
    bool canStack = false;
    QLineEdit field;

    GrabbingHotKeyService hotKeys;
    GlobalShortcutManager shortcuts{hotKeys, scheduler};
};

TEST_F(ShortcutPreferencesTest, OptionFIsNeverGrabbedGloballyAndReapplyingReplacesTheKeys)
{
    TestDesktop &windows = startWithShortcuts();
    EXPECT_EQ(sorted(shortcuts.boundIds()), (QList<quint32>{1, 4, 8, 9}));

    AppPreferences preferences = store->preferences();
    preferences.fullPictureShortcut = {
        3, CapturedShortcut::optionBit | CapturedShortcut::commandBit, QStringLiteral("f")};
    store->setPreferences(preferences);
    windows.room<ShellPresence>().applyShortcutPreferences();
    windows.room<ShellPresence>().applyShortcutPreferences();
    EXPECT_EQ(sorted(shortcuts.boundIds()), (QList<quint32>{1, 4, 6, 8, 9}));
    EXPECT_EQ(hotKeys.grabs.size(), 5);

    preferences.fullPictureShortcut = {3, CapturedShortcut::optionBit | CapturedShortcut::shiftBit,
                                       QStringLiteral("f")};
    store->setPreferences(preferences);
    windows.room<ShellPresence>().applyShortcutPreferences();
    EXPECT_TRUE(shortcuts.boundIds().contains(6)) << "option-shift-F is not Option-F alone";
}

TEST_F(ShortcutPreferencesTest, TheJotKeysOpenTheBarFromAnyProgramUnlessATabRowTakesThem)
{
    TestDesktop &windows = startWithShortcuts();
    CountingJotBar bar;
    windows.setJotBar(&bar);
    // Ctrl+J: J is key 44 of the X server's keyboard, Ctrl its modifier bit 4.
    EXPECT_EQ(hotKeys.grabs.value(9), (HotKeyChord{44, 4}));
    hotKeys.press(9);
    scheduler.runDue();
    EXPECT_EQ(bar.toggles, 1);
    EXPECT_TRUE(bar.visible);

    // Keys recorded for New Note (Global) are that row's, whatever the jot bar's record holds.
    AppPreferences preferences = store->preferences();
    preferences.newNoteGlobalShortcut = preferences.jotShortcut;
    store->setPreferences(preferences);
    windows.room<ShellPresence>().applyShortcutPreferences();
    EXPECT_FALSE(shortcuts.boundIds().contains(9));
    EXPECT_EQ(hotKeys.grabs.value(1), (HotKeyChord{44, 4}));
    windows.setJotBar(nullptr);
}

TEST_F(ShortcutPreferencesTest, TheGlobalNewNoteKeyMakesANoteWithItsTitleShown)
{
    startWithShortcuts();
    hotKeys.press(1);
    scheduler.runDue();
    ASSERT_EQ(store->notes().size(), 1);
    const QUuid id = store->notes().constFirst().id;
    EXPECT_NE(desktop->window(id), nullptr);
    EXPECT_TRUE(store->preferences().notesWithVisibleTitles.contains(id));

    // The stacks cannot stack one note; the peek goes to its subsystem.
    hotKeys.press(4);
    hotKeys.press(8);
    scheduler.runDue();
    EXPECT_EQ(store->notes().size(), 1);
    EXPECT_EQ(peeks, QStringList{"peek"});
    EXPECT_EQ(stackCommands, 0);
}

TEST_F(ShortcutPreferencesTest, DarkModeFollowsTheDesktopOnlyWhenAskedAndTheTrayIconIsShown)
{
    std::optional<bool> trayShown;
    std::optional<MenuBarIcon> trayIcon;
    startDesktop(false);
    desktop->shell().application.setMenuBarVisibility = [&](bool shown) {
        trayShown = shown;
    };
    desktop->shell().application.applyMenuBarIcon = [&](MenuBarIcon icon) {
        trayIcon = icon;
    };
    AppPreferences preferences = store->preferences();
    preferences.themeFollowsSystem = true;
    preferences.isDarkMode = false;
    preferences.hideMenuBar = true;
    store->setPreferences(preferences);
    const QPalette light = QGuiApplication::palette();
    desktop->start();
    EXPECT_EQ(trayShown, true) << "always shown, whatever hideMenuBar says";
    EXPECT_EQ(trayIcon, preferences.menuBarIcon);

    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    QGuiApplication::setPalette(dark);
    EXPECT_FALSE(store->preferences().isDarkMode) << "never inside the change itself";
    scheduler.runDue();
    EXPECT_TRUE(store->preferences().isDarkMode);

    preferences = store->preferences();
    preferences.themeFollowsSystem = false;
    store->setPreferences(preferences);
    QGuiApplication::setPalette(light);
    scheduler.runDue();
    EXPECT_TRUE(store->preferences().isDarkMode) << "not following: unchanged";
}

TEST_F(ShortcutPreferencesTest, LaunchAtLoginFollowsThePreferenceEachTimeItIsApplied)
{
    QList<bool> applied;
    startDesktop(false);
    desktop->shell().application.setLaunchAtLogin = [&](bool enabled) {
        applied << enabled;
    };
    desktop->start();
    AppPreferences preferences = store->preferences();
    preferences.launchAtLogin = true;
    store->setPreferences(preferences);
    desktop->room<ShellPresence>().applyShortcutPreferences();
    EXPECT_EQ(applied, (QList<bool>{false, true}));
}

TEST_F(ShortcutPreferencesTest, AltFIsServedInFrontOnlyOncePerPressAndNeverTyped)
{
    const CapturedShortcut altF{3, CapturedShortcut::optionBit, QStringLiteral("f")};
    TestDesktop &windows = startWithShortcuts(altF);
    windows.room<ShellPresence>().applyShortcutPreferences();
    EXPECT_TRUE(windows.room<FullPictureHost>().hasAppLocalFullPictureMonitor());
    EXPECT_EQ(windows.room<FullPictureHost>().findChildren<FullPictureKeyMonitor *>().size(), 1);
    focusField();

    struct Case
    {
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        int toggles;
    };
    for (const Case &testCase : {Case{Qt::AltModifier, false, 1}, Case{Qt::AltModifier, true, 0},
                                 Case{Qt::AltModifier | Qt::ShiftModifier, false, 0},
                                 Case{Qt::AltModifier | Qt::KeypadModifier, false, 1}}) {
        desktop->room<FullPictureHost>().lastFullPictureCommandAt.reset();
        sendKey(QEvent::KeyPress, Qt::Key_F, testCase.modifiers, 0, testCase.autoRepeat);
        EXPECT_EQ(int(fullPictureCommandTaken()), testCase.toggles) << int(testCase.modifiers);
    }

    // The tour's lesson takes the key; so does nothing while a shortcut is being recorded.
    desktop->room<FullPictureHost>().lastFullPictureCommandAt.reset();
    tour.takesShortcut = true;
    sendKey(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier, 0);
    tour.takesShortcut = false;
    shortcuts.pauseForCapture();
    sendKey(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier, 0);
    EXPECT_EQ(int(fullPictureCommandTaken()), 0);

    AppPreferences preferences = store->preferences();
    preferences.fullPictureShortcut = {
        3, CapturedShortcut::optionBit | CapturedShortcut::commandBit, QStringLiteral("f")};
    store->setPreferences(preferences);
    windows.room<ShellPresence>().applyShortcutPreferences();
    EXPECT_FALSE(windows.room<FullPictureHost>().hasAppLocalFullPictureMonitor());
    sendKey(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier, 0);
    EXPECT_EQ(int(fullPictureCommandTaken()), 0);
    hotKeys.press(6);
    scheduler.runDue();
    EXPECT_EQ(int(fullPictureCommandTaken()), 1);
}

TEST_F(ShortcutPreferencesTest, TheFanDoubleTapTogglesTheFullPictureUnlessOff)
{
    TestDesktop &windows = startWithShortcuts();
    focusField();
    const auto doubleTapAlt = [this](double at) {
        for (double tap : {at, at + 0.2}) {
            sendKey(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier, tap);
            sendKey(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier, tap + 0.1);
        }
    };
    for (const auto modifier : {JotDoubleTapModifier::Option, JotDoubleTapModifier::Off}) {
        AppPreferences preferences = store->preferences();
        preferences.fanDoubleTapModifier = modifier;
        store->setPreferences(preferences);
        windows.room<ShellPresence>().applyShortcutPreferences();
        desktop->room<FullPictureHost>().lastFullPictureCommandAt.reset();
        doubleTapAlt(10);
        EXPECT_EQ(int(fullPictureCommandTaken()), modifier == JotDoubleTapModifier::Off ? 0 : 1);
    }
}

TEST_F(ShortcutPreferencesTest, TheStackKeyActsOnlyWhenTheStacksCanStackTheVisibleNotes)
{
    seedNotes({note("one", Rect(100, 100, 300, 300)), note("two", Rect(500, 100, 300, 300))});
    startWithShortcuts();
    desktop->room<ShellPresence>().stackVisibleNotesFromShortcut();
    EXPECT_EQ(stackCommands, 0);

    canStack = true;
    hotKeys.press(8);
    scheduler.runDue();
    EXPECT_EQ(stackCommands, 1);
}

TEST_F(ShortcutPreferencesTest, FollowingTheDesktopToDarkCrossfadesTheNotesAndRedrawsTheIcon)
{
    seedNotes({note("one", Rect(100, 100, 300, 300))});
    startDesktop(false);
    AppPreferences preferences = store->preferences();
    preferences.themeFollowsSystem = true;
    preferences.isDarkMode = false;
    store->setPreferences(preferences);
    const QPalette light = QGuiApplication::palette();
    desktop->start();
    scheduler.runDue();
    EXPECT_TRUE(QGuiApplication::windowIcon().isNull()) << "light yellow: the installed icon";

    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    QGuiApplication::setPalette(dark);
    scheduler.runDue();
    QGuiApplication::setPalette(light);
    EXPECT_TRUE(store->preferences().isDarkMode);
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull()) << "the dark yellow icon";
    NoteWindow *noteWindow = desktop->window(store->notes().constFirst().id);
    ASSERT_NE(noteWindow, nullptr);
    EXPECT_NE(noteWindow->findChild<QWidget *>(QStringLiteral("appearanceCrossfade")), nullptr);
}

TEST_F(ShortcutPreferencesTest, APeekPressedAgainWithinTheDebounceDoesNothing)
{
    TestDesktop &windows = startWithShortcuts();
    windows.room<PeekShortcut>().handlePeekCommand({false, false});
    scheduler.advanceSeconds(0.26);
    windows.room<PeekShortcut>().handlePeekCommand({false, true});
    EXPECT_EQ(peeks, QStringList{"peek"}) << "the second press came 0.26 s later";
    EXPECT_FALSE(windows.room<PeekShortcut>().appWasAlreadyActive())
        << "the swallowed press changes nothing";
    scheduler.advanceSeconds(0.27);
    windows.room<PeekShortcut>().handlePeekCommand({false, true});
    EXPECT_TRUE(windows.room<PeekShortcut>().appWasAlreadyActive());
    scheduler.advanceSeconds(0.27);
    windows.room<PeekShortcut>().handlePeekCommand({true, false});
    EXPECT_EQ(peeks, (QStringList{"peek", "peek", "peek keeping drag"}))
        << "a held mouse button keeps its drag";
}
