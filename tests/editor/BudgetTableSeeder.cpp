#include "SeedNotesFile.h"
#include "model/note/record/NoteRecord.h"
#include "model/tables/FloatingTable.h"
#include "model/tables/FloatingTableTemplate.h"

#include <QtCore/QUuid>
#include <gtest/gtest.h>

// Not a test of its own: the end-to-end table view test runs it to put a note holding an empty
// Budget table (Item, Cost, Qty, Total) into the data folder, through the program's own codec
// and notes file.
TEST(BudgetTableSeeder, WritesANoteWithABudgetTable)
{
    const QString folder = qEnvironmentVariable("MIRVO_E2E_TABLE_SEED_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by tests/e2e/table_view_test.sh";
    NoteRecord note;
    note.id = QUuid::createUuid();
    note.floatingTables = {
        FloatingTableTemplates::makeTable(FloatingTableTemplate::budget, 40, 60, 300)};
    writeSeedNotesFile(folder, note);
}
