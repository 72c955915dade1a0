/*
 * Carries a selection over into a new note in two steps: make builds the content from a cleaned
 * copy, and applyTo puts it into a record. Text, formatting and runs are all taken from that same
 * cleaned copy, so their positions agree.
 */
#include "model/note/SelectedTextNewNoteContent.h"

#include "model/note/record/NoteRecord.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/NoteListPrefix.h"
#include "model/richtext/StoredRichText.h"

namespace {

// Works on a copy; the selection itself is not changed.
AttributedText selectedTextCleaned(const AttributedText &selection)
{
    AttributedText cleaned = selection;
    const QString &text = selection.text();
    // From the last to the first, so earlier positions stay valid.
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        // `text` is the original selection's, not the shrinking copy's. Index i fits both, as only
        // characters after it have been removed so far.
        if (text[i] == AttributedText::attachmentCharacter)
            cleaned.replace(i, 1, AttributedText());
    }
    for (const AttributeSpec &spec : TextAttributeRegistry::all()) {
        if (spec.has(StrippedWhenLeaving))
            cleaned.removeAttribute(spec.key, 0, cleaned.length());
    }
    return cleaned;
}

QStringView selectedTextTrimmedOfBlanks(QStringView line)
{
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (!line.isEmpty() && blank(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && blank(line.back()))
        line.chop(1);
    return line;
}

// Whether every non-blank line is a row of the kind; false when there is no such line.
bool selectedTextEveryLineIs(const QString &text, NoteListPrefix::RowKind::Type type)
{
    // Stays false for text of blank lines only, which therefore counts as no list.
    bool any = false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (selectedTextTrimmedOfBlanks(line).isEmpty())
            continue;
        // The row is parsed with its indentation; trimming serves only the blank test above.
        const std::optional<NoteListPrefix::Row> row = NoteListPrefix::parseRow(line);
        if (!row || row->kind.type != type)
            return false;
        any = true;
    }
    return any;
}

} // namespace

std::optional<SelectedTextNewNoteContent>
SelectedTextNewNoteContent::make(const AttributedText &selection)
{
    const AttributedText cleaned = selectedTextCleaned(selection);
    // Tested after cleaning, so a selection of attachments alone gives nothing.
    if (cleaned.text().trimmed().isEmpty())
        return std::nullopt;
    SelectedTextNewNoteContent content;
    // Kept untrimmed, since trimming the front would shift the runs collected below.
    content.text = cleaned.text();
    content.isChecklist =
        selectedTextEveryLineIs(content.text, NoteListPrefix::RowKind::Type::Checklist);
    // Both flags cannot be true, since each needs at least one row and all rows of its own type.
    content.isBulletList =
        selectedTextEveryLineIs(content.text, NoteListPrefix::RowKind::Type::Bullet);
    content.richTextDataV2 = StoredRichText::richTextDataV2(cleaned);
    for (const ValueRun &run : cleaned.valueRuns(TextAttribute::FontChoice))
        FontRun::appendRun(content.text, run.location, run.length, &run.value, content.fontRuns);
    content.headingRuns = HeadingRun::collect(cleaned);
    return content;
}

void SelectedTextNewNoteContent::applyTo(NoteRecord &note) const
{
    note.text = text;
    // Otherwise formatting data of the former text would remain beside the new one.
    note.richTextData.reset();
    note.richTextDataV2 = richTextDataV2;
    note.fontRuns = fontRuns;
    note.headingRuns = headingRuns;
    note.isChecklist = isChecklist;
    note.isBulletList = isBulletList;
    // What is emptied here belonged to the replaced text. Fields not named in this method, such as
    // the identifier, keep their values.
    note.liveCalcs.clear();
    note.reminders.clear();
    note.textReminderAnchorPositions.clear();
    note.inlineKeywords.clear();
}
