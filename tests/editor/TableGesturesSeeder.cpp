#include "SeedNotesFile.h"
#include "model/note/record/NoteRecord.h"
#include "model/tables/FloatingTable.h"

#include <QtCore/QUuid>
#include <gtest/gtest.h>

// Not a test of its own: the end-to-end table gestures test runs it to put a note holding a
// two-column table whose first column reads 3, 1, 2 into the data folder, through the
// program's own codec and notes file.
TEST(TableGesturesSeeder, WritesANoteWithAThreeRowTable)
{
    const QString folder = qEnvironmentVariable("MIRVO_E2E_TABLE_SEED_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by tests/e2e/table_gestures_test.sh";
    const FloatingTable table =
        seedTable({QStringLiteral("Count"), QStringLiteral("Note")},
                  {{QStringLiteral("3")}, {QStringLiteral("1")}, {QStringLiteral("2")}}, 300);
    NoteRecord note;
    note.id = QUuid::createUuid();
    note.floatingTables = {table};
    writeSeedNotesFile(folder, note);
}
