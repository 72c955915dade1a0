/*
 * Keeps what a note shows in step with its stored reminders: the inline marker in its text and the
 * badges on its floating objects. The stored record decides whether a marker shows a label or goes
 * away, so callers write the record first and refresh afterwards. In a shown note the text view is
 * edited and then flushed; otherwise the record is edited directly.
 */
#include "windows/reminders/NoteReminders.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/reminders/ReminderAnchorMarks.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewText.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/note/NoteReminder.h"
#include "model/note/record/NoteRecord.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/reminders/ReminderMarkShifts.h"
#include "model/reminders/ReminderMarkerLabel.h"
#include "model/reminders/StoredReminderTextEdit.h"
#include "model/reminders/suggest/ReminderReplacementPlan.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/host/FloatingSlotReach.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

#include <QtCore/QLocale>
#include <algorithm>

// The reminder passed in may be out of date or already deleted: it supplies the anchor, the id and
// the typed phrase, while the label comes from the stored reminder with that id. With none stored,
// fired chooses between the fired wording and the typed phrase; with one stored, fired has no
// effect.
void NoteReminders::refreshInlineReminderMarker(const QUuid &noteID, const NoteReminder &reminder,
                                                bool fired)
{
    if (!reminder.anchor || reminder.anchor->kind != ReminderAnchor::Kind::textRange)
        return;
    const QUuid anchorID = reminder.anchor->id;
    std::optional<NoteReminder> stored;
    if (const std::optional<NoteRecord> note = m_store.noteByID(noteID)) {
        const auto found = std::ranges::find(note->reminders, reminder.id, &NoteReminder::id);
        if (found != note->reminders.cend())
            stored = *found;
    }
    // A reminder set on existing words has no typed phrase. Its text is left as it is, and only
    // the mark goes once the reminder is no longer stored.
    if (!reminder.inlineSourceText) {
        if (!stored)
            removeEndedReminderMark(noteID, anchorID);
        return;
    }
    const QString label =
        stored
            ? reminderMarkerLabel(*stored, m_scheduler.clock().now(), ReminderDateTexts::current())
        : fired ? ReminderInlinePresentation::firedInlineText(reminder, ReminderCalendar::current(),
                                                              QLocale())
                : *reminder.inlineSourceText;
    // A reminder that is gone leaves its text unmarked.
    const std::optional<QUuid> marking = stored ? std::optional(anchorID) : std::nullopt;

    MirvoTextView *textView = m_windows.shownTextView(noteID);
    const std::optional<TextRange> range =
        textView ? ReminderAnchorMarks::of(*textView).reminderAnchorRange(anchorID) : std::nullopt;
    // The other branch serves closed notes, and also a shown view in which the anchor has no
    // range.
    if (range) {
        // A marker that is already right is skipped, so a refresh with nothing new neither touches
        // the text nor costs the user the undo history.
        if (!ReminderMarks::markerIsCurrent(noteText(*textView), range->location, range->length,
                                            marking, label)) {
            // The returned range shows whether the length changed: a marker going from 12 to 9
            // characters moves all the text after it and empties the history below, while one that
            // stays at 12 keeps it.
            const std::optional<TextRange> replaced =
                ReminderAnchorMarks::of(*textView).replaceReminderMarkerText(*range, std::nullopt,
                                                                             label, marking);
            m_windows.room<NoteFlush>().flushEditorContent(noteID);
            // Steps recorded before no longer fit a text of another length.
            if (replaced && replaced->length != range->length)
                noteUndo(*textView)->removeAll();
        }
    } else {
        // The rich text has to be in the record before the replacement below edits it.
        m_store.ensureRichTextLoaded(noteID);
        m_store.updateNote(noteID, true, [&](NoteRecord &record) {
            // The loop runs over a copy, because the replacement is given the whole record and may
            // change its positions.
            const QList<TextReminderAnchorPosition> positions = record.textReminderAnchorPositions;
            for (const TextReminderAnchorPosition &position : positions) {
                if (position.anchorID != anchorID ||
                    ReminderMarks::markerIsCurrent(record.text, position.location, position.length,
                                                   marking, label))
                    continue;
                StoredReminderTextEdit::replace(record, {position.location, position.length},
                                                std::nullopt, label, marking);
            }
            // With no reminder left, the anchor's positions go even where the loop skipped a text
            // that was already right.
            if (!marking)
                record.textReminderAnchorPositions.removeIf(
                    [&anchorID](const TextReminderAnchorPosition &p) {
                        return p.anchorID == anchorID;
                    });
        });
    }
    refreshFloatingObjectReminderBadges(noteID);
}

// Takes off the mark and leaves the words alone. In a shown note the view drops the mark, and the
// flush follows only when the view reports a removal; otherwise the positions are removed from the
// record.
void NoteReminders::removeEndedReminderMark(const QUuid &noteID, const QUuid &anchorID)
{
    // Outside the history, as the reminder's end is no edit of the user's.
    if (MirvoTextView *textView = m_windows.shownTextView(noteID)) {
        if (ReminderAnchorMarks::of(*textView).removeReminderAnchorMarks(anchorID))
            m_windows.room<NoteFlush>().flushEditorContent(noteID);
        return;
    }
    m_store.updateNote(noteID, true, [&anchorID](NoteRecord &record) {
        record.textReminderAnchorPositions.removeIf(
            [&anchorID](const TextReminderAnchorPosition &p) { return p.anchorID == anchorID; });
    });
}

void NoteReminders::refreshFloatingObjectReminderBadges(const QUuid &noteID)
{
    // Without a shown view there is nothing to lay out, so callers may ask for a closed note
    // without checking first.
    MirvoTextView *textView = m_windows.shownTextView(noteID);
    if (!textView)
        return;
    // The kinds lay their views out again, each badge reading the note's reminders afresh.
    for (FloatingKindSlotBase *slot : installedFloatingSlots(floatingObjectHost(*textView)))
        reconcileFloatingSlot(*slot);
}
