/*
 * Supplies note text with redactions applied, and copies of the notes for reminder scheduling that
 * use that text in place of the original.
 */
#include "store/NoteStore.h"

#include "model/richtext/RedactedText.h"

std::optional<QString> NoteStore::redactedBodyText(const NoteRecord &record,
                                                   const RichTextSidecars::Listing *listing)
{
    if (record.isLocked)
        return QString(); // nothing of a locked body is shown
    const quint64 revision = contentRevision(record.id);
    // The revision is part of the lookup, so the rich text is read and scanned again only after
    // bumpContentRevision or another change of revision.
    if (auto cached = m_redactionScanCache.lookup(record, revision))
        return *cached;
    std::optional<QString> result =
        RedactedText::bodyOverride(m_sidecars.readRichText(record, listing));
    // Stored even when there is no override, so notes without redactions are remembered too.
    m_redactionScanCache.store(record, revision, result);
    m_redactionScanCache.trim(m_notes);
    return result;
}

QList<NoteRecord> NoteStore::notesForReminderScheduling()
{
    QList<NoteRecord> notes;
    notes.reserve(m_notes.size());
    for (const NoteRecord &note : std::as_const(m_notes)) {
        // Every note is returned, in order, but only those with reminders or countdowns pay for
        // the scan. A locked one among them gets an empty text.
        NoteRecord copy = note;
        if (!note.reminders.isEmpty() || !note.floatingCountdowns.isEmpty()) {
            if (const std::optional<QString> text = redactedBodyText(note)) {
                copy.text = *text;
                // The preview is separate text that the replaced body doesn't cover, so it is
                // dropped.
                for (NoteReminder &reminder : copy.reminders)
                    reminder.anchorTextPreview.reset();
            }
        }
        notes.append(std::move(copy));
    }
    return notes;
}
