/*
 * Brings a note's window forward for a reminder or timer and puts it back afterwards. Both public
 * entry points lead to surfaceNote, which makes sure a window exists, clears states that would
 * keep it out of sight, registers it with the surface watch, raises its stack, then lifts, shows
 * and highlights it. The watch's callback leads to endReminderSurfacing, which stops the pulses,
 * ends the stack group and restores the level. The window's flag, the watch entry and the group
 * record have to change together along these paths.
 */
#include "windows/surfacing/ReminderSurfacing.h"

#include "model/note/NoteReminder.h"
#include "model/note/record/NoteRecord.h"
#include "model/reminders/ReminderAnnouncement.h"
#include "model/reminders/SurfacedWindowPlacement.h"
#include "model/values/Logging.h"
#include "model/values/ScreenLayout.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/StoreLinks.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/NoteWindowLevels.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/placement/NoteFrames.h"
#include "windows/services/SpringServices.h"
#include "windows/services/StackServices.h"
#include "windows/surfacing/ReminderSurfaceWatch.h"
#include "windows/surfacing/SurfacedWindowFadeIn.h"
#include "windows/surfacing/SurfacedWindowLevel.h"
#include "windows/visibility/HiddenNoteWork.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/visibility/NoteVisibility.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <functional>

namespace {

// To the screen under the pointer, unless the window is already there.
void placeOnPointerScreen(NoteWindow &noteWindow, const ScreenLayout &layout)
{
    // Without a screen under the pointer the window stays where it is.
    const std::optional<ScreenInfo> target = layout.screenUnderPointer();
    if (!target)
        return;
    const Rect frame = noteWindow.frame();
    // The centre decides which screen the window is on: a 300 wide window with its left edge at
    // 1800 has its centre at 1950, so beside a 1920 wide first screen it belongs to the second.
    const Point centre{frame.midX(), frame.midY()};
    std::optional<Rect> current;
    for (const ScreenInfo &screen : layout.screens)
        if (screen.frame.contains(centre)) {
            if (screen.name == target->name)
                return;
            current = screen.visibleFrame;
            break;
        }
    // `current` is still empty here when the centre lies on no screen.
    noteWindow.setFrame(SurfacedWindowPlacement::onScreen(frame, current, target->visibleFrame));
}

} // namespace

ReminderSurfacing::ReminderSurfacing(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler)
{}

ReminderSurfaceWatch &ReminderSurfacing::reminderSurfaces()
{
    // Created on first use with this object as parent, and its callback ends the surfacing of the
    // note it names.
    if (!m_reminderSurfaces)
        m_reminderSurfaces = new ReminderSurfaceWatch(
            m_windows.pressesElsewhere(),
            [this](const QUuid &noteID) { endReminderSurfacing(noteID); }, this);
    return *m_reminderSurfaces;
}

void ReminderSurfacing::surfaceReminder(const QUuid &noteID, const NoteReminder &reminder)
{
    surfaceNote(noteID, reminder);
}

void ReminderSurfacing::surfaceNoteForReminder(const QUuid &noteID)
{
    surfaceNote(noteID, std::nullopt);
}

