/*
 * Adds a reminder to a note and answers whether an equal one is already there. addReminder has two
 * paths. With the note's text view shown, it marks the text there, appends the reminder through
 * the store and registers one undoable step; otherwise it changes text and reminder together in
 * the stored record, with no undo step. The mark must be settled before the reminder is stored,
 * because a range that can't be marked strips the reminder of its anchor.
 */
#include "windows/reminders/NoteReminders.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/reminders/ReminderAnchorMarks.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/note/record/NoteRecord.h"
#include "model/reminders/ReminderChanges.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/reminders/ReminderMarkerLabel.h"
#include "model/reminders/StoredReminderTextEdit.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/surfacing/ReminderSurfacing.h"

#include <QtCore/QDateTime>
#include <QtCore/QPointer>

namespace {

// The minute of the local calendar a date falls in.
QDateTime minuteOf(Date date)
{
    // Seconds and milliseconds are dropped, so 14:05:42 and 14:05:03 both become 14:05:00 and
    // compare equal, while 14:06:00 does not.
    QDateTime local = date.toQDateTime().toLocalTime();
    local.setTime(QTime(local.time().hour(), local.time().minute()));
    return local;
}

// Turns the reminder into one on the whole note. The preview and the typed phrase go together with
// the anchor, so nothing of the old text place stays behind in the reminder that is stored.
void dropAnchor(NoteReminder &reminder)
{
    reminder.anchor.reset();
    reminder.anchorTextPreview.reset();
    reminder.inlineSourceText.reset();
}

// Marks the range in the open text, an inline reminder's by its marker in place of the typed
// phrase; where the range no longer takes it the reminder goes on the note. Where the mark
// now stands.
std::optional<TextRange> markOpenText(MirvoTextView &view, NoteReminder &reminder,
                                      const TextRange &range, Date now)
{
    // The anchor must be set, which addReminder checks through marksText. The id is copied out
    // because dropAnchor may clear the anchor further down. The reminder comes in by reference, so
    // the caller goes on to store it as it stands after the marking.
    const QUuid anchorID = reminder.anchor->id;
    ReminderAnchorMarks &marks = ReminderAnchorMarks::of(view);
    if (reminder.inlineSourceText) {
        const QString label = reminderMarkerLabel(reminder, now, ReminderDateTexts::current());
        // The label can differ in length from the typed phrase, so the range that comes back, and
        // not the one passed in, says where the marker stands.
        const std::optional<TextRange> replaced =
            marks.replaceReminderMarkerText(range, reminder.inlineSourceText, label, anchorID);
        if (!replaced)
            dropAnchor(reminder);
        return replaced;
    }
    // A range of no characters is refused apart from the bounds check, since there would be
    // nothing to mark.
    if (!ReminderChanges::anchorFits(range.location, range.length, textLength(view)) ||
        range.length < 1) {
        dropAnchor(reminder);
        return std::nullopt;
    }
    marks.addReminderAnchorMark(range, anchorID);
    return range;
}

// The same in a closed note's record; the reminder is appended.
void markStoredText(NoteRecord &record, NoteReminder reminder, const TextRange &range, Date now)
{
    // Copied by value, since the removal below still needs the id and dropAnchor may clear the
    // anchor. The reminder itself is a copy too, so changes made here reach only the record.
    const QUuid anchorID = reminder.anchor->id;
    if (reminder.inlineSourceText) {
        const QString label = reminderMarkerLabel(reminder, now, ReminderDateTexts::current());
        if (StoredReminderTextEdit::replace(record, range, reminder.inlineSourceText, label,
                                            anchorID)) {
            record.reminders.append(reminder);
            return;
        }
        reminder.inlineSourceText.reset();
    }
    // Any position already held under this id goes first, so the anchor ends with one position at
    // most, and with none when the range does not fit.
    record.textReminderAnchorPositions.removeIf(
        [&anchorID](const TextReminderAnchorPosition &p) { return p.anchorID == anchorID; });
    // A range outside the stored text anchors nothing: the reminder is on the note.
    if (range.length >= 1 &&
        ReminderChanges::anchorFits(range.location, range.length, record.text.size()))
        record.textReminderAnchorPositions.append(
            TextReminderAnchorPosition{anchorID, range.location, range.length, {}});
    else
        dropAnchor(reminder);
    // The append comes last because the list takes the reminder as it is now, after a possible
    // loss of its anchor.
    record.reminders.append(reminder);
}

} // namespace

