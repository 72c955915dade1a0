/*
 * Builds the variants of selected text that other programs or our own paste receive: masked, with
 * ratings flattened, without attachments, or with redaction painted black. The functions that
 * rewrite text read positions and attributes from the untouched argument and edit a copy of it.
 * Edits that can change the length run from the last position to the first, so the positions still
 * to be visited stay valid.
 */
#include "editor/clipboard/SelectionTextForms.h"

#include "model/inline/CopiedInlineObjects.h"
#include "model/inline/InlineItemMarkers.h"
#include "model/richtext/RedactedText.h"

#include <algorithm>

namespace {

constexpr QChar selectionFormsFullBlock(0x2588);

constexpr TextAttribute selectionFormsInlineIdAttributes[] = {
    TextAttribute::TallyId, TextAttribute::RatingId, TextAttribute::FootnoteId,
    TextAttribute::ChecklistId, TextAttribute::CodeBlockId};

bool formsIsBlank(QChar c)
{
    return c.isSpace();
}

QString formsMaskedCharacters(QStringView text)
{
    // One block per UTF-16 unit, so the masked text keeps its length and offsets into it still
    // hold; a surrogate pair shows as two blocks.
    QString masked(text.size(), selectionFormsFullBlock);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n')
            masked[i] = text[i];
    }
    return masked;
}

// The same stretch of text with its characters masked and nothing that can lead back to them.
AttributedText formsMaskedStretch(const AttributedText &selection, qsizetype start, qsizetype end)
{
    AttributedText masked;
    for (const AttributeRun &run : selection.runs()) {
        // The run is clipped to the stretch: for a stretch 5 to 12, a run 3 to 8 gives 5 to 8, and
        // a run 12 to 15 gives nothing and is skipped.
        const qsizetype from = std::max(run.location, start);
        const qsizetype to = std::min(run.end(), end);
        if (from >= to)
            continue;
        TextAttributes attributes = run.attributes;
        // A link target or an item id would travel with the blocks as an attribute, so both go;
        // other formatting stays. The text is rebuilt from characters alone, which leaves out
        // attachments too.
        attributes.remove(TextAttribute::Link);
        attributes.remove(TextAttribute::CleanLinksOriginalDisplay);
        for (TextAttribute key : selectionFormsInlineIdAttributes)
            attributes.remove(key);
        masked.append(formsMaskedCharacters(QStringView(selection.text()).sliced(from, to - from)),
                      attributes);
    }
    return masked;
}

// Each redacted stretch trimmed of its blank ends, masked as a whole so that the formatting
// inside it tells nothing of where its words break.
QList<TextRange> formsTrimmedRedactedStretches(const AttributedText &text)
{
    QList<TextRange> stretches;
    for (const TextRange &stretch : RedactedText::redactedStretches(text)) {
        qsizetype start = stretch.location;
        qsizetype end = stretch.end();
        // A redacted " ab " at 10 to 14 becomes 11 to 13. A stretch of blanks alone ends with
        // start equal to end and is dropped, so it counts as nothing to mask.
        while (start < end && formsIsBlank(text.text()[start]))
            ++start;
        while (end > start && formsIsBlank(text.text()[end - 1]))
            --end;
        if (start < end)
            stretches.append({start, end - start});
    }
    return stretches;
}

// The id on the text run wins; the marker's own id serves when the run has none or one that
// doesn't parse, since QUuid::fromString then gives a null id. That id is looked up in the note's
// ratings.
QString formsRatingText(const PlacedAttachment &placed, const AttributeRun &run,
                   const QList<InlineRating> &ratings)
{
    const std::optional<InlineRating> marker = InlineItemMarkers::rating(placed.attachment);
    std::optional<QUuid> id;
    if (const auto text = run.attributes.get<QString>(TextAttribute::RatingId))
        id = QUuid::fromString(*text);
    if ((!id || id->isNull()) && marker)
        id = marker->id;
    InlineRating rating;
    const auto known = std::find_if(ratings.cbegin(), ratings.cend(), [&](const InlineRating &r) {
        return id && r.id == *id;
    });
    if (known != ratings.cend())
        rating = *known;
    else if (marker)
        rating = *marker;
    return InlineRating::starText(rating.maximum, rating.displayedValue());
}