void ReminderSurfacing::surfaceNote(const QUuid &noteID,
                                    const std::optional<NoteReminder> &reminder)
{
    // A closed stack that holds the note comes back with it; a single note is no stack.
    if (!m_windows.isStackMember(noteID))
        m_windows.stack().reopenSavedStackOfNote(noteID);
    const bool openedNow = !m_windows.window(noteID);
    if (openedNow)
        m_windows.openNoteWindow(noteID, false, false, false);
    // Looked up again because the window may have just been opened; if there is still none,
    // nothing has been marked as surfaced yet.
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow)
        return;
    // Surfaced while it fades out on close: it stays open.
    m_windows.stack().cancelCloseFade(noteID);
    m_windows.springServices().removeNoteBubble(noteID, true, false);
    m_windows.room<HiddenNoteWork>().cancelHiddenNoteWork(noteID, true);
    m_windows.room<LiveEditorBudget>().reloadUnloadedEditor(noteID);
    // Not left invisible behind the Full Picture.
    m_windows.room<FullPictureHost>().restoreNoteFromFullPictureFade(noteID);

    // Read before the window is restored and ordered front, which would change the answer. It also
    // decides below whether the note is marked open.
    const bool wasVisible = noteWindow->isVisible();
    if (noteWindow->isMinimized())
        noteWindow->showNormal();
    m_windows.clearMinimized(noteID);
    m_windows.room<NoteFrames>().expandIfCollapsed(noteID);
    // endReminderSurfacing restores the level only while this flag is set; without it, it merely
    // drops the watch entry.
    noteWindow->reminderSurfacingActive = true;
    reminderSurfaces().add(noteID, noteWindow);
    // The other members are raised first, so that ordering this window front below puts it above
    // them.
    surfaceReminderStackGroup(noteID);

    // A window just shown has not been seen whole yet: it fades in like one that was covered.
    const NoteVisibility &visibility = m_windows.room<NoteVisibility>();
    // Has to be judged before the lift and the alpha change below, which would alter what is being
    // measured. An alpha of 0.995 still counts as whole, 0.98 does not.
    const bool fullyVisible =
        !openedNow && wasVisible && noteWindow->alphaValue() >= 0.99 &&
        visibility.isVisibleAndUnburied(*noteWindow, visibility.visibleWindowsFrontToBack());
    SurfacedWindowLevel::lift(*noteWindow);
    // A stack member keeps its place in the pile.
    if (!m_windows.isStackMember(noteID))
        placeOnPointerScreen(*noteWindow, m_windows.screens());
    // Made clear before it is ordered front, so it does not show whole for a moment before the
    // fade.
    if (!fullyVisible)
        noteWindow->setAlphaValue(0);
    noteWindow->orderFront();
    if (!wasVisible) {
        m_store.conflictCopyNotices().remove(noteID);
        m_store.updateNote(noteID, true, &NoteStore::markOpen);
    }
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    // A note without a record counts as unlocked. For a locked one the scroll is skipped.
    const bool locked = record && record->isLocked && !m_windows.isNoteUnlocked(noteID);
    if (reminder && reminder->anchor && !locked)
        scrollToReminderAnchor(noteID, *reminder->anchor);
    announceSurfacing(*noteWindow, noteID, reminder);

    // A reminder's highlight pulses until the user is back, a finished timer's flashes once. A
    // stack member is highlighted once it peeks out of its pile.
    const std::optional<QUuid> pulseKey = reminder ? std::optional(reminder->id) : std::nullopt;
    // The fade that may hold this callback belongs to the window, not to this object, hence the
    // guarded pointer.
    std::function<void()> highlight = [self = QPointer(this), noteID, reminder, pulseKey] {
        if (self)
            self->highlightReminderAnchor(noteID, reminder, pulseKey);
    };
    if (m_windows.isStackMember(noteID)) {
        // The fade gets no callback here: the highlight runs from the timer below, and passing it
        // to both would run it twice.
        if (!fullyVisible)
            SurfacedWindowFadeIn::start(*noteWindow, m_scheduler, {});
        m_scheduler.schedule(Clock::seconds(stackMemberPeekDelaySeconds), this,
                             [this, noteID, highlight = std::move(highlight)] {
                                 peekSurfacedStackMember(noteID, highlight);
                             });
    } else if (fullyVisible) {
        highlight();
    } else {
        SurfacedWindowFadeIn::start(*noteWindow, m_scheduler, std::move(highlight));
    }
}

void ReminderSurfacing::announceSurfacing(NoteWindow &noteWindow, const QUuid &noteID,
                                          const std::optional<NoteReminder> &reminder)
{
    // With no assistive client active, the text is not even built.
    if (!QAccessible::isActive())
        return;
    const QString said =
        ReminderAnnouncement::text(m_store.noteByID(noteID), m_store.notes(), reminder);
    // Set before the alert is sent, so a screen reader that responds to the alert finds the new
    // words.
    noteWindow.setAccessibleDescription(said);
    QAccessibleEvent alert(&noteWindow, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    // The words hold the note's title: the log names the note only.
    qCInfo(lcWindows).noquote() << QStringLiteral("announce reminder on note %1")
                                       .arg(noteID.toString(QUuid::WithoutBraces));
}

void ReminderSurfacing::endReminderSurfacing(const QUuid &noteID)
{
    // Comes before the window check, so pulses end even when the window is already gone.
    stopContinuousReminderPulses(noteID);
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow || !noteWindow->reminderSurfacingActive) {
        // Uses the pointer directly, since reminderSurfaces() would create a watch just to remove
        // nothing from it.
        if (m_reminderSurfaces)
            m_reminderSurfaces->remove(noteID);
        return;
    }
    // Kept in a variable because endReminderStackGroup clears the group, while the reordering at
    // the end still depends on the answer.
    const bool endsGroup = stackReminderSurfaceGroup && stackReminderSurfaceGroup->contains(noteID);
    if (endsGroup)
        endReminderStackGroup(noteID);
    noteWindow->reminderSurfacingActive = false;
    reminderSurfaces().remove(noteID);
    // The note's own level and desktops come back.
    m_windows.room<NoteWindowLevels>().applyWindowLevel(noteID);
    // The pile takes its own order again; a folded one is put out of sight instead.
    if (endsGroup && !m_windows.stack().isStackOfNoteCollapsed(noteID).value_or(false))
        m_windows.stack().reorderStackOfNoteAfresh(noteID);
}

bool ReminderSurfacing::isSurfacedForReminder(const QUuid &noteID) const
{
    // Asking does not create the watch; without one, no note is surfaced.
    return m_reminderSurfaces && m_reminderSurfaces->contains(noteID);
}
