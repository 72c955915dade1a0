/*
 * Carries reminder anchors over from the record's text to the preview by wording, not by position.
 * anchoredPhrases cuts the phrases out of the record, and underliningReminderAnchors looks each
 * one up in the preview, whose text can differ from the record's.
 */
#include "model/previews/PreviewReminderAnchors.h"

#include "model/note/record/NoteRecord.h"
#include "model/previews/PreviewColors.h"
#include "model/richtext/AttributedText.h"

#include <QtCore/QSet>

namespace PreviewReminderAnchors {

QStringList anchoredPhrases(const NoteRecord &record)
{
    QSet<QUuid> anchorIDs;
    for (const NoteReminder &reminder : record.reminders) {
        if (!reminder.inlineSourceText && reminder.anchor &&
            reminder.anchor->kind == ReminderAnchor::Kind::textRange)
            anchorIDs.insert(reminder.anchor->id);
    }
    QStringList phrases;
    if (anchorIDs.isEmpty())
        return phrases;
    // The location is checked against the size first, so the subtraction cannot go negative. With
    // size 10, location 8 and length 3, 3 is more than the 2 left and the position is skipped;
    // sliced requires a range inside the text.
    const qint64 size = record.text.size();
    for (const TextReminderAnchorPosition &position : record.textReminderAnchorPositions) {
        // Positions come from synced records: checked without ever adding the two.
        if (!anchorIDs.contains(position.anchorID) || position.location < 0 ||
            position.length <= 0 || position.location > size ||
            position.length > size - position.location)
            continue;
        phrases.append(record.text.sliced(position.location, position.length));
    }
    return phrases;
}

std::optional<AttributedText> underliningReminderAnchors(const NoteRecord &record,
                                                         const std::optional<AttributedText> &attributed,
                                                         const QString &body)
{
    const QStringList phrases = anchoredPhrases(record);
    if (phrases.isEmpty())
        return attributed;
    AttributedText base = attributed.value_or(AttributedText(body));
    bool found = false;
    for (const QString &phrase : phrases) {
        // Two anchors with the same wording both land on the first occurrence. A phrase that the
        // preview does not hold in full is passed over.
        const qsizetype at = base.text().indexOf(phrase);
        if (at < 0)
            continue;
        base.setAttribute(TextAttribute::UnderlineStyle, UnderlineStyleBits::Single, at,
                          phrase.size());
        base.setAttribute(TextAttribute::UnderlineColor, PreviewColors::reminderAnchorOrange, at,
                          phrase.size());
        found = true;
    }
    // A given attributed preview comes back even when no phrase matched; only the copy made from
    // the plain body is discarded.
    if (attributed || found)
        return base;
    return std::nullopt;
}

} // namespace PreviewReminderAnchors
