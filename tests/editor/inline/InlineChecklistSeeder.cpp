#include "InlineChecklistFixture.h"
#include "model/note/NoteCrypto.h"
#include "model/note/NoteRecord.h"
#include "model/richtext/StoredRichText.h"
#include "platform/security/InMemoryKeychain.h"
#include "store/files/NotesFile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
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
    InMemoryKeychain keychain;
    NoteCrypto crypto(keychain);
    const auto bytes = NotesFile::encode({note}, crypto);
    ASSERT_TRUE(bytes.has_value());
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/notes.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(*bytes), bytes->size());
}
