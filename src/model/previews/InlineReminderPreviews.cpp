/*
 * Turns a note's reminders into the capsules its cards draw in the text, and separately gathers
 * the objects that enabled reminders point at. For the capsules, stored anchor positions are first
 * indexed by anchor id, then each reminder yields an entry or nothing, and the sorted entries are
 * reduced to their previews.
 */
#include "model/previews/InlineReminderPreviews.h"

#include "model/note/record/NoteRecord.h"
#include "model/note/NoteReminder.h"
#include "model/note/TextReminderAnchorPosition.h"
#include "model/previews/PreviewText.h"
#include "model/reminders/ReminderMarkerLabel.h"

#include <algorithm>
#include <limits>

namespace InlineReminderPreviews {

std::optional<InlineReminderEntry>
inlineReminderEntry(qint64 index, const NoteReminder &reminder,
                    const QHash<QUuid, TextReminderAnchorPosition> &positions, const QString &text,
                    qsizetype reminderCount, Date now, const ReminderDateTexts &texts)
{
    if (!reminder.inlineSourceText || !reminder.anchor ||
        reminder.anchor->kind != ReminderAnchor::Kind::textRange)
        return std::nullopt;
    const auto position = positions.constFind(reminder.anchor->id);
    const bool placed = position != positions.cend();
    std::optional<QString> label =
        placed ? PreviewText::anchoredSubstring(*position, text) : std::nullopt;
    // Reached without a stored position, and also when the position gives no substring of the
    // text; in the second case the marker still sorts at the anchor's place.
    if (!label)
        label = reminderMarkerLabel(reminder, now, texts);
    if (label->isEmpty())
        return std::nullopt;
    // Values just under the maximum put unplaced reminders last without overflow: of three,
    // indexes 0, 1 and 2 get the maximum minus 3, 2 and 1.
    const qint64 sortLocation =
        placed ? position->location : std::numeric_limits<qint64>::max() - reminderCount + index;
    // A disabled reminder keeps its capsule; the flag goes along in the preview.
    return InlineReminderEntry{sortLocation, index,
                               FanInlineReminderPreview{reminder.id, *label, reminder.isEnabled}};
}

QList<FanInlineReminderPreview> inlineReminderPreviews(const NoteRecord &record,
                                                       bool sessionUnlocked, Date now,
                                                       const ReminderDateTexts &texts)
{
    // Labels can be cut from the note's text, so this test must come before any is made.
    if (record.isLocked && !sessionUnlocked)
        return {};
    QHash<QUuid, TextReminderAnchorPosition> positions;
    // If an anchor id occurs twice, the first position wins; a plain insert would let the last one
    // replace it.
    for (const TextReminderAnchorPosition &position : record.textReminderAnchorPositions) {
        if (!positions.contains(position.anchorID))
            positions.insert(position.anchorID, position);
    }
    QList<InlineReminderEntry> entries;
    const qsizetype count = record.reminders.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (auto entry = inlineReminderEntry(i, record.reminders.at(i), positions, record.text,
                                             count, now, texts))
            entries.append(std::move(*entry));
    }
    std::ranges::stable_sort(entries,
                             [](const InlineReminderEntry &a, const InlineReminderEntry &b) {
                                 // The index settles equal starts, so two reminders at one place
                                 // keep the record's order.
                                 return std::tie(a.sortLocation, a.reminderIndex) <
                                        std::tie(b.sortLocation, b.reminderIndex);
                             });
    QList<FanInlineReminderPreview> previews;
    previews.reserve(entries.size());
    for (InlineReminderEntry &entry : entries)
        previews.append(std::move(entry.preview));
    return previews;
}

QSet<QUuid> reminderAnchoredObjectIDs(const NoteRecord &record)
{
    QSet<QUuid> ids;
    // Several reminders on one object leave a single id in the set.
    for (const NoteReminder &reminder : record.reminders) {
        if (!reminder.isEnabled || !reminder.anchor ||
            reminder.anchor->kind == ReminderAnchor::Kind::textRange)
            continue;
        // A checklist item's anchor carries its checklist first.
        ids.insert(reminder.anchor->id);
    }
    return ids;
}

} // namespace InlineReminderPreviews