bool formsIsTally(const TextAttachment &attachment)
{
    // Either sign is enough: the kind, or the file name prefix when the kind says something else.
    return attachment.kind == AttachmentKind::Tally ||
           attachment.fileName.startsWith(InlineItemMarkers::tallyPrefix);
}

bool formsIsRating(const TextAttachment &attachment)
{
    return attachment.kind == AttachmentKind::Rating ||
           attachment.fileName.startsWith(InlineItemMarkers::ratingPrefix);
}

TextAttributes formsWithoutAttachmentIds(TextAttributes attributes)
{
    // These ids tie a character to an inline item, and the plain text that takes its place is no
    // longer that item.
    for (TextAttribute key : selectionFormsInlineIdAttributes)
        attributes.remove(key);
    return attributes;
}

} // namespace

namespace SelectionTextForms {

std::optional<QString> codeBlockCode(const TextAttachment &attachment)
{
    // A block with empty code gives an empty string, which differs from the missing value for an
    // attachment that carries no block.
    const std::optional<CodeSnippet> block = CopiedInlineObjects::carriedCodeBlock(attachment);
    return block ? std::optional(block->code) : std::nullopt;
}

std::optional<AttributedText> blackoutMasked(const AttributedText &selection)
{
    const QList<TextRange> stretches = formsTrimmedRedactedStretches(selection);
    if (stretches.isEmpty())
        return std::nullopt;
    AttributedText masked = selection;
    // Each stretch is masked from the original selection and put over the same range; the mask is
    // as long as what it covers.
    for (auto it = stretches.crbegin(); it != stretches.crend(); ++it)
        masked.replace(it->location, it->length,
                       formsMaskedStretch(selection, it->location, it->end()));
    return masked;
}

std::optional<AttributedText> flattenRatingsAndTallies(const AttributedText &text,
                                                       const QList<InlineRating> &ratings)
{
    AttributedText flat = text;
    bool replaced = false;
    const QList<PlacedAttachment> &attachments = text.attachments();
    // A rating grows into several characters and a tally shrinks to none. With a rating at 3 and a
    // tally at 8, removing the one at 8 first leaves 3 correct. This relies on the attachments
    // being listed by ascending position.
    for (auto it = attachments.crbegin(); it != attachments.crend(); ++it) {
        const bool tally = formsIsTally(it->attachment);
        if (!tally && !formsIsRating(it->attachment))
            continue;
        // The run comes from the unedited text, whose positions match the attachment list.
        const AttributeRun &run = text.runAt(it->position);
        const QString replacement = tally ? QString() : formsRatingText(*it, run, ratings);
        flat.replace(it->position, 1,
                     AttributedText(replacement, formsWithoutAttachmentIds(run.attributes)));
        replaced = true;
    }
    return replaced ? std::optional(flat) : std::nullopt;
}

AttributedText withoutAttachments(const AttributedText &text)
{
    AttributedText result = text;
    // Placeholders have no attachment entry but are object characters all the same.
    for (qsizetype i = text.length() - 1; i >= 0; --i) {
        if (text.text()[i] != AttributedText::attachmentCharacter)
            continue;
        const TextAttachment *attachment = text.attachmentAt(i);
        const QString code = attachment ? codeBlockCode(*attachment).value_or(QString()) : QString();
        result.replace(i, 1, AttributedText(code, formsWithoutAttachmentIds(text.attributesAt(i))));
    }
    return result;
}

AttributedText withRedactionShownBlack(const AttributedText &selection)
{
    AttributedText shown = selection;
    for (const AttributeRun &run : selection.runs()) {
        // Only the background changes; the characters and the Blackout attribute stay, so the runs
        // can still be told as redacted.
        if (run.attributes.contains(TextAttribute::Blackout))
            shown.setAttribute(TextAttribute::BackgroundColor, Rgb::fromBytes(0, 0, 0),
                               run.location, run.length);
    }
    return shown;
}

} // namespace SelectionTextForms
