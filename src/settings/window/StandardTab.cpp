/*
 * Ties a tab's refreshes to the preferences store for as long as its page lives.
 */
#include "settings/window/StandardTab.h"

#include "settings/window/StandardTabPage.h"
#include "store/NoteStore.h"
#include "windows/services/PreferencesServices.h"

StandardTab::StandardTab(PreferencesServices &services, PreferencesWindow &window,
                         StandardTabPage &page)
    : QObject(&page), m_services(services), m_window(window)
{}

void StandardTab::followPreferences()
{
    connect(&m_services.preferencesStore(), &NoteStore::preferencesChanged, this,
            &StandardTab::refresh);
    // The signal reports only later changes, so the first refresh happens here.
    refresh();
}
