/*
 * Builds one card with clickable tiles for the tray icon and the app icon's colour, and a switch
 * that shows or hides the app icon. A click stores the choice in the NoteStore first and then has
 * PreferencesServices apply it. Which tile looks selected is decided in refresh(), which compares
 * the tiles with the stored preferences: tray tiles by their position in allCases(), swatches by
 * their object name.
 */
#include "settings/tabs/AppearanceTab.h"

#include "model/preferences/AppPreferences.h"
#include "model/preferences/PreferenceEnums.h"
#include "settings/binding/PreferenceBinding.h"
#include "settings/cards/GeneralRow.h"
#include "settings/cards/GeneralSectionCard.h"
#include "settings/controls/AppearanceTile.h"
#include "settings/controls/PrefsSwitch.h"
#include "settings/window/PreferencesWindow.h"
#include "settings/window/StandardTabPage.h"
#include "store/NoteStore.h"
#include "widgets/menus/MenuGlyphs.h"
#include "windows/services/PreferencesServices.h"

#include <QtWidgets/QLayout>
#include <QtWidgets/QVBoxLayout>

namespace {

struct AppearanceTabColor
{
    // This is the value stored in dockIconColor and also the swatch's object name. Renaming one
    // leaves preferences saved under the old name without a matching swatch.
    const char *name;
    const char *title;
    const char *hex;
    const char *darkHex;
};

// The swatches appear in this order. QT_TRANSLATE_NOOP only marks the titles for translation;
// tr(color.title) looks them up later, so the context here has to stay the class name.
constexpr AppearanceTabColor appearanceTabColors[] = {
    {"yellow", QT_TRANSLATE_NOOP("AppearanceTab", "Yellow"), "#FCF098", "#373222"},
    {"blue", QT_TRANSLATE_NOOP("AppearanceTab", "Blue"), "#B9DCFC", "#243340"},
    {"red", QT_TRANSLATE_NOOP("AppearanceTab", "Red"), "#FCCBDE", "#3A2C33"},
    {"green", QT_TRANSLATE_NOOP("AppearanceTab", "Green"), "#CAEEC3", "#2A352D"},
    {"purple", QT_TRANSLATE_NOOP("AppearanceTab", "Purple"), "#DCCFFB", "#332F3A"},
    {"grey", QT_TRANSLATE_NOOP("AppearanceTab", "Grey"), "#D8DADF", "#30333A"},
    {"cream", QT_TRANSLATE_NOOP("AppearanceTab", "Cream"), "#F9EFD8", "#231E14"},
};

} // namespace

AppearanceTab::AppearanceTab(PreferencesServices &services, PreferencesWindow &window,
                             StandardTabPage &page)
    : StandardTab(services, window, page)
{
    NoteStore &store = services.preferencesStore();
    auto *card = new GeneralSectionCard(tr("System"));

    QWidget *tiles = GeneralRow::controlGroup(5);
    for (MenuBarIcon icon : Enums::allCases<MenuBarIcon>()) {
        // The tile gets a function instead of a finished icon, so the glyph can be drawn in
        // whatever ink colour is passed in.
        auto *tile = new AppearanceTile(Enums::label(icon), [icon](const QColor &ink) {
            return menuGlyphIcon(trayIconGlyph(icon), ink);
        });
        connect(tile, &QAbstractButton::clicked, this, [&services, &store, icon] {
            // The apply call carries no icon, so the new value has to be stored before it runs.
            PreferenceBinding<MenuBarIcon>(store, &AppPreferences::menuBarIcon).write(icon);
            services.preferencesApplyTrayIcon();
        });
        tiles->layout()->addWidget(tile);
        // Appended in allCases() order, which refresh() relies on to pair tiles with icons.
        m_trayTiles.append(tile);
    }
    card->content().addWidget(GeneralSectionCard::hairline());
    card->content().addWidget(new GeneralRow(tr("Tray icon"),
                                             tr("Mirvo always lives in the system tray."), {}, {},
                                             tiles));

    // Two nested groups: the swatches sit in the inner one, the switch beside it in the outer.
    // Hiding the inner group therefore leaves the switch in reach to turn the icon on again.
    QWidget *appIcon = GeneralRow::controlGroup(16);
    m_swatchGroup = GeneralRow::controlGroup(5);
    for (const AppearanceTabColor &color : appearanceTabColors) {
        auto *swatch = new AppearanceTile(tr(color.title), QColor(QLatin1String(color.hex)),
                                          QColor(QLatin1String(color.darkHex)));
        const QString name = QLatin1String(color.name);
        swatch->setObjectName(name);
        connect(swatch, &QAbstractButton::clicked, this, [&services, &store, name] {
            PreferenceBinding<QString>(store, &AppPreferences::dockIconColor).write(name);
            services.preferencesRefreshAppIcon();
        });
        m_swatchGroup->layout()->addWidget(swatch);
        m_swatches.append(swatch);
    }
    appIcon->layout()->addWidget(m_swatchGroup);
    m_appIcon = new PrefsSwitch(tr("App icon"));
    connect(m_appIcon, &PrefsSwitch::toggledByUser, this, [&services, &store](bool on) {
        // The switch says "shown" while the field says "hidden", so the value is inverted here and
        // again in refresh(): switching on stores false.
        PreferenceBinding<bool>(store, &AppPreferences::hideDockIcon).write(!on);
        services.preferencesApplyAppIconVisibility();
    });
    appIcon->layout()->addWidget(m_appIcon);
    card->content().addWidget(GeneralSectionCard::hairline());
    card->content().addWidget(new GeneralRow(
        tr("App icon"), tr("Show Mirvo's windows in the taskbar, in the colour you pick."), {},
        {}, appIcon));
    page.column().addWidget(card);
    page.column().addStretch(1);

    // Comes after all widgets are made, since refresh() uses m_swatchGroup and m_appIcon without
    // null checks.
    followPreferences();
}

void AppearanceTab::refresh()
{
    const AppPreferences &preferences = m_services.preferencesStore().preferences();
    const QColor tint = m_window.tabAccentColor(PrefsTab::Appearance);
    const QList<MenuBarIcon> icons = Enums::allCases<MenuBarIcon>();
    // value() returns a default MenuBarIcon for an index past the end, where at() would assert in
    // debug builds.
    for (qsizetype index = 0; index < m_trayTiles.size(); ++index)
        m_trayTiles[index]->setLook(icons.value(index) == preferences.menuBarIcon,
                                    preferences.isDarkMode, tint);
    // as_const keeps the range loop from detaching the shared list. A stored colour that matches
    // no object name leaves every swatch unselected.
    for (AppearanceTile *swatch : std::as_const(m_swatches))
        swatch->setLook(swatch->objectName() == preferences.dockIconColor, preferences.isDarkMode,
                        tint);
    m_swatchGroup->setVisible(!preferences.hideDockIcon);
    m_appIcon->setOn(!preferences.hideDockIcon);
    m_appIcon->setTint(tint);
}
