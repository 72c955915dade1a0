/*
 * Builds the widget for one preferences tab and returns it, passing it no parent. Note Design sits
 * in its own scroll area. The other tabs are built onto a StandardTabPage handed to their
 * constructor, and that page is given a callback that records its height with the window.
 */
#include "settings/tabs/TabPages.h"

#include "settings/about/AboutTab.h"
#include "settings/notedesign/NoteDesignTab.h"
#include "settings/tabs/AdvancedTab.h"
#include "settings/tabs/AppearanceTab.h"
#include "settings/tabs/DisplaysTab.h"
#include "settings/tabs/FanSpringTab.h"
#include "settings/tabs/GeneralTab.h"
#include "settings/tabs/ShortcutsTab.h"
#include "settings/window/PreferencesWindow.h"
#include "settings/window/StandardTabPage.h"

#include <QtWidgets/QScrollArea>

QWidget *TabPages::make(PrefsTab tab, PreferencesServices &services, PreferencesWindow &window)
{
    if (tab == PrefsTab::DefaultNote) {
        auto *scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(new NoteDesignTab(services, window));
        return scroll;
    }
    // The callback holds the window by reference, so the window must outlive the page's use of it.
    auto *page = new StandardTabPage(tab, [&window](double height, PrefsTab measured) {
        window.recordTabContentHeight(height, measured);
    });
    switch (tab) {
    case PrefsTab::General:
        new GeneralTab(services, window, *page);
        break;
    case PrefsTab::FullPicture:
        new FanSpringTab(services, window, *page);
        break;
    case PrefsTab::Shortcuts:
        new ShortcutsTab(services, window, *page);
        break;
    case PrefsTab::Appearance:
        new AppearanceTab(services, window, *page);
        break;
    case PrefsTab::Displays:
        new DisplaysTab(services, window, *page);
        break;
    case PrefsTab::Advanced:
        new AdvancedTab(services, window, *page);
        break;
    case PrefsTab::About:
        new AboutTab(services, window, *page);
        break;
    // Never reached, as this tab returned above; it is listed so the switch names it too.
    case PrefsTab::DefaultNote:
        break;
    }
    return page;
}
