#include "windows/manager/NoteWindowManager.h"

#include "windows/surfacing/ReminderSurfaceWatch.h"
#include "windows/window/CollectionBehavior.h"
#include "windows/window/NoteWindow.h"

ReminderSurfaceWatch &NoteWindowManager::reminderSurfaces()
{
    if (!m_reminderSurfaces)
        m_reminderSurfaces = new ReminderSurfaceWatch(
            m_shell.pressMonitor, [this](const QUuid &noteID) { endReminderSurfacing(noteID); },
            this);
    return *m_reminderSurfaces;
}

void NoteWindowManager::surfaceReminder(const QUuid &noteID, const NoteReminder &)
{
    surfaceNoteForReminder(noteID);
}

void NoteWindowManager::surfaceNoteForReminder(const QUuid &noteID)
{
    // Not left invisible behind the Full Picture.
    restoreNoteFromFullPictureFade(noteID);
    openNoteWindow(noteID, false, false, true);
    NoteWindow *noteWindow = window(noteID);
    if (!noteWindow)
        return;
    if (noteWindow->isMinimized())
        noteWindow->showNormal();
    noteWindow->reminderSurfacingActive = true;
    reminderSurfaces().add(noteID, noteWindow);
    // Above every window on every desktop, over full-screen ones as the window manager allows.
    noteWindow->setLevel(NoteWindow::Level::Floating);
    using namespace CollectionBehavior;
    const quint64 behavior = updated(noteWindow->collectionBehavior(),
                                     canJoinAllSpaces | fullScreenAuxiliary,
                                     moveToActiveSpace | fullScreenPrimary | fullScreenNone);
    if (behavior != noteWindow->collectionBehavior())
        noteWindow->setCollectionBehavior(behavior);
    noteWindow->orderFront();
}

void NoteWindowManager::endReminderSurfacing(const QUuid &noteID)
{
    if (m_reminderSurfaces)
        m_reminderSurfaces->remove(noteID);
    NoteWindow *noteWindow = window(noteID);
    if (!noteWindow || !noteWindow->reminderSurfacingActive)
        return;
    noteWindow->reminderSurfacingActive = false;
    // The note's own level and desktops come back.
    applyWindowLevel(noteID);
}

bool NoteWindowManager::isSurfacedForReminder(const QUuid &noteID) const
{
    return m_reminderSurfaces && m_reminderSurfaces->contains(noteID);
}
