/*
 * Makes the copy of a note's record that an export may draw attachments and objects from, leaving
 * out what lies under a redaction. The redacted stretches of the text are compared with its
 * attribute runs and placed attachments, the IDs found there are collected, and the entries with
 * those IDs are dropped from the copy. The record passed in stays unchanged.
 */
#include "windows/export/NoteExport.h"

#include "model/note/record/NoteRecord.h"
#include "model/plaintext/RichTextChips.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/RedactedText.h"
#include "model/values/Identifier.h"
#include "model/values/text/TextRange.h"

namespace {

// Both ranges exclude their end, so touching is not overlapping: 3 to 5 against a stretch from 5
// to 8 gives 5 > 5, which is false.
bool overlaps(qsizetype location, qsizetype end, const TextRange &range)
{
    return location < range.end() && end > range.location;
}

// The inline objects a run names: code blocks, checklists and footnotes by their identity
// attributes, file chips by their marker.
void collectInlineObjectIDs(const TextAttributes &attributes, QSet<QUuid> &hidden)
{
    for (const TextAttribute key :
         {TextAttribute::CodeBlockId, TextAttribute::ChecklistId, TextAttribute::FootnoteId}) {
        if (const std::optional<QString> text = attributes.get<QString>(key)) {
            // An attribute that does not parse as an ID is passed over and hides nothing.
            if (const std::optional<QUuid> id = Identifier::parse(*text))
                hidden.insert(*id);
        }
    }
}

template<class Entry> void removeHidden(QList<Entry> &entries, const QSet<QUuid> &hidden)
{
    entries.removeIf([&hidden](const Entry &entry) { return hidden.contains(entry.id); });
}

} // namespace

NoteRecord NoteExport::exportCopyWithoutBlackout(const NoteRecord &record,
                                                 const AttributedText &text) const
{
    NoteRecord copy = record;
    if (text.isEmpty())
        return copy;
    const QList<TextRange> stretches = RedactedText::redactedStretches(text);
    if (stretches.isEmpty())
        return copy;

    QSet<QUuid> hidden;
    for (const TextRange &stretch : stretches) {
        for (const AttributeRun &run : text.runs()) {
            // A partial overlap is enough: one redacted character inside a run hides the whole
            // object the run names.
            if (overlaps(run.location, run.end(), stretch))
                collectInlineObjectIDs(run.attributes, hidden);
        }
        for (const PlacedAttachment &placed : text.attachments()) {
            // A placed attachment fills one position, so a chip at 7 is tested as 7 to 8.
            if (!overlaps(placed.position, placed.position + 1, stretch))
                continue;
            if (const std::optional<QUuid> id = fileChipID(placed.attachment))
                hidden.insert(*id);
        }
    }
    // A checklist that goes takes the footnotes of its items with it.
    for (const InlineChecklist &checklist : record.inlineChecklists) {
        // Has to run before the removals below, because it adds footnote IDs to the same set.
        if (!hidden.contains(checklist.id))
            continue;
        for (const InlineChecklistItem &item : checklist.items) {
            if (item.footnoteID)
                hidden.insert(*item.footnoteID);
        }
    }
    // Only these four lists are filtered; the floating objects stay in the copy.
    removeHidden(copy.codeBlocks, hidden);
    removeHidden(copy.inlineChecklists, hidden);
    removeHidden(copy.fileAttachments, hidden);
    removeHidden(copy.inlineFootnotes, hidden);
    // A preview could quote what is blacked out.
    for (NoteReminder &reminder : copy.reminders)
        reminder.anchorTextPreview.reset();
    return copy;
}
