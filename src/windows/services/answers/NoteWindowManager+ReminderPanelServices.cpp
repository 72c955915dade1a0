/*
 * Serves a note's reminder panel with its reminders, colours and sound previews, and passes its
 * changes to the manager's own reminder methods. Each reading looks the note up in the store anew;
 * for a note that is gone it gives no reminders, a palette without paper colours, or false.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/appearance/JotBarAccentPalette.h"
#include "model/appearance/NotePaperColors.h"
#include "model/note/record/NoteRecord.h"
#include "model/objects/media/FloatingVideo.h"
#include "objects/cards/SoundPlayer.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "store/NoteStore.h"

#include <algorithm>

QList<NoteReminder> NoteWindowManager::noteReminders(const QUuid &noteID) const
{
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    return note ? note->reminders : QList<NoteReminder>();
}

JotBarAccentPalette NoteWindowManager::reminderPanelPalette(const QUuid &noteID) const
{
    const bool dark = m_store.preferences().isDarkMode;
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    // Both stay empty when the note is gone, and the palette is then built from the dark mode and
    // accessibility settings alone.
    std::optional<QString> top;
    std::optional<QString> bottom;
    if (note) {
        const NotePaperColors paper = NotePaperColors::of(*note, dark);
        top = paper.topHex;
        bottom = paper.bottomHex;
    }
    // The top colour fills the first two places and the bottom one the third. The settings are
    // read at each call, so a palette kept by the caller does not follow a later change.
    return JotBarAccentPalette(top, top, bottom, dark, AccessibilitySettings::increaseContrast(),
                               AccessibilitySettings::reduceTransparency());
}

void NoteWindowManager::addPanelReminder(const QUuid &noteID, const NoteReminder &reminder,
                                         const std::optional<TextRange> &pendingRange)
{
    addReminder(noteID, reminder, pendingRange, false);
}

void NoteWindowManager::setPanelRemindersEnabled(const QUuid &noteID,
                                                 const std::optional<QUuid> &reminderID,
                                                 bool enabled)
{
    // Without a reminderID the filter lets every reminder of the note through; with one, only the
    // reminder with that id.
    setRemindersEnabled(noteID, enabled, [&reminderID](const NoteReminder &reminder) {
        return !reminderID || reminder.id == *reminderID;
    });
}

void NoteWindowManager::previewReminderSound(ReminderSound sound)
{
    SoundPlayer::shared().play(sound);
}

bool NoteWindowManager::isAudioOnlyVideo(const QUuid &noteID, const QUuid &videoID) const
{
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!note)
        return false;
    // Both conditions must hold for the same video. An unknown id gives false, and so does a note
    // without videos, as any_of finds nothing in an empty list.
    return std::any_of(note->floatingVideos.cbegin(), note->floatingVideos.cend(),
                       [&videoID](const FloatingVideo &video) {
                           return video.id == videoID && video.isAudioOnly;
                       });
}
