#pragma once

#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderAnchorContext.h"
#include "model/reminders/ReminderDraft.h"
#include "model/reminders/ReminderPanelRules.h"
#include "model/values/Geometry.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
class Scheduler;
struct JotBarAccentPalette;

// What a note's reminders panel asks of the notes: the note's reminders, its colours, adding,
// changing, pausing and deleting reminders (adding and changing refused silently when the
// result repeats one the note has), moving the note's window, previewing a sound and closing
// the panel.
class ReminderPanelServices
{
public:
    virtual ~ReminderPanelServices() = default;

    // The note's reminders as stored; empty for a missing note.
    virtual QList<NoteReminder> noteReminders(const QUuid &noteID) const = 0;
    virtual JotBarAccentPalette reminderPanelPalette(const QUuid &noteID) const = 0;
    virtual bool isDuplicateReminder(const QUuid &noteID, const NoteReminder &candidate) = 0;
    // Marks the pending range of a text anchor and stores the reminder, as one undoable step.
    virtual void addPanelReminder(const QUuid &noteID, const NoteReminder &reminder,
                                  const std::optional<TextRange> &pendingRange) = 0;
    // Changes the reminder's schedule and sound; false when it is gone or would repeat
    // another of the note's.
    virtual bool updatePanelReminder(const QUuid &noteID, const QUuid &reminderID, Date fireDate,
                                     const std::optional<NoteReminderRecurrence> &recurrence,
                                     ReminderSound sound) = 0;
    // Pauses or resumes one reminder of the note, or all of them without an id.
    virtual void setPanelRemindersEnabled(const QUuid &noteID,
                                          const std::optional<QUuid> &reminderID,
                                          bool enabled) = 0;
    // Removes one reminder as an undoable "Delete Reminder", its text mark with it.
    virtual void deleteReminder(const QUuid &noteID, const QUuid &reminderID) = 0;
    // The frame of the note's open window in screen space (bottom-left, y up); none without one.
    virtual std::optional<Rect> noteWindowFrame(const QUuid &noteID) const = 0;
    // Moves the note's open window there; nothing without one.
    virtual void moveNoteWindow(const QUuid &noteID, Point origin) = 0;
    // Whether the note's video of that id plays only sound; false when there is no such video.
    virtual bool isAudioOnlyVideo(const QUuid &noteID, const QUuid &videoID) const = 0;
    // Plays a sound once, as the sound menu's preview.
    virtual void previewReminderSound(ReminderSound sound) = 0;
    // Focus goes back to the note's text only when asked.
    virtual void closeReminderPanel(const QUuid &noteID, bool restoreFocus) = 0;
    virtual Scheduler &scheduler() const = 0;
};

// Where the panel's window hands the keys it routes: the panel's content installs its handler,
// which answers whether it took the key.
struct ReminderPanelKeyRouter
{
    std::function<bool(ReminderPanelKeyCommand)> handle;
};

// What a panel is opened with.
struct ReminderPanelRequest
{
    QUuid noteID;
    std::optional<ReminderAnchorContext> anchorContext;
    std::optional<NoteReminder> editingReminder;
    ReminderDraft draft;
    bool isHandoff = false;
    std::shared_ptr<ReminderPanelKeyRouter> keyRouter;
    // The height the content needs, reported whenever it changes.
    std::function<void(double)> onContentHeightChange;
};

