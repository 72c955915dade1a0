/*
 * Brings a captured list of windows back to the front in posted work, in list order, so the last
 * one is raised last.
 */
#include "windows/manager/NoteWindowManager.h"

#include "platform/time/Scheduler.h"
#include "windows/window/NoteWindow.h"

void NoteWindowManager::refrontWindows(const QList<QPointer<QWidget>> &windows)
{
    m_scheduler.post(this, [this, windows] {
        activateApplication();
        // A widget destroyed before the posted work runs leaves a null pointer here and is
        // skipped.
        for (const QPointer<QWidget> &captured : windows) {
            if (auto *noteWindow = qobject_cast<NoteWindow *>(captured.data())) {
                noteWindow->orderFrontRegardless();
            } else if (captured) {
                captured->show();
                captured->raise();
            }
        }
    });
}
