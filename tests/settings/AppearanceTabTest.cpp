/*
 * Clicks the tiles, swatches and switch of the Appearance page and checks the stored preference,
 * the selection shown and, for the tray icon, the call that applies it. That call is replaced by a
 * recorder, so no real tray is needed.
 */
#include "PrefsFixture.h"
#include "TestShell.h"
#include "settings/controls/AppearanceTile.h"
#include "settings/controls/PrefsSwitch.h"
#include "settings/tabs/AppearanceTab.h"
#include "windows/manager/rooms/shell/ShellApplication.h"

class AppearanceTabTest : public PrefsFixture
{
};

TEST_F(AppearanceTabTest, TilesAndSwatchesWriteTheirChoiceAndApplyIt)
{
    QList<MenuBarIcon> applied;
    // Must be set before openWindow(), because the launch already applies an icon through this
    // hook.
    adjustPrefsShell = [&applied](TestShell &shell) {
        shell.application.applyMenuBarIcon = [&applied](MenuBarIcon icon) {
            applied << icon;
        };
    };
    openWindow(PrefsTab::Appearance);
    AppearanceTab &page = *tab<AppearanceTab>();
    applied.clear(); // the launch applied the stored icon
    ASSERT_EQ(page.trayTiles().size(), 5);
    EXPECT_TRUE(page.trayTiles()[0]->isSelected());
    click(*page.trayTiles()[3]);
    EXPECT_EQ(preferences().menuBarIcon, MenuBarIcon::SquareAndPencil);
    // Comparing the whole list also proves that one click applies the icon exactly once.
    EXPECT_EQ(applied, QList<MenuBarIcon>{MenuBarIcon::SquareAndPencil});
    EXPECT_TRUE(page.trayTiles()[3]->isSelected());
    EXPECT_FALSE(page.trayTiles()[0]->isSelected());

    ASSERT_EQ(page.colorSwatches().size(), 7);
    click(*page.colorSwatches()[1]);
    EXPECT_EQ(preferences().dockIconColor, QStringLiteral("blue"));
    EXPECT_TRUE(page.colorSwatches()[1]->isSelected());

    // A hidden app icon hides the colours and keeps the chosen one.
    EXPECT_TRUE(page.appIconSwitch().isOn());
    // The switch shows the opposite of the stored flag: hideDockIcon true reads as off.
    storePreferences([](AppPreferences &p) { p.hideDockIcon = true; });
    EXPECT_FALSE(page.appIconSwitch().isOn());
    // Visibility is asked relative to the window, so the answer does not depend on the window
    // being on screen.
    EXPECT_FALSE(page.colorSwatches()[1]->isVisibleTo(window.get()));
    storePreferences([](AppPreferences &p) { p.hideDockIcon = false; });
    EXPECT_TRUE(page.colorSwatches()[1]->isVisibleTo(window.get()));
    EXPECT_TRUE(page.colorSwatches()[1]->isSelected());

    // Without a window manager that keeps windows out of the taskbar (offscreen here) the
    // switch cannot stay off.
    click(page.appIconSwitch());
    EXPECT_FALSE(preferences().hideDockIcon);
    EXPECT_TRUE(page.appIconSwitch().isOn());
}
