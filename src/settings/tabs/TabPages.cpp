#include "settings/tabs/TabPages.h"

#include "platform/desktop/fonts/Fonts.h"
#include "settings/about/AboutTab.h"
#include "settings/cards/GeneralSectionCard.h"
#include "settings/notedesign/NoteDesignTab.h"
#include "settings/tabs/AdvancedTab.h"
#include "settings/tabs/FanSpringTab.h"
#include "settings/tabs/GeneralTab.h"
#include "settings/tabs/ShortcutsTab.h"
#include "settings/window/PreferencesWindow.h"
#include "settings/window/StandardTabPage.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace {

// A tab whose page this version does not have yet.
void tabPagesFillNotice(StandardTabPage &page)
{
    auto *card = new GeneralSectionCard(page.tab().title());
    auto *text = new QLabel(QCoreApplication::translate(
        "TabPages", "These settings are not available in this version of Mirvo yet."));
    text->setFont(Fonts::system(12));
    text->setWordWrap(true);
    text->setForegroundRole(QPalette::PlaceholderText);
    card->content().addWidget(text);
    page.column().addWidget(card);
}

} // namespace

QWidget *TabPages::make(PrefsTab tab, PreferencesServices &services, PreferencesWindow &window)
{
    if (tab == PrefsTab::DefaultNote) {
        auto *scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(new NoteDesignTab(services, window));
        return scroll;
    }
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
    case PrefsTab::Advanced:
        new AdvancedTab(services, window, *page);
        break;
    case PrefsTab::About:
        new AboutTab(services, window, *page);
        break;
    default:
        tabPagesFillNotice(*page);
        break;
    }
    return page;
}
