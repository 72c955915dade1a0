#include "SeedNotesFile.h"
#include "inline/files/FileChipFixture.h"
#include "model/note/record/NoteRecord.h"

#include <gtest/gtest.h>

// Not a test of its own: the end-to-end cut and paste test runs it to put a note holding a code
// block card and the chip of "Quarterly.pdf" into the data folder, through the program's own
// codec and notes file. The ids are the ones the script reads back.
TEST(CodeAndChipSeeder, WritesANoteWithACodeBlockAndAPdfChip)
{
    const QString folder = qEnvironmentVariable("MIRVO_E2E_CODE_AND_CHIP_SEED_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by tests/e2e/cut_and_paste_code_and_chip_test.sh";
    const QUuid chip = QUuid::fromString(u"0D0D0D0D-0000-4000-8000-0000000000F2");
    CodeSnippet block;
    block.id = QUuid::fromString(u"0C0C0C0C-0000-4000-8000-0000000000C2");
    block.code = QStringLiteral("print(1)");
    block.language = QStringLiteral("Python");

    AttributedText body(u"Plan ");
    TextAttributes card;
    card.set(TextAttribute::CodeBlockId, Identifier::text(block.id));
    body.appendAttachment(TextAttachment{.kind = AttachmentKind::CodeBlock}, card);
    body.append(u"\n", {});
    body.append(ChipBody().chip(chip).words(QStringLiteral(" end")).text);
    NoteRecord note;
    note.id = QUuid::createUuid();
    note.text = body.text();
    note.richTextDataV2 = StoredRichText::richTextDataV2(body);
    note.codeBlocks = {block};
    note.fileAttachments = {chipRecord(chip, QStringLiteral("Quarterly.pdf"))};
    ASSERT_TRUE(note.richTextDataV2.has_value());
    writeSeedNotesFile(folder, note);
}
