#pragma once

#include "settings/window/StandardTab.h"

class AboutAppIcon;

// The About tab: the icon in the app icon's colour, the name and version, a card of update
// controls and links (updates with their automatic checks, acknowledgements, the privacy page,
// feedback, the tour), and a footer with the rights notice and the held reset of the whole
// program.
class AboutTab final : public StandardTab
{
    Q_OBJECT

public:
    AboutTab(PreferencesServices &services, PreferencesWindow &window, StandardTabPage &page);

    // "v" and the program's version; "v" alone without one.
    static QString versionText();

private:
    void refresh() override;

    AboutAppIcon *m_icon = nullptr;
};
