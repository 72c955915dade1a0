/*
 * Serves the open panel's content, which is handed this object when it is made. Reads look the
 * note up in the store by id at each call and keep nothing, so they follow changes made while the
 * panel is open. Changes to reminders are passed to the reminders room, and window moves to the
 * popovers room, so the panel never edits a record itself.
 */
#include "windows/reminderpanel/ReminderPanels.h"

#include "model/appearance/JotBarAccentPalette.h"
#include "model/appearance/NotePaperColors.h"
#include "model/note/record/NoteRecord.h"
#include "model/objects/media/FloatingVideo.h"
#include "objects/cards/SoundPlayer.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "store/NoteStore.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/reminders/NoteReminders.h"

#include <algorithm>

// A note that is no longer in the store reads as one without reminders, so callers need no
// separate check for it.
QList<NoteReminder> ReminderPanels::noteReminders(const QUuid &noteID) const
{
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    return note ? note->reminders : QList<NoteReminder>();
}

// Without a note the three colours stay unset and only the dark mode and accessibility values are
// passed on. All of them are read at each call, so a palette already handed out does not follow a
// later change of settings; the caller has to ask again.
JotBarAccentPalette ReminderPanels::reminderPanelPalette(const QUuid &noteID) const
{
    const bool dark = m_store.preferences().isDarkMode;
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    std::optional<QString> top;
    std::optional<QString> bottom;
    if (note) {
        const NotePaperColors paper = NotePaperColors::of(*note, dark);
        top = paper.topHex;
        bottom = paper.bottomHex;
    }
    return JotBarAccentPalette(top, top, bottom, dark, AccessibilitySettings::increaseContrast(),
                               AccessibilitySettings::reduceTransparency());
}

void ReminderPanels::addPanelReminder(const QUuid &noteID, const NoteReminder &reminder,
                                      const std::optional<TextRange> &pendingRange)
{
    m_windows.room<NoteReminders>().addReminder(noteID, reminder, pendingRange, false);
}

void ReminderPanels::setPanelRemindersEnabled(const QUuid &noteID,
                                              const std::optional<QUuid> &reminderID, bool enabled)
{
    // No reminder id means every reminder of the note, while an id picks out just that one. The
    // predicate holds the id by reference, so it is valid only for the length of this call and
    // must not be stored.
    m_windows.room<NoteReminders>().setRemindersEnabled(
        noteID, enabled, [&reminderID](const NoteReminder &reminder) {
            return !reminderID || reminder.id == *reminderID;
        });
}

void ReminderPanels::previewReminderSound(ReminderSound sound)
{
    SoundPlayer::shared().play(sound);
}

bool ReminderPanels::isDuplicateReminder(const QUuid &noteID, const NoteReminder &candidate)
{
    return m_windows.room<NoteReminders>().isDuplicateReminder(noteID, candidate);
}

bool ReminderPanels::updatePanelReminder(const QUuid &noteID, const QUuid &reminderID,
                                         Date fireDate,
                                         const std::optional<NoteReminderRecurrence> &recurrence,
                                         ReminderSound sound)
{
    return m_windows.room<NoteReminders>().updateReminderSchedule(noteID, reminderID, fireDate,
                                                                  recurrence, sound);
}

void ReminderPanels::deleteReminder(const QUuid &noteID, const QUuid &reminderID)
{
    m_windows.room<NoteReminders>().deleteReminder(noteID, reminderID);
}

std::optional<Rect> ReminderPanels::noteWindowFrame(const QUuid &noteID) const
{
    return m_windows.noteWindowFrame(noteID);
}

void ReminderPanels::moveNoteWindow(const QUuid &noteID, Point origin)
{
    m_windows.room<NoteContextPopovers>().moveNoteWindow(noteID, origin);
}

Scheduler &ReminderPanels::scheduler() const
{
    return m_scheduler;
}

// The id and the flag have to hold for the same video. A missing note or an unknown id gives
// false, the same answer as for a video with a picture.
bool ReminderPanels::isAudioOnlyVideo(const QUuid &noteID, const QUuid &videoID) const
{
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!note)
        return false;
    return std::any_of(note->floatingVideos.cbegin(), note->floatingVideos.cend(),
                       [&videoID](const FloatingVideo &video) {
                           return video.id == videoID && video.isAudioOnly;
                       });
}
