/*
 * Brings a note's window in front of the user for a reminder or a finished timer, and gives it
 * back its ordinary level afterwards. Both entry points run through surfaceNote, which opens the
 * window, marks and lifts it, announces it and posts the highlight. The watch made by
 * reminderSurfaces() calls endReminderSurfacing when the user returns. A surfaced note is marked
 * twice, by reminderSurfacingActive on its window and by its entry in the watch, and the two are
 * set and cleared together.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/note/NoteReminder.h"
#include "model/note/record/NoteRecord.h"
#include "model/reminders/ReminderAnnouncement.h"
#include "model/reminders/SurfacedWindowPlacement.h"
#include "model/values/Logging.h"
#include "model/values/ScreenLayout.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/surfacing/ReminderSurfaceWatch.h"
#include "windows/window/CollectionBehavior.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QAccessible>

namespace {

// To the screen under the pointer, unless the window is already there.
void placeOnPointerScreen(NoteWindow &noteWindow, const ScreenLayout &layout)
{
    // With no screen under the pointer the window stays where it is.
    const std::optional<ScreenInfo> target = layout.screenUnderPointer();
    if (!target)
        return;
    const Rect frame = noteWindow.frame();
    // The centre decides which screen a straddling window belongs to: one at x 1800, 400 wide, has
    // its centre at 2000 and counts as on a screen that starts at 1920. If no screen holds the
    // centre, current stays empty.
    const Point centre{frame.midX(), frame.midY()};
    std::optional<Rect> current;
    for (const ScreenInfo &screen : layout.screens)
        if (screen.frame.contains(centre)) {
            if (screen.name == target->name)
                return;
            current = screen.visibleFrame;
            break;
        }
    noteWindow.setFrame(SurfacedWindowPlacement::onScreen(frame, current, target->visibleFrame));
}

} // namespace

ReminderSurfaceWatch &NoteWindowManager::reminderSurfaces()
{
    // Made on first use and parented to the manager. The code that ends or queries a surfacing
    // tests the pointer instead of calling this, so asking about a note does not create the watch.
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
    // No reminder means no pulse key further on, and so a one-shot highlight.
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
    // Marked and watched before the window is raised, so a press that follows at once already
    // finds the note in the watch.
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
    // A stack member keeps its place in the pile.
    if (!isStackMember(noteID))
        placeOnPointerScreen(*noteWindow, screens());
    noteWindow->orderFront();
    announceSurfacing(*noteWindow, noteID, reminder);
    // Once the opened note is laid out: a reminder's highlight pulses until the user is back,
    // a finished timer's flashes once.
    const std::optional<QUuid> pulseKey = reminder ? std::optional(reminder->id) : std::nullopt;
    // The window is looked up again because the note may have closed before the posted call runs.
    // The reminder and the key are captured by value, as the arguments are gone by then.
    m_scheduler.post(this, [this, noteID, reminder, pulseKey] {
        if (window(noteID))
            highlightReminderAnchor(noteID, reminder, pulseKey);
    });
}

void NoteWindowManager::announceSurfacing(NoteWindow &noteWindow, const QUuid &noteID,
                                          const std::optional<NoteReminder> &reminder)
{
    // The text is not even built while no assistive technology is listening.
    if (!QAccessible::isActive())
        return;
    const QString said =
        ReminderAnnouncement::text(m_store.noteByID(noteID), m_store.notes(), reminder);
    // Set before the alert is sent, so a screen reader that answers the alert finds the new words.
    noteWindow.setAccessibleDescription(said);
    QAccessibleEvent alert(&noteWindow, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    // The words hold the note's title: the log names the note only.
    qCInfo(lcWindows).noquote() << QStringLiteral("announce reminder on note %1")
                                       .arg(noteID.toString(QUuid::WithoutBraces));
}

void NoteWindowManager::endReminderSurfacing(const QUuid &noteID)
{
    // Pulses and the watch entry go first, and go even when the window no longer exists.
    stopContinuousReminderPulses(noteID);
    if (m_reminderSurfaces)
        m_reminderSurfaces->remove(noteID);
    NoteWindow *noteWindow = window(noteID);
    // A repeated call for the same note stops here, because the flag is already down; the level is
    // reapplied once per surfacing.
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
