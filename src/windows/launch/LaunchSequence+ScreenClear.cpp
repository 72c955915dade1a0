#include "windows/launch/LaunchSequence.h"

#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/services/JotBarControl.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

bool LaunchSequence::isScreenClear() const
{
    // A window-modal dialog (a sheet) counts as modal here too.
    if (QApplication::activeModalWidget())
        return false;
    // An alert would close an open menu of ours (the tray's) under the user's pointer.
    if (QApplication::activePopupWidget())
        return false;
    // An alert would take the keys of a jot being typed.
    if (const JotBarControl *jotBar = m_windows.jotBar(); jotBar && jotBar->isVisible())
        return false;
    return !m_shell.launch.overlayIsUp || !m_shell.launch.overlayIsUp();
}

void LaunchSequence::performWhenScreenIsClear(std::function<void()> action)
{
    if (isScreenClear()) {
        action();
        return;
    }
    // Tied to the launch, which goes with the manager: the action is dropped then.
    m_scheduler.schedule(Clock::seconds(screenClearRetrySeconds), this,
                         [this, action = std::move(action)]() mutable {
                             performWhenScreenIsClear(std::move(action));
                         });
}

Date LaunchSequence::stackLastViewedDate(const QList<QUuid> &orderedNoteIDs) const
{
    Date latest = Date::distantPast();
    for (const QUuid &noteID : orderedNoteIDs)
        latest = std::max(latest, m_store.lastViewedAt(noteID));
    return latest;
}
