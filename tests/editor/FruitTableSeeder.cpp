#include "SeedNotesFile.h"
#include "model/note/record/NoteRecord.h"
#include "model/tables/FloatingTable.h"

#include <QtCore/QUuid>
#include <gtest/gtest.h>

// Not a test of its own: the end-to-end table keys test runs it to put a note titled "Fruit"
// holding an untitled table of two columns (Name: pear, apple, fig; Qty: 3, 1, 2) into the
// data folder, through the program's own codec and notes file.
TEST(FruitTableSeeder, WritesANoteWithAFruitTable)
{
    const QString folder = qEnvironmentVariable("MIRVO_E2E_FRUIT_TABLE_SEED_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by tests/e2e/table_keys_test.sh";
    FloatingTable table = seedTable({QStringLiteral("Name"), QStringLiteral("Qty")},
                                    {{QStringLiteral("pear"), QStringLiteral("3")},
                                     {QStringLiteral("apple"), QStringLiteral("1")},
                                     {QStringLiteral("fig"), QStringLiteral("2")}},
                                    240);
    table.columns[1].type = ColumnType::number;
    NoteRecord note;
    note.id = QUuid::createUuid();
    note.title = QStringLiteral("Fruit");
    note.text = QStringLiteral("Fruit");
    note.floatingTables = {table};
    writeSeedNotesFile(folder, note);
}
