#include "windows/manager/NoteWindowManager.h"

#include "model/preferences/PrefsTab.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/services/CrashReportSource.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/services/preferences/NotesForPreferences.h"

// The fan bubble's room, and the preferences page and the breadcrumbs the rooms ask for.

FanBubblePanel *NoteWindowManager::fanBubblePanel() const
{
    return room<FanBubbleHost>().fanBubblePanel();
}

void NoteWindowManager::openFanPreferences()
{
    room<NotesForPreferences>().setPendingPreferencesTab(PrefsTab::FullPicture);
    if (openPreferencesAction)
        openPreferencesAction();
}

bool NoteWindowManager::canOpenPreferences() const
{
    return bool(openPreferencesAction);
}

void NoteWindowManager::recordBreadcrumb(const QString &event)
{
    // The reporter keeps them; a shell without one may still want to see them.
    if (shellFamilies().connections.crashReports)
        shellFamilies().connections.crashReports->recordBreadcrumb(event);
    if (shellFamilies().connections.recordBreadcrumb)
        shellFamilies().connections.recordBreadcrumb(event);
}
