#pragma once

#include "settings/window/StandardTab.h"

#include <functional>

class GeneralSectionCard;
class PrefsSwitch;
class QVBoxLayout;

// The Displays tab: a row per connected screen with its notes and bubbles, its size and a
// button that gathers every visible note onto it, and the switch that returns notes to a
// display when it reconnects. The rows are made anew when screens come, go or change, and
// after a gather.
class DisplaysTab final : public StandardTab
{
    Q_OBJECT

public:
    DisplaysTab(PreferencesServices &services, PreferencesWindow &window, StandardTabPage &page);

    // "No notes", else "%1 notes" and "%1 bubbles" for the counts above zero, joined by " · ".
    static QString countsText(int notes, int bubbles);
    // "1512×982", with " @2x" from a whole scale of 2 up.
    static QString resolutionText(double width, double height, double scale);

    void rebuildRows();
    PrefsSwitch &reconnectSwitch() const { return *m_reconnect; }

private:
    void refresh() override;

    QVBoxLayout &m_column;
    GeneralSectionCard *m_displays = nullptr;
    PrefsSwitch *m_reconnect = nullptr;
};
