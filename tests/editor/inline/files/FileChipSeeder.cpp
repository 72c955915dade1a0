#include "FileChipFixture.h"
#include "SeedNotesFile.h"
#include "model/note/record/NoteRecord.h"

#include <gtest/gtest.h>

// Not a test of its own: the end-to-end file chip test runs it to put a note whose text opens
// with a chip of "Quarterly.pdf" into the data folder, through the program's own codec and notes
// file. The id is the one the script names the stored file by.
TEST(FileChipSeeder, WritesANoteWithOnePdfChip)
{
    const QString folder = qEnvironmentVariable("MIRVO_E2E_FILE_CHIP_SEED_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by tests/e2e/inline_file_chip_test.sh";
    const QUuid id = QUuid::fromString(u"0D0D0D0D-0000-4000-8000-0000000000F1");
    NoteRecord note;
    note.id = QUuid::createUuid();
    const AttributedText body = ChipBody().chip(id).words("\nafter the chip").text;
    note.text = body.text();
    note.richTextDataV2 = StoredRichText::richTextDataV2(body);
    note.fileAttachments = {chipRecord(id, QStringLiteral("Quarterly.pdf"))};
    ASSERT_TRUE(note.richTextDataV2.has_value());
    writeSeedNotesFile(folder, note);
}
