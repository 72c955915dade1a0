#include "SeedNotesFile.h"
#include "model/note/NoteRecord.h"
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
    FloatingTable table;
    table.id = QUuid::createUuid();
    table.x = 40;
    table.y = 60;
    table.width = 240;
    table.columns = {FloatingTable::newColumn(QStringLiteral("Name")),
                     FloatingTable::newColumn(QStringLiteral("Qty"))};
    table.columns[1].type = ColumnType::number;
    for (const auto &[name, quantity] :
         {std::pair("pear", "3"), std::pair("apple", "1"), std::pair("fig", "2")}) {
        TableRow row = FloatingTable::emptyRow(2);
        row.cells[0].rawValue = QString::fromLatin1(name);
        row.cells[1].rawValue = QString::fromLatin1(quantity);
        table.rows.append(row);
    }
    NoteRecord note;
    note.id = QUuid::createUuid();
    note.title = QStringLiteral("Fruit");
    note.text = QStringLiteral("Fruit");
    note.floatingTables = {table};
    writeSeedNotesFile(folder, note);
}