// The registry, the store and the scheduler are held by reference and must outlive this object;
// the shell families are kept as a member of its own.
NoteReminders::NoteReminders(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_shell(context.shell)
{}

void NoteReminders::resyncRemindersAfterAuthorization()
{
    // The shell may leave this hook unset, and then adding a reminder simply goes on without it.
    if (m_shell.launch.resyncRemindersAfterAuthorization)
        m_shell.launch.resyncRemindersAfterAuthorization();
}

void NoteReminders::surfaceReminder(const QUuid &noteID, const NoteReminder &reminder)
{
    m_windows.room<ReminderSurfacing>().surfaceReminder(noteID, reminder);
}

bool NoteReminders::isDuplicateReminder(const QUuid &noteID, const NoteReminder &candidate)
{
    // A note that can't be found has no duplicates, so the answer is false and not an error.
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!note)
        return false;
    const QDateTime minute = minuteOf(candidate.nextFireDate);
    // Comparing ids keeps a stored reminder from counting as its own duplicate. With equal anchor
    // and recurrence, 09:30:10 and 09:30:50 clash, but 09:30:59 and 09:31:00 do not.
    return std::any_of(note->reminders.cbegin(), note->reminders.cend(),
                       [&candidate, &minute](const NoteReminder &other) {
                           return other.id != candidate.id && other.anchor == candidate.anchor &&
                                  other.recurrence == candidate.recurrence &&
                                  minuteOf(other.nextFireDate) == minute;
                       });
}

void NoteReminders::addReminder(const QUuid &noteID, const NoteReminder &reminder,
                                const std::optional<TextRange> &pendingRange,
                                bool placeCaretAfterAnchor)
{
    // Checked before anything is touched, so a refused reminder leaves text, history and store as
    // they were.
    if (isDuplicateReminder(noteID, reminder))
        return;
    resyncRemindersAfterAuthorization();
    const Date now = m_scheduler.clock().now();
    // A pending range counts only for a text anchor. Without one, or with another kind of anchor,
    // the reminder is stored as it came and the text is left alone.
    const bool marksText =
        reminder.anchor && reminder.anchor->kind == ReminderAnchor::Kind::textRange && pendingRange;
    // Marking may change this copy; the store and the redo step below both use the changed copy.
    NoteReminder added = reminder;
    MirvoTextView *textView = m_windows.shownTextView(noteID);
    if (!textView) {
        // The update below may rewrite the note's text, so its rich text is asked for first.
        m_store.ensureRichTextLoaded(noteID);
        m_store.updateNote(noteID, true, [&](NoteRecord &record) {
            if (marksText)
                markStoredText(record, added, *pendingRange, now);
            else
                record.reminders.append(added);
        });
        return;
    }
    // The mark and the reminder are one step of the note's history, apart from what came
    // before: undoing it takes the mark (or puts the phrase back) with the reminder.
    NoteUndo *history = noteUndo(*textView);
    NoteUndoRegistration::closeStep(*history);
    NoteUndoRegistration::beginGroup(*history);
    // This has to run before the store update, which appends `added` with whatever anchor the
    // marking left it.
    const std::optional<TextRange> marked =
        marksText ? markOpenText(*textView, added, *pendingRange, now) : std::nullopt;
    m_store.updateNote(noteID, true,
                       [&added](NoteRecord &record) { record.reminders.append(added); });
    // The editor's content has changed only if a mark was made; a reminder on the whole note needs
    // no flush.
    if (marked)
        m_windows.room<NoteFlush>().flushEditorContent(noteID);
    refreshFloatingObjectReminderBadges(noteID);
    if (marked && placeCaretAfterAnchor) {
        // The caret goes behind the marker as it now stands, because the pending range was
        // measured before the phrase was replaced.
        setSelectedRangeQuietly(*textView, TextRange{marked->end(), 0});
        RememberedSelection::of(*textView).forget();
        TypingAttributes::of(*textView).releaseKeywordException(selectedRange(*textView));
    }
    // The history may outlive this manager in a closing window; the text itself goes back
    // and forth with the document's own step.
    const QPointer<NoteReminders> self(this);
    // Undo finds the reminder by id, so it is removed even if its schedule has changed since. Redo
    // puts back the whole copy taken when it was added.
    const QUuid reminderID = added.id;
    NoteUndoRegistration::registerChange(
        *history,
        [self, noteID, reminderID] {
            if (self)
                self->m_store.updateNote(noteID, true, [&reminderID](NoteRecord &record) {
                    record.reminders.removeIf(
                        [&reminderID](const NoteReminder &r) { return r.id == reminderID; });
                });
        },
        [self, noteID, added] {
            if (self)
                self->m_store.updateNote(noteID, true, [&added](NoteRecord &record) {
                    // Redo appends only when the id is absent, so the note never gets the same
                    // reminder twice from it.
                    if (std::ranges::none_of(record.reminders, [&added](const NoteReminder &r) {
                            return r.id == added.id;
                        }))
                        record.reminders.append(added);
                });
        });
    // The group stays open until the store change is registered; closed earlier, the text mark and
    // the reminder would no longer be undone together.
    NoteUndoRegistration::endGroup(*history);
    NoteUndoRegistration::setActionName(*history, reminder.anchor ? tr("Add Reminder to Object")
                                                                  : tr("Add Reminder"));
}
