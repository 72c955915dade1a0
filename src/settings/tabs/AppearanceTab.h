#pragma once

#include <QtCore/QObject>

class AppearanceTile;
class PreferencesServices;
class PreferencesWindow;
class PrefsSwitch;
class QWidget;
class StandardTabPage;

// The Appearance tab: the five tray icons to choose from, and the app icon's switch with its
// seven colours (shown while the app icon is on). Each choice writes its one field, then the
// window manager applies it to the running program.
class AppearanceTab final : public QObject
{
    Q_OBJECT

public:
    AppearanceTab(PreferencesServices &services, PreferencesWindow &window, StandardTabPage &page);

    QList<AppearanceTile *> trayTiles() const { return m_trayTiles; }
    QList<AppearanceTile *> colorSwatches() const { return m_swatches; }
    PrefsSwitch &appIconSwitch() const { return *m_appIcon; }

private:
    void refresh();

    PreferencesServices &m_services;
    PreferencesWindow &m_window;
    QList<AppearanceTile *> m_trayTiles;
    QList<AppearanceTile *> m_swatches;
    QWidget *m_swatchGroup = nullptr;
    PrefsSwitch *m_appIcon = nullptr;
};
