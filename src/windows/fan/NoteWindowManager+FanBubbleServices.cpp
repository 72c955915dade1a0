#include "windows/manager/NoteWindowManager.h"

#include "model/fan/FanBubbleColor.h"
#include "model/preferences/PrefsTab.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/services/CrashReportSource.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/services/preferences/NotesForPreferences.h"

// The stacks, the preferences and the tour ask the manager about the fan bubble; its room
// answers.

FanBubbleHost &NoteWindowManager::fanBubbleHost() const
{
    return *m_fanBubbleHost;
}

FanBubblePanel *NoteWindowManager::fanBubblePanel() const
{
    return m_fanBubbleHost->fanBubblePanel();
}

void NoteWindowManager::updateFanBubble(bool force)
{
    m_fanBubbleHost->updateFanBubble(force);
}

void NoteWindowManager::layoutFanBubble()
{
    m_fanBubbleHost->layoutFanBubble();
}

void NoteWindowManager::trackFanBubbleDisplayHome(FanBubblePanel &panel)
{
    m_fanBubbleHost->trackFanBubbleDisplayHome(panel);
}

FanBubbleColor NoteWindowManager::fanBubbleColor()
{
    return m_fanBubbleHost->fanBubbleColor();
}

void NoteWindowManager::storeFanBubbleOrigin(Point origin)
{
    m_fanBubbleHost->storeFanBubbleOrigin(origin);
}

bool NoteWindowManager::fanBubbleHeldByCollapse() const
{
    return m_fanBubbleHost->fanBubbleHeldByCollapse();
}

void NoteWindowManager::setFanBubbleHeldByCollapse(bool held)
{
    m_fanBubbleHost->setFanBubbleHeldByCollapse(held);
}

void NoteWindowManager::openFanPreferences()
{
    m_notesForPreferences->setPendingPreferencesTab(PrefsTab::FullPicture);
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
    if (m_shell.crashReports)
        m_shell.crashReports->recordBreadcrumb(event);
    if (m_shell.recordBreadcrumb)
        m_shell.recordBreadcrumb(event);
}
