#pragma once

#include <QtCore/QObject>

class PreferencesServices;
class PreferencesWindow;
class StandardTabPage;

// A tab built into a standard tab page, which owns it: its controls write through the services
// and take their tint from the window. Once built, a tab shows the stored preferences again
// after every change (followPreferences).
class StandardTab : public QObject
{
    Q_OBJECT

protected:
    StandardTab(PreferencesServices &services, PreferencesWindow &window, StandardTabPage &page);

    // Every control shows its stored field again.
    virtual void refresh() = 0;
    // Refreshes now and after every change of the preferences.
    void followPreferences();

    PreferencesServices &m_services;
    PreferencesWindow &m_window;
};
