#include "SeedNotesFile.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"

#include <QtCore/QUuid>
#include <gtest/gtest.h>

// Not a test of its own: the end-to-end clipboard test runs it to put a note with a redacted
// word into the data folder, through the same codec and notes file the program uses.
TEST(StoredNoteSeeder, WritesARedactedNoteIntoMirvoE2ESeedFolder)
{
    const QString folder = qEnvironmentVariable("MIRVO_E2E_SEED_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by tests/e2e/clipboard_copy_test.sh";
    AttributedText body;
    body.append(u"my ", {});
    TextAttributes redacted;
    redacted.set(TextAttribute::Blackout, qint64(1));
    body.append(u"secret", redacted);
    body.append(u" pin", {});

    NoteRecord note;
    note.id = QUuid::createUuid();
    note.text = body.text();
    note.richTextDataV2 = StoredRichText::richTextDataV2(body);
    ASSERT_TRUE(note.richTextDataV2.has_value());
    writeSeedNotesFile(folder, note);
}
