#pragma once

#include "settings/tabs/TabSwitches.h"
#include "settings/window/StandardTab.h"

class GeneralRow;
class PrefsDropdown;
class PrefsSwitch;
class SyncCard;

// The General tab: opening at login, what opening Mirvo again does, the smart editing
// features, Markdown shortcuts, desktop search indexing and, where this build may sync, the
// sync card. Each control shows the stored field and writes that one field; launch at login
// re-applies the shortcut preferences after its write, the search switch tells the search index.
class GeneralTab final : public StandardTab
{
    Q_OBJECT

public:
    GeneralTab(PreferencesServices &services, PreferencesWindow &window, StandardTabPage &page);

    PrefsSwitch *switchTitled(const QString &title) const { return m_switches.titled(title); }
    PrefsDropdown *reopenDropdown() const { return m_reopen; }
    GeneralRow *reopenRow() const { return m_reopenRow; }
    SyncCard *syncCard() const { return m_syncCard; }

private:
    void refresh() override;

    TabSwitches m_switches;
    PrefsDropdown *m_reopen = nullptr;
    GeneralRow *m_reopenRow = nullptr;
    SyncCard *m_syncCard = nullptr;
};
