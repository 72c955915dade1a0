/*
 * Edits a note record's stored text as one step that either succeeds whole or changes nothing. For
 * a rich note, replace decodes the stored data into a copy, lays the record's heading, font and
 * calculation lists over it, splices in the replacement, encodes the result and collects those
 * lists again from the edited text. Each check that can refuse comes before the first write to the
 * record, so text, rich data and lists cannot drift apart. A plain note needs only the range
 * check, the splice and the moving of positions.
 */
#include "model/reminders/StoredReminderTextEdit.h"

#include "model/note/AttachmentPlaceholders.h"
#include "model/note/FontRun.h"
#include "model/note/HeadingRun.h"
#include "model/note/record/NoteRecord.h"
#include "model/reminders/ReminderMarkShifts.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/FontChoiceAttribute.h"
#include "model/richtext/StoredRichText.h"
#include "model/smartcalc/live/StoredLiveCalcs.h"

namespace StoredReminderTextEdit {

namespace {

// Runs that are empty, start before the text or do not apply to it are skipped. As the record's
// list is later rebuilt from the attributes, a run skipped here is not carried over into it.
void applyFontRuns(AttributedText &text, const QList<FontRun> &runs)
{
    for (const FontRun &run : runs) {
        if (run.length >= 1 && run.location >= 0 && run.appliesTo(text.text()))
            text.setAttribute(TextAttribute::FontChoice, FontChoiceAttribute::value(run.choice),
                              run.location, run.length);
    }
}

// The way back from applyFontRuns: the runs get their locations from the edited text, so none has
// to be shifted by hand.
QList<FontRun> collectFontRuns(const AttributedText &text)
{
    QList<FontRun> runs;
    for (const ValueRun &run : text.valueRuns(TextAttribute::FontChoice))
        FontRun::appendRun(text.text(), run.location, run.length, &run.value, runs);
    return runs;
}

// Subtracts instead of adding location and length, which could overflow. With a size of 10 and
// location 8, length 2 fits (10 - 8 >= 2) and length 3 does not; location 10 leaves 0, too little
// for the required length of 1.
bool fits(const TextRange &range, qsizetype size)
{
    return range.location >= 0 && range.length >= 1 && range.location <= size &&
           size - range.location >= range.length;
}

// Anchor positions and inline keywords are not collected from the edited text as headings and
// fonts are, so they are moved by arithmetic from the old range and the new length. Call it once
// per edit: a second call would move them again.
void shiftPlaces(NoteRecord &record, const TextRange &range, qsizetype newLength,
                 const std::optional<QUuid> &anchor)
{
    record.textReminderAnchorPositions = ReminderMarks::shiftedAnchorPositions(
        record.textReminderAnchorPositions, range.location, range.length, range.location,
        newLength, anchor);
    record.inlineKeywords = ReminderMarks::shiftedInlineKeywords(
        record.inlineKeywords, range.location, range.length, newLength);
}

} // namespace

std::optional<TextRange> replace(NoteRecord &record, const TextRange &range,
                                 const std::optional<QString> &expected,
                                 const QString &replacement, const std::optional<QUuid> &anchor)
{
    const bool rich = record.richTextDataV2 || record.richTextData;
    if (!rich) {
        // A plain note keeps no looks: only its text and what is placed on it change.
        if (!fits(range, record.text.size()) ||
            (expected && record.text.mid(range.location, range.length) != *expected))
            return std::nullopt;
        record.text.replace(range.location, range.length, replacement);
        shiftPlaces(record, range, replacement.size(), anchor);
        return TextRange{range.location, replacement.size()};
    }
    std::optional<AttributedText> stored =
        StoredRichText::attributedTextFromStoredRichText(record.richTextDataV2, record.richTextData);
    if (!stored)
        return std::nullopt;
    AttributedText copy = std::move(*stored);
    // Comes before the range and `expected` checks because both must see the repaired text;
    // characters put back later would move the places behind them.
    if (auto repaired = AttachmentPlaceholders::restoreMissingAttachmentCharacters(copy, record.text))
        copy = std::move(*repaired);
    if (!fits(range, copy.length()) ||
        (expected && copy.text().mid(range.location, range.length) != *expected))
        return std::nullopt;
    // The record's lists hold locations in the old text. Laid on before the splice they travel
    // with their characters; afterwards they would be off by the change in length.
    HeadingRun::applyAll(copy, record.headingRuns, record.fontSize);
    applyFontRuns(copy, record.fontRuns);
    SmartCalc::applyStoredLiveCalcs(record.liveCalcs, copy);

    // Read while the first replaced character is still there. Anchor and calculation are taken out
    // so that the new text does not become part of them.
    TextAttributes look = copy.attributesAt(range.location);
    look.remove(TextAttribute::ReminderAnchor);
    look.remove(TextAttribute::LiveCalc);
    if (!copy.replace(range.location, range.length, AttributedText(replacement, look)))
        return std::nullopt;
    // The last step that can fail, so it runs before the record is touched.
    const std::optional<QByteArray> data = StoredRichText::richTextDataV2(copy);
    if (!data)
        return std::nullopt;
    record.text = copy.text();
    // Only the V2 form is written; the other one would still hold the text from before the edit.
    record.richTextData.reset();
    record.richTextDataV2 = *data;
    record.headingRuns = HeadingRun::collect(copy);
    record.fontRuns = collectFontRuns(copy);
    record.liveCalcs = SmartCalc::collectLiveCalcs(copy);
    shiftPlaces(record, range, replacement.size(), anchor);
    return TextRange{range.location, replacement.size()};
}

} // namespace StoredReminderTextEdit
