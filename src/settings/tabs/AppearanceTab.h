#pragma once

#include "settings/window/StandardTab.h"

class AppearanceTile;
class PrefsSwitch;
class QWidget;

// The Appearance tab: the five tray icons to choose from, and the app icon's switch with its
// seven colours (shown while the app icon is on). Each choice writes its one field, then the
// window manager applies it to the running program.
class AppearanceTab final : public StandardTab
{
    Q_OBJECT

public:
    AppearanceTab(PreferencesServices &services, PreferencesWindow &window, StandardTabPage &page);

    QList<AppearanceTile *> trayTiles() const { return m_trayTiles; }
    QList<AppearanceTile *> colorSwatches() const { return m_swatches; }
    PrefsSwitch &appIconSwitch() const { return *m_appIcon; }

private:
    void refresh() override;

    QList<AppearanceTile *> m_trayTiles;
    QList<AppearanceTile *> m_swatches;
    QWidget *m_swatchGroup = nullptr;
    PrefsSwitch *m_appIcon = nullptr;
};
