#pragma once

#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/services/ReminderServices.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <functional>
#include <optional>

class Date;
class NoteStore;
class NoteWindowRegistry;
class Scheduler;
struct NoteReminderRecurrence;
struct NoteWindowRoomContext;
struct Rect;
struct TextRange;
enum class JotReminderOption : int;
enum class ReminderSound;
enum class TitleBadgeAction;

// A note's reminders: adding (the text anchor marked in the open editor as one undoable step,
// else in the stored record), changing, pausing and deleting them, the marks inline reminders
// leave in the text, the title badges' and the slash command's choices; what the reminder
// scheduler asks of the notes. Main thread only.
class NoteReminders : public QObject, public ReminderServices
{
    Q_OBJECT

public:
    explicit NoteReminders(const NoteWindowRoomContext &context);

    // Adds a reminder unless it is a duplicate. An inline reminder's typed phrase gives way to
    // its marker; where the phrase no longer stands as typed, the reminder goes on the note.
    void addReminder(const QUuid &noteID, const NoteReminder &reminder,
                     const std::optional<TextRange> &pendingRange, bool placeCaretAfterAnchor);
    // Whether the note already holds another reminder with the same anchor and recurrence
    // firing in the same minute.
    bool isDuplicateReminder(const QUuid &noteID, const NoteReminder &candidate);
    // Gives a reminder a new schedule and sound; false when it is missing or the change would
    // duplicate another of the note's reminders. No undo entry.
    bool updateReminderSchedule(const QUuid &noteID, const QUuid &reminderID, Date fireDate,
                                const std::optional<NoteReminderRecurrence> &recurrence,
                                ReminderSound sound);
    // Removes one reminder of the note as an undoable "Delete Reminder" in the note's open
    // window, an inline one's typed phrase coming back in place of its marker; nothing when
    // the note or the reminder is missing.
    void deleteReminder(const QUuid &noteID, const QUuid &reminderID);
    // A text reminder cut from one note and pasted into another moves with its words.
    bool adoptPastedTextReminder(const QUuid &noteID, const QUuid &anchorID);
    // An inline reminder's marker shows the stored reminder's next time; a reminder that is
    // gone leaves the fired text (`fired`) or the phrase as typed, unmarked, and any other
    // text reminder that is gone leaves its words unmarked. The open text is rewritten outside
    // its history (which is cleared when the length changes), else the stored text.
    void refreshInlineReminderMarker(const QUuid &noteID, const NoteReminder &reminder,
                                     bool fired) override;
    void surfaceReminder(const QUuid &noteID, const NoteReminder &reminder) override;
    // Pauses or resumes the note's reminders the filter picks.
    void setRemindersEnabled(const QUuid &noteID, bool enabled,
                             const std::function<bool(const NoteReminder &)> &filter);
    // Reminders of all notes. Removing them writes every note without reminders and takes the
    // anchors out of the open notes' text.
    bool hasEnabledReminders() const;
    void removeAllReminders();
    // The note's reminder panel for the whole note, through the title badges' services when
    // the shell lends them; false when there is no panel to open.
    bool requestReminderPanel(const QUuid &noteID);
    // The title badges' commands. Unfavouring and silencing are store updates that the stored
    // record decides; the others go to the reminders and locked-notes features.
    void performTitleBadgeAction(const QUuid &noteID, TitleBadgeAction action);
    // Makes the note a favourite or not, when it is not so already; a note made one with
    // `animate` has its open window brought forward.
    void setPinned(const QUuid &noteID, bool pinned, bool animate);
    // The quick reminder choices under the caret, in the note's colours; the note keeps the
    // keyboard. The choice goes to applySlashReminderOption once the dropdown has closed.
    void showSlashReminderPicker(const QUuid &noteID, const Rect &anchor);
    // A preset adds a note-wide reminder ("Add Reminder"), refused when it duplicates one;
    // "Pick date & time…" opens the note's reminder panel; "Clear reminder" deletes them all.
    void applySlashReminderOption(JotReminderOption option, const QUuid &noteID);

private:
    void resyncRemindersAfterAuthorization();
    // A plain text reminder that is gone takes its mark off the text, open or stored.
    void removeEndedReminderMark(const QUuid &noteID, const QUuid &anchorID);
    // The open note's floating objects show their reminder badges as the note's reminders now
    // stand.
    void refreshFloatingObjectReminderBadges(const QUuid &noteID);

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    const ShellFamilies m_shell;
};
