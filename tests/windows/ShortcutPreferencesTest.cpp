/*
 * Checks how stored preferences reach global shortcuts, new-note creation, dark mode, the tray
 * icon and launch at login. A fake hot key service records what GlobalShortcutManager grabs, and a
 * manual scheduler holds work back until a test runs it. Hooks go into the shell between
 * startManager(false) and start(), because start() already uses them. After that a test edits a
 * copy of the preferences and stores it; the shortcut and login tests then call
 * applyShortcutPreferences().
 */
#include "WindowsFixture.h"
#include "app/GlobalShortcutManager.h"
#include "platform/input/GlobalHotKeyService.h"

#include <QtCore/QHash>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

namespace {

// Stands in for the X server: every grab succeeds and is kept.
class GrabbingHotKeyService final : public GlobalHotKeyService
{
public:
    bool isAvailable() const override { return true; }
    std::expected<void, HotKeyError> grab(quint32 id, HotKeyChord chord) override
    {
        // Keyed by id, so a second grab of an id overwrites its chord and size() counts ids, not
        // calls.
        grabs.insert(id, chord);
        return {};
    }
    void releaseAll() override { grabs.clear(); }
    // Emits without looking in grabs, so a test can press an id whether or not it is bound.
    void press(quint32 id) { Q_EMIT pressed(id, false); }

    QHash<quint32, HotKeyChord> grabs;
};

// Works on its own copy. QList equality depends on order, so bound ids are sorted before they are
// compared.
QList<quint32> sorted(QList<quint32> ids)
{
    std::ranges::sort(ids);
    return ids;
}

} // namespace

class ShortcutPreferencesTest : public WindowsFixture
{
protected:
    NoteWindowManager &startWithShortcuts()
    {
        shortcuts.setActivation([] { return true; }, [] {});
        startManager(false);
        manager->shell().globalShortcuts = &shortcuts;
        manager->start();
        return *manager;
    }

    GrabbingHotKeyService hotKeys;
    // Declared after hotKeys, which it is built on, and so destroyed before it.
    GlobalShortcutManager shortcuts{hotKeys, scheduler};
};

TEST_F(ShortcutPreferencesTest, OptionFIsNeverGrabbedGloballyAndReapplyingReplacesTheKeys)
{
    NoteWindowManager &windows = startWithShortcuts();
    // Id 6 is missing under the default preference and appears once fullPictureShortcut changes
    // below.
    EXPECT_EQ(sorted(shortcuts.boundIds()), (QList<quint32>{1, 4, 8}));

    AppPreferences preferences = store->preferences();
    preferences.fullPictureShortcut = {
        3, CapturedShortcut::optionBit | CapturedShortcut::commandBit, QStringLiteral("f")};
    store->setPreferences(preferences);
    windows.applyShortcutPreferences();
    // The second call must leave four ids bound, not add to them.
    windows.applyShortcutPreferences();
    EXPECT_EQ(sorted(shortcuts.boundIds()), (QList<quint32>{1, 4, 6, 8}));
    EXPECT_EQ(hotKeys.grabs.size(), 4);

    preferences.fullPictureShortcut = {3, CapturedShortcut::optionBit | CapturedShortcut::shiftBit,
                                       QStringLiteral("f")};
    store->setPreferences(preferences);
    windows.applyShortcutPreferences();
    EXPECT_TRUE(shortcuts.boundIds().contains(6)) << "option-shift-F is not Option-F alone";
}

TEST_F(ShortcutPreferencesTest, TheGlobalNewNoteKeyMakesANoteWithItsTitleShown)
{
    startWithShortcuts();
    hotKeys.press(1);
    scheduler.runDue();
    ASSERT_EQ(store->notes().size(), 1);
    const QUuid id = store->notes().constFirst().id;
    EXPECT_NE(manager->window(id), nullptr);
    EXPECT_TRUE(store->preferences().notesWithVisibleTitles.contains(id));

    // Keys without a command here do nothing but log.
    hotKeys.press(4);
    hotKeys.press(8);
    scheduler.runDue();
    EXPECT_EQ(store->notes().size(), 1);
}

TEST_F(ShortcutPreferencesTest, DarkModeFollowsTheDesktopOnlyWhenAskedAndTheTrayIconIsShown)
{
    std::optional<bool> trayShown;
    std::optional<MenuBarIcon> trayIcon;
    startManager(false);
    manager->shell().setMenuBarVisibility = [&](bool shown) {
        trayShown = shown;
    };
    manager->shell().applyMenuBarIcon = [&](MenuBarIcon icon) {
        trayIcon = icon;
    };
    AppPreferences preferences = store->preferences();
    preferences.themeFollowsSystem = true;
    preferences.isDarkMode = false;
    preferences.hideMenuBar = true;
    store->setPreferences(preferences);
    const QPalette light = QGuiApplication::palette();
    manager->start();
    EXPECT_EQ(trayShown, true) << "always shown, whatever hideMenuBar says";
    EXPECT_EQ(trayIcon, preferences.menuBarIcon);

    QPalette dark = light;
    // Only the window colour changes, and that is enough for the desktop to count as dark.
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    QGuiApplication::setPalette(dark);
    EXPECT_FALSE(store->preferences().isDarkMode) << "never inside the change itself";
    scheduler.runDue();
    EXPECT_TRUE(store->preferences().isDarkMode);

    // Read again because the manager has since set isDarkMode; storing the old copy would write
    // false back.
    preferences = store->preferences();
    preferences.themeFollowsSystem = false;
    store->setPreferences(preferences);
    // If the theme were still followed, this would turn dark mode off. It also puts back the
    // palette that the whole application shares.
    QGuiApplication::setPalette(light);
    scheduler.runDue();
    EXPECT_TRUE(store->preferences().isDarkMode) << "not following: unchanged";
}

TEST_F(ShortcutPreferencesTest, LaunchAtLoginFollowsThePreferenceEachTimeItIsApplied)
{
    QList<bool> applied;
    startManager(false);
    manager->shell().setLaunchAtLogin = [&](bool enabled) {
        applied << enabled;
    };
    manager->start();
    AppPreferences preferences = store->preferences();
    preferences.launchAtLogin = true;
    store->setPreferences(preferences);
    manager->applyShortcutPreferences();
    // The false comes from start() and the true from the explicit apply; storing the preference
    // adds no entry.
    EXPECT_EQ(applied, (QList<bool>{false, true}));
}
