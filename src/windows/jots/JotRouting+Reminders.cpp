/*
 * Builds the reminder that belongs to a jot and hands it to the reminders room. The jot's text
 * must already be in the note, since JotReminderPlacement works out the anchor range, the preview
 * and the caret choice from the note's current text.
 */
#include "windows/jots/JotRouting.h"

#include "editor/textview/MirvoTextView.h"
#include "model/jots/JotReminderPlacement.h"
#include "model/note/record/NoteRecord.h"
#include "model/reminders/ReminderPhraseLocator.h"
#include "model/reminders/suggest/InlineReminderPhrases.h"
#include "model/values/Identifier.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellFeatures.h"
#include "windows/reminders/NoteReminders.h"

void JotRouting::addJotReminder(const QUuid &noteID, const QString &jotText,
                                const std::optional<TextRange> &insertedRange, Date fireDate,
                                const std::optional<NoteReminderRecurrence> &recurrence,
                                bool inlineEmbed)
{
    const MirvoTextView *textView = m_windows.shownTextView(noteID);
    // The editor's text comes first because the stored record can lag behind it until the editor
    // is flushed. A note that is neither shown nor stored counts as empty text.
    const QString noteText =
        textView ? textView->string() : m_store.noteByID(noteID).value_or(NoteRecord{}).text;
    static const InlineReminderPhrases inlinePhrases;
    // The shell's phrase locator is used when it has one; the static one is built once and shared
    // by later calls.
    const ReminderPhraseLocator &phrases =
        m_shell.features.reminderPhrases ? *m_shell.features.reminderPhrases : inlinePhrases;
    const JotReminderPlacement::Placement placement = JotReminderPlacement::place(
        noteText, insertedRange, jotText, inlineEmbed, phrases, m_scheduler.clock().now());

    NoteReminder reminder;
    reminder.id = Identifier::make();
    reminder.nextFireDate = fireDate;
    reminder.recurrence = recurrence;
    reminder.isEnabled = true;
    reminder.sound = ReminderSound::drop;
    reminder.lastAudibleSound = ReminderSound::drop;
    // Without a placed range the reminder gets no anchor and belongs to the note as a whole.
    // Otherwise the anchor gets an identifier of its own, separate from the reminder's.
    if (placement.range)
        reminder.anchor = ReminderAnchor{ReminderAnchor::Kind::textRange, Identifier::make(), {}};
    reminder.anchorTextPreview = placement.anchorTextPreview;
    reminder.inlineSourceText = placement.inlineSourceText;
    // The range travels beside the reminder, not in it, because the anchor holds only an identity
    // and the receiver has to tie that to a place in the text.
    m_windows.room<NoteReminders>().addReminder(noteID, reminder, placement.range,
                                                placement.placeCaretAfterAnchor);
}
