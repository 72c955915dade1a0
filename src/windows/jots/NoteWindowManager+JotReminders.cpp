/*
 * Adds reminders to notes and makes the addition undoable in an open editor. addJotReminder builds
 * a reminder from a jot and passes it to addReminder, which first drops duplicates. For a note
 * without a shown editor the anchor's position is stored in the record; for a shown one the anchor
 * is a mark on the text itself, and undo and redo change mark and record together.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/reminders/ReminderChanges.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextView.h"
#include "model/jots/JotReminderPlacement.h"
#include "model/note/record/NoteRecord.h"
#include "model/reminders/ReminderChanges.h"
#include "model/reminders/ReminderPhraseLocator.h"
#include "model/reminders/suggest/InlineReminderPhrases.h"
#include "model/values/Identifier.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"

#include <QtCore/QDateTime>

namespace {

// The minute of the local calendar a date falls in.
QDateTime minuteOf(Date date)
{
    QDateTime local = date.toQDateTime().toLocalTime();
    // Seconds and milliseconds are cut off, not rounded: 09:30:12 and 09:30:48 both become
    // 09:30:00, while 09:31:00 is a different minute.
    local.setTime(QTime(local.time().hour(), local.time().minute()));
    return local;
}

// Matches by identifier, so other reminders with the same time stay. The stored position goes too,
// or it would be left pointing at a reminder that no longer exists.
void removeReminderAndPosition(NoteRecord &record, const NoteReminder &reminder)
{
    record.reminders.removeIf([&reminder](const NoteReminder &r) { return r.id == reminder.id; });
    if (reminder.anchor)
        record.textReminderAnchorPositions.removeIf(
            [&reminder](const TextReminderAnchorPosition &p) {
                return p.anchorID == reminder.anchor->id;
            });
}

// Marks the range with the anchor, or (with none) takes the mark away; not an edit of its own.
void markReminderAnchor(MirvoTextView *view, const std::optional<TextRange> &range,
                        const std::optional<QString> &anchor)
{
    // Undo and redo may run after the view is gone, and a reminder may mark no text; both cases
    // end here.
    if (!view || !range)
        return;
    view->restyleQuietly(*range, [&anchor](QTextCharFormat &format) {
        if (anchor)
            TextFormats::set(format, TextAttribute::ReminderAnchor, *anchor);
        else
            TextFormats::remove(format, TextAttribute::ReminderAnchor);
    });
    // A quiet restyle needs this explicit call for the observer to learn of the changed mark.
    view->notifyMutationObserver();
}

} // namespace

bool NoteWindowManager::isDuplicateReminder(const QUuid &noteID, const NoteReminder &candidate)
{
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!note)
        return false;
    const QDateTime minute = minuteOf(candidate.nextFireDate);
    return std::any_of(note->reminders.cbegin(), note->reminders.cend(),
                       [&candidate, &minute](const NoteReminder &other) {
                           // A reminder is not a duplicate of itself, so one already in the note
                           // can be checked too. Anchor, recurrence and minute must all agree: the
                           // same time on another anchor, or with another recurrence, is a
                           // separate reminder.
                           return other.id != candidate.id && other.anchor == candidate.anchor &&
                                  other.recurrence == candidate.recurrence &&
                                  minuteOf(other.nextFireDate) == minute;
                       });
}

void NoteWindowManager::addJotReminder(const QUuid &noteID, const QString &jotText,
                                       const std::optional<TextRange> &insertedRange,
                                       Date fireDate,
                                       const std::optional<NoteReminderRecurrence> &recurrence,
                                       bool inlineEmbed)
{
    const MirvoTextView *textView = shownTextView(noteID);
    // The shown text is preferred because the inserted range refers to it, and the record may not
    // have caught up yet.
    const QString noteText = textView ? textView->string()
                                      : m_store.noteByID(noteID).value_or(NoteRecord{}).text;
    static const InlineReminderPhrases inlinePhrases;
    const ReminderPhraseLocator &phrases =
        m_shell.reminderPhrases ? *m_shell.reminderPhrases : inlinePhrases;
    const JotReminderPlacement::Placement placement = JotReminderPlacement::place(
        noteText, insertedRange, jotText, inlineEmbed, phrases, m_scheduler.clock().now());

    NoteReminder reminder;
    reminder.id = Identifier::make();
    reminder.nextFireDate = fireDate;
    reminder.recurrence = recurrence;
    reminder.isEnabled = true;
    reminder.sound = ReminderSound::drop;
    reminder.lastAudibleSound = ReminderSound::drop;
    // Only a placed range earns an anchor; addReminder later ties this anchor's identifier to that
    // range.
    if (placement.range)
        reminder.anchor = ReminderAnchor{ReminderAnchor::Kind::textRange, Identifier::make(), {}};
    reminder.anchorTextPreview = placement.anchorTextPreview;
    reminder.inlineSourceText = placement.inlineSourceText;
    addReminder(noteID, reminder, placement.range, placement.placeCaretAfterAnchor);
}

void NoteWindowManager::addReminder(const QUuid &noteID, const NoteReminder &reminder,
                                    const std::optional<TextRange> &pendingRange,
                                    bool placeCaretAfterAnchor)
{
    // Checked before anything is changed, so a duplicate leaves no mark, record entry or undo step
    // behind.
    if (isDuplicateReminder(noteID, reminder))
        return;
    resyncRemindersAfterAuthorization();
    const std::optional<ReminderAnchor> &anchor = reminder.anchor;
    // Text is marked only when the anchor is of the text kind and a range came with it. Any other
    // anchor is stored with the reminder as it is.
    const bool marksText =
        anchor && anchor->kind == ReminderAnchor::Kind::textRange && pendingRange;
    MirvoTextView *textView = shownTextView(noteID);
    if (!textView) {
        // With no editor there is no text to mark and no history to join, so this branch works on
        // the record alone and registers no undo.
        m_store.ensureRichTextLoaded(noteID);
        m_store.updateNote(noteID, [&](NoteRecord &record) {
            // A copy is changed, since the caller's reminder is const and its anchor may have to
            // be dropped.
            NoteReminder added = reminder;
            // A range outside the stored text anchors nothing: the reminder is on the note.
            if (marksText && ReminderChanges::anchorFits(pendingRange->location,
                                                         pendingRange->length, record.text.size()))
                record.textReminderAnchorPositions.append(TextReminderAnchorPosition{
                    anchor->id, pendingRange->location, pendingRange->length, {}});
            else if (marksText) {
                // The preview goes with the anchor, because it describes text the reminder is no
                // longer tied to.
                added.anchor.reset();
                added.anchorTextPreview.reset();
            }
            record.reminders.append(added);
        });
        return;
    }
    // The undo steps below can outlast the view, so they hold a guarded pointer that turns null
    // when it is destroyed.
    const QPointer<MirvoTextView> view(textView);
    const std::optional<TextRange> marked = marksText ? pendingRange : std::nullopt;
    const QString anchorText = marksText ? Identifier::text(anchor->id) : QString();
    // The mark carries the anchor's identifier as text, which links this stretch of text to the
    // reminder added to the record next.
    markReminderAnchor(view, marked, anchorText);
    m_store.updateNote(noteID, [&reminder](NoteRecord &record) { record.reminders.append(reminder); });
    if (marked && placeCaretAfterAnchor) {
        // The caret lands just behind the marked text: a mark at location 5 with length 3 puts it
        // at 8.
        textView->setSelectedRangeQuietly(TextRange{marked->end(), 0});
        textView->setRememberedRanges(std::nullopt);
        textView->releaseKeywordTypingException(textView->selectedRange());
    }
    // The history may outlive this manager in a closing window.
    const QPointer<NoteWindowManager> self(this);
    NoteUndo *history = textView->mirvoUndoManager();
    // The first function undoes the addition and the second redoes it. Both hold copies of the
    // reminder and range, so they do not depend on this call's locals.
    history->registerChange(
        [self, view, noteID, reminder, marked] {
            if (!self)
                return;
            // The mark and the record entry have to go together, or the text would keep an anchor
            // without a reminder.
            markReminderAnchor(view, marked, std::nullopt);
            self->m_store.updateNote(noteID, [&reminder](NoteRecord &record) {
                removeReminderAndPosition(record, reminder);
            });
        },
        [self, view, noteID, reminder, marked, anchorText] {
            if (!self)
                return;
            markReminderAnchor(view, marked, anchorText);
            self->m_store.updateNote(noteID, [&reminder](NoteRecord &record) {
                // Redo adds the reminder only if its identifier is absent, so a record that
                // already has it back does not get it twice.
                if (std::none_of(record.reminders.cbegin(), record.reminders.cend(),
                                 [&reminder](const NoteReminder &r) { return r.id == reminder.id; }))
                    record.reminders.append(reminder);
            });
        });
    history->setActionName(anchor ? tr("Add Reminder to Object") : tr("Add Reminder"));
}
