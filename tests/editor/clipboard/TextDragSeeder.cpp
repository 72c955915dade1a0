#include "SeedNotesFile.h"
#include "inline/files/FileChipFixture.h"
#include "model/note/record/NoteRecord.h"

#include <gtest/gtest.h>

// Not a test of its own: the end-to-end text drag test runs it to put two notes into the data
// folder through the program's own codec and notes file. "Source" holds a Python code block,
// the chip of "Quarterly.pdf", the redacted word "secret", the keyword "API" and an inline
// reminder, then a last line "tail"; "Target" holds "Inbox". The ids are the ones the script
// reads back.
TEST(TextDragSeeder, WritesANoteWithEveryInlineItemAndAnother)
{
    const QString folder = qEnvironmentVariable("MIRVO_E2E_TEXT_DRAG_SEED_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by tests/e2e/text_drag_test.sh";
    const QUuid chip = QUuid::fromString(u"0D0D0D0D-0000-4000-8000-0000000000F3");
    CodeSnippet block;
    block.id = QUuid::fromString(u"0C0C0C0C-0000-4000-8000-0000000000C3");
    block.code = QStringLiteral("print(1)");
    block.language = QStringLiteral("Python");
    const QUuid pill = QUuid::fromString(u"0E0E0E0E-0000-4000-8000-0000000000E3");
    const QUuid anchor = QUuid::fromString(u"0A0A0A0A-0000-4000-8000-0000000000A3");

    AttributedText body(u"Plan ");
    TextAttributes card;
    card.set(TextAttribute::CodeBlockId, Identifier::text(block.id));
    body.appendAttachment(TextAttachment{.kind = AttachmentKind::CodeBlock}, card);
    body.append(u"\n", {});
    body.append(ChipBody().chip(chip).words(QStringLiteral(" keep ")).text);
    TextAttributes redacted;
    redacted.set(TextAttribute::Blackout, qint64(1));
    body.append(u"secret", redacted);
    body.append(u" ", {});
    const qsizetype pillAt = body.length();
    TextAttributes keyword;
    keyword.set(TextAttribute::Keyword, Identifier::text(pill));
    body.append(u"API", keyword);
    body.append(u" ", {});
    const qsizetype markerAt = body.length();
    const QString marker = QStringLiteral("🔔 Tomorrow · 9:00 AM · water the plants");
    TextAttributes anchored;
    anchored.set(TextAttribute::ReminderAnchor, Identifier::text(anchor));
    body.append(marker, anchored);
    body.append(u"\ntail", {});

    NoteRecord source;
    source.id = QUuid::fromString(u"5E5E5E5E-0000-4000-8000-000000000001");
    source.title = QStringLiteral("Source");
    source.frame = Rect(120, 300, 640, 440);
    source.text = body.text();
    source.richTextDataV2 = StoredRichText::richTextDataV2(body);
    source.codeBlocks = {block};
    source.fileAttachments = {chipRecord(chip, QStringLiteral("Quarterly.pdf"))};
    source.inlineKeywords = {
        InlineKeyword{pill, QStringLiteral("API"), pillAt, 3, Date(700000000), {}}};
    NoteReminder reminder;
    reminder.id = QUuid::fromString(u"0F0F0F0F-0000-4000-8000-0000000000D3");
    // Far ahead: it fires during no run of the test.
    reminder.nextFireDate = Date(1'500'000'000);
    reminder.anchor = ReminderAnchor{ReminderAnchor::Kind::textRange, anchor, {}};
    reminder.inlineSourceText = QStringLiteral("water the plants tomorrow at 9am");
    source.reminders = {reminder};
    source.textReminderAnchorPositions = {
        TextReminderAnchorPosition{anchor, markerAt, marker.size(), {}}};
    ASSERT_TRUE(source.richTextDataV2.has_value());

    NoteRecord target;
    target.id = QUuid::fromString(u"5E5E5E5E-0000-4000-8000-000000000002");
    target.title = QStringLiteral("Target");
    target.frame = Rect(800, 300, 520, 440);
    target.text = QStringLiteral("Inbox");
    writeSeedNotesFile(folder, QList<NoteRecord>{source, target});
}
