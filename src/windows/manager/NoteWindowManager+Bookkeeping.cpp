#include "windows/manager/NoteWindowManager.h"

#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/window/NoteWindow.h"

#include <QtWidgets/QApplication>

void NoteWindowManager::reburyDesktopNote(const QUuid &noteID)
{
    // The user is working in one of our windows: a glued note they just left stays put.
    if (QApplication::activeWindow())
        return;
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record || !record->isGluedToDesktop)
        return;
    NoteWindow *noteWindow = window(noteID);
    // On another desktop it is behind nothing of ours; reordering it would only disturb that
    // desktop. A window on every desktop counts as on this one.
    if (noteWindow && noteWindow->isOnActiveSpace())
        noteWindow->orderBack();
}

void NoteWindowManager::refrontWindows(const QList<QPointer<QWidget>> &windows)
{
    m_scheduler.post(this, [this, windows] {
        activateApplication();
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
