#pragma once

#include "settings/window/StandardTab.h"

class AdaptiveSegmentedControl;
class GeneralRow;
class PrefsSwitch;
class RevealPillColorControl;
class QWidget;

// The Fan & Spring tab: hiding open notes while the Fan is up, the always-shown fan bubble,
// and the Desktop Spring with its corner, pill colour, pill size and auto-hide. The two
// switches that tie the fan bubble to the Spring go through the stack controller, which owns
// that rule; the other controls write their field, then have the desktop follow. While the
// Spring is off its settings and the fan bubble switch are greyed and inert.
class FanSpringTab final : public StandardTab
{
    Q_OBJECT

public:
    FanSpringTab(PreferencesServices &services, PreferencesWindow &window, StandardTabPage &page);

    PrefsSwitch *hideOpenNotesSwitch() const { return m_hideOpenNotes; }
    PrefsSwitch *alwaysShowBubbleSwitch() const { return m_alwaysShowBubble; }
    GeneralRow *alwaysShowBubbleRow() const { return m_alwaysShowBubbleRow; }
    PrefsSwitch *springSwitch() const { return m_spring; }
    QWidget *springBlock() const { return m_springBlock; }
    AdaptiveSegmentedControl *cornerControl() const { return m_corner; }
    AdaptiveSegmentedControl *pillSizeControl() const { return m_pillSize; }
    AdaptiveSegmentedControl *autoHideControl() const { return m_autoHide; }
    RevealPillColorControl *pillColorControl() const { return m_pillColor; }

    // The auto-hide choices, in seconds; below 1 is never.
    static constexpr int autoHideSeconds[] = {0, 2, 5, 15, 30};

private:
    void refresh() override;
    void chooseCorner(int index);
    void choosePillSize(int index);
    void chooseAutoHide(int index);

    PrefsSwitch *m_hideOpenNotes;
    PrefsSwitch *m_alwaysShowBubble;
    GeneralRow *m_alwaysShowBubbleRow = nullptr;
    PrefsSwitch *m_spring;
    QWidget *m_springBlock = nullptr;
    AdaptiveSegmentedControl *m_corner;
    AdaptiveSegmentedControl *m_pillSize;
    AdaptiveSegmentedControl *m_autoHide;
    RevealPillColorControl *m_pillColor;
};
