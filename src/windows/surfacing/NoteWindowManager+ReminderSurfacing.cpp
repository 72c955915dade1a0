#include "windows/manager/NoteWindowManager.h"

#include "model/note/NoteReminder.h"
#include "platform/time/Scheduler.h"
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

void NoteWindowManager::surfaceReminder(const QUuid &noteID, const NoteReminder &reminder)
{
    surfaceNote(noteID, reminder);
}

void NoteWindowManager::surfaceNoteForReminder(const QUuid &noteID)
{
    surfaceNote(noteID, std::nullopt);
}

void NoteWindowManager::surfaceNote(const QUuid &noteID, const std::optional<NoteReminder> &reminder)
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
    // Once the opened note is laid out: a reminder's highlight pulses until the user is back,
    // a finished timer's flashes once.
    const std::optional<QUuid> pulseKey = reminder ? std::optional(reminder->id) : std::nullopt;
    m_scheduler.post(this, [this, noteID, reminder, pulseKey] {
        if (window(noteID))
            highlightReminderAnchor(noteID, reminder, pulseKey);
    });
}

void NoteWindowManager::endReminderSurfacing(const QUuid &noteID)
{
    stopContinuousReminderPulses(noteID);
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
