/*
 * Appends a jot to a stored note, as plain text or through decoded rich text. The rich path works
 * on a copy: decode, restore attachments and headings, choose layout and attributes, append,
 * encode. The record is written only after encoding succeeds, so each earlier failure returns a
 * default Result and leaves the record unchanged.
 */
#include "model/jots/StoredJotAppend.h"

#include "model/jots/FloatingObjectReach.h"
#include "model/jots/JotHeadings.h"
#include "model/jots/JotLayout.h"
#include "model/note/AttachmentPlaceholders.h"
#include "model/note/HeadingRun.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/StoredRichText.h"

namespace StoredJotAppend {

namespace {

// Prefers the V2 data when both forms exist. One of them must be set, since richTextData is
// dereferenced unchecked; appendJotToStoredRecord ensures this.
std::optional<AttributedText> storedText(const NoteRecord &record)
{
    if (record.richTextDataV2)
        return StoredRichText::attributedTextFromStoredForm(*record.richTextDataV2,
                                                            StoredRichText::Format::FlatRtfd);
    return StoredRichText::attributedTextFromStoredForm(*record.richTextData,
                                                        StoredRichText::Format::Rtf);
}

Result appendToPlainText(NoteRecord &record, const QString &jot)
{
    const QString &existing = record.text;
    // No attributes are at hand here, so the text is never taken to end in a heading.
    const JotLayout::JotText text =
        JotLayout::jotText(existing, false, record.isChecklist, record.isBulletList, jot);
    // An estimate of 0 still leaves one blank line outside lists: appending "Eggs" to "Milk" in a
    // note without a list style gives the range at 6, length 4.
    const QString separator = JotLayout::separator(existing.isEmpty(), text,
                                                   record.isChecklist || record.isBulletList, 0);
    if (!JotLayout::fitsInNote(existing.size(), separator.size(), text.text.size()))
        return {};
    const TextRange range{existing.size() + separator.size(), text.text.size()};
    record.text = existing + separator + text.text;
    return {range, true};
}

} // namespace

Result appendJotToStoredRecord(NoteRecord &record, const QString &jot, bool defaultBold)
{
    if (!record.richTextDataV2 && !record.richTextData)
        return appendToPlainText(record, jot);
    std::optional<AttributedText> decoded = storedText(record);
    if (!decoded)
        return {};
    AttributedText copy = std::move(*decoded);
    // Attachments and headings are restored before anything is measured, so the lengths, the
    // heading check and the saved text all include them.
    if (auto restored =
            AttachmentPlaceholders::restoreMissingAttachmentCharacters(copy, record.text))
        copy = std::move(*restored);
    HeadingRun::applyAll(copy, record.headingRuns, record.fontSize);

    const bool existingIsEmpty = copy.isEmpty();
    // Must follow applyAll, which can supply the heading attribute that this reads.
    const bool heading = JotHeadings::lastLineIsHeading(copy);
    const JotLayout::JotText text =
        JotLayout::jotText(copy.text(), heading, record.isChecklist, record.isBulletList, jot);
    const bool listNote = record.isChecklist || record.isBulletList;
    // The floating-object estimate is needed only where the layout may use it.
    const int blankLines = existingIsEmpty || text.continuesList || listNote
                               ? 0
                               : FloatingObjectReach::blankLinesBelowFloatingObjects(record, copy);
    const QString separator = JotLayout::separator(existingIsEmpty, text, listNote, blankLines);
    if (!JotLayout::fitsInNote(copy.length(), separator.size(), text.text.size()))
        return {};

    TextAttributes attributes;
    // Empty text has no last character to inherit from, so the jot starts with just the note's
    // font size.
    if (existingIsEmpty)
        attributes.set(TextAttribute::FontSize, record.fontSize);
    else
        // What typing there would not carry (a reminder anchor, a keyword, an inline item's
        // identity) the jot does not take either.
        attributes = JotHeadings::bodyAttributesReplacingHeading(
            copy.attributesAt(copy.length() - 1)
                .withoutFlag(StrippedFromTyping)
                .withoutFlag(InlineObjectId),
            defaultBold, record.fontSize);

    // Taken before the append, while copy.length() is still the old length. The range covers the
    // jot without its separator.
    const TextRange range{copy.length() + separator.size(), text.text.size()};
    copy.append(QString(separator + text.text), attributes);
    const std::optional<QByteArray> data = StoredRichText::richTextDataV2(copy);
    if (!data)
        return {};
    record.text = copy.text();
    // The older form would still hold the text without the jot, so it is dropped in favour of the
    // new V2 data.
    record.richTextData.reset();
    record.richTextDataV2 = *data;
    // Collected again from the copy so that the stored runs match the text just saved.
    record.headingRuns = HeadingRun::collect(copy);
    return {range, true};
}

} // namespace StoredJotAppend
