#include "InlineChecklistFixture.h"
#include "SeedNotesFile.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/StoredRichText.h"

#include <gtest/gtest.h>

// Not a test of its own: the end-to-end inline checklist test runs it to put a note whose text
// opens with a checklist of three items into the data folder, through the program's own codec
// and notes file.
TEST(InlineChecklistSeeder, WritesANoteWithAThreeItemChecklist)
{
    const QString folder = qEnvironmentVariable("MIRVO_E2E_CHECKLIST_SEED_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by tests/e2e/inline_checklist_test.sh";
    const InlineChecklist checklist = inlineChecklistOf({"one", "two", "three"});
    AttributedText body;
    appendChecklistMarker(body, checklist.id);
    body.append(u"\n", {});

    NoteRecord note;
    note.id = QUuid::createUuid();
    note.text = body.text();
    note.richTextDataV2 = StoredRichText::richTextDataV2(body);
    note.inlineChecklists = {checklist};
    ASSERT_TRUE(note.richTextDataV2.has_value());
    writeSeedNotesFile(folder, note);
}
