/*
 * Checks which objects stay in the copy of a note made for export when some of its text is
 * redacted. The fixture builds a record full of objects, and text() builds attributed text whose
 * attachment markers point at them by id. exportCopyWithoutBlackout receives both and drops the
 * objects whose markers are redacted. Record and text must use the same ids, so these are kept as
 * fixture members.
 */
#include "WindowsFixture.h"
#include "model/codeblocks/CodeSnippet.h"
#include "model/inline/FileAttachment.h"
#include "model/inline/InlineChecklist.h"
#include "model/inline/InlineFootnote.h"
#include "model/note/NoteReminder.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "windows/export/NoteExport.h"

using namespace Qt::StringLiterals;

namespace {

// The base is taken by value, so a call can add an id to the hiding attributes without changing
// the caller's set.
TextAttributes with(TextAttribute key, const AttributeValue &value, TextAttributes base = {})
{
    base.set(key, value);
    return base;
}

TextAttachment marker(AttachmentKind kind, const QString &fileName = {})
{
    TextAttachment attachment;
    attachment.kind = kind;
    attachment.fileName = fileName;
    return attachment;
}

// Keeps the order of the entries, so comparing the result checks order as well as membership.
template<class Entry> QList<QUuid> ids(const QList<Entry> &entries)
{
    QList<QUuid> found;
    for (const Entry &entry : entries)
        found.append(entry.id);
    return found;
}

} // namespace

class ExportCopyTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        startDesktop();
        record = note(u"body"_s, {100, 100, 300, 300});
        // The ids must exist before the record is filled, because the objects below and the
        // markers in text() copy them.
        for (QUuid *id : {&hiddenCode, &shownCode, &hiddenChecklist, &hiddenFile, &shownFile,
                          &hiddenFootnote, &itemFootnote, &shownFootnote})
            *id = Identifier::make();
        CodeSnippet hidden;
        hidden.id = hiddenCode;
        CodeSnippet shown;
        shown.id = shownCode;
        record.codeBlocks = {hidden, shown};
        InlineChecklist checklist;
        checklist.id = hiddenChecklist;
        InlineChecklistItem item;
        item.footnoteID = itemFootnote;
        // The first item has no footnote set and the second refers to itemFootnote. No marker in
        // text() names that footnote, so it can only be reached through its checklist.
        checklist.items = {InlineChecklistItem{}, item};
        record.inlineChecklists = {checklist};
        FileAttachment hiddenChip;
        hiddenChip.id = hiddenFile;
        FileAttachment shownChip;
        shownChip.id = shownFile;
        record.fileAttachments = {shownChip, hiddenChip};
        // The item's footnote is stored in the same flat list as the others, so removing the
        // checklist alone would leave it behind.
        for (const QUuid &id : {hiddenFootnote, itemFootnote, shownFootnote}) {
            InlineFootnote footnote;
            footnote.id = id;
            record.inlineFootnotes.append(footnote);
        }
        NoteReminder reminder;
        // The preview repeats words of the note, including the one text(true) redacts, so it could
        // carry them into the export.
        reminder.anchorTextPreview = u"the secret"_s;
        record.reminders = {reminder};
    }

    // "open ", a code block and a file chip, then redacted: "secret", a code block, a
    // checklist, a footnote and a file chip under a black background; then a footnote.
    AttributedText text(bool redacted) const
    {
        // Redaction comes in two forms, the Blackout attribute and an opaque black background, and
        // the hidden objects are split between them so that both are tested. Without redaction
        // both sets are empty and the same markers stand in plain text.
        const TextAttributes hide =
            redacted ? with(TextAttribute::Blackout, qint64(1)) : TextAttributes{};
        const TextAttributes black = redacted
            ? with(TextAttribute::BackgroundColor, Rgb{0, 0, 0, 1})
            : TextAttributes{};
        AttributedText built(u"open "_s);
        built.appendAttachment(marker(AttachmentKind::CodeBlock),
                               with(TextAttribute::CodeBlockId, Identifier::text(shownCode)));
        // A file marker names its object through its file name, where the other kinds use an id
        // attribute.
        built.appendAttachment(marker(AttachmentKind::File, StoredRichText::fileMarkerName(shownFile)),
                               {});
        built.append(u"secret"_s, hide);
        built.appendAttachment(marker(AttachmentKind::CodeBlock),
                               with(TextAttribute::CodeBlockId, Identifier::text(hiddenCode), hide));
        built.appendAttachment(marker(AttachmentKind::Checklist),
                               with(TextAttribute::ChecklistId, Identifier::text(hiddenChecklist), hide));
        built.appendAttachment(marker(AttachmentKind::Footnote),
                               with(TextAttribute::FootnoteId, Identifier::text(hiddenFootnote), black));
        built.appendAttachment(marker(AttachmentKind::File, StoredRichText::fileMarkerName(hiddenFile)),
                               black);
        built.append(u" end"_s, {});
        built.appendAttachment(marker(AttachmentKind::Footnote),
                               with(TextAttribute::FootnoteId, Identifier::text(shownFootnote)));
        return built;
    }

    NoteRecord record;
    QUuid hiddenCode, shownCode, hiddenChecklist, hiddenFile, shownFile, hiddenFootnote,
        itemFootnote, shownFootnote;
};

TEST_F(ExportCopyTest, ObjectsMarkedInsideRedactedTextLeaveTheCopy)
{
    const NoteRecord copy =
        desktop->room<NoteExport>().exportCopyWithoutBlackout(record, text(true));
    EXPECT_EQ(ids(copy.codeBlocks), QList<QUuid>{shownCode});
    EXPECT_TRUE(copy.inlineChecklists.isEmpty());
    EXPECT_EQ(ids(copy.fileAttachments), QList<QUuid>{shownFile});
    EXPECT_EQ(ids(copy.inlineFootnotes), QList<QUuid>{shownFootnote})
        << "a footnote of a hidden checklist's item goes with it";
    ASSERT_EQ(copy.reminders.size(), 1);
    // The reminder itself stays and only its quoted preview is cleared.
    EXPECT_FALSE(copy.reminders.first().anchorTextPreview);
    // The record's plain text passes through unchanged; in this test only the object lists and the
    // reminder preview differ.
    EXPECT_EQ(copy.text, record.text);
    EXPECT_EQ(record.codeBlocks.size(), 2) << "the record itself keeps everything";
}

TEST_F(ExportCopyTest, WithoutRedactedTextTheCopyIsTheRecord)
{
    EXPECT_EQ(desktop->room<NoteExport>().exportCopyWithoutBlackout(record, text(false)), record);
    // An empty text holds no markers, yet nothing is dropped: an object leaves because its marker
    // is redacted, not because it has none.
    EXPECT_EQ(desktop->room<NoteExport>().exportCopyWithoutBlackout(record, AttributedText()),
              record);
}
