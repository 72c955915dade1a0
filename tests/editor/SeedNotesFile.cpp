/*
 * Encodes notes and writes them to notes.json, and builds small tables for such notes to hold. The
 * overload for one note wraps it in a list, so both take the same path. A failed ASSERT returns
 * only from the function it stands in, so the calling test still runs on.
 */
#include "SeedNotesFile.h"

#include "model/note/NoteCrypto.h"
#include "model/note/record/NoteRecord.h"
#include "model/tables/FloatingTable.h"
#include "platform/security/InMemoryKeychain.h"
#include "store/files/NotesFile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QUuid>
#include <gtest/gtest.h>

void writeSeedNotesFile(const QString &folder, const NoteRecord &note)
{
    writeSeedNotesFile(folder, QList<NoteRecord>{note});
}

void writeSeedNotesFile(const QString &folder, const QList<NoteRecord> &notes)
{
    InMemoryKeychain keychain;
    NoteCrypto crypto(keychain);
    const auto bytes = NotesFile::encode(notes, crypto);
    // Checked before the file is opened, since opening it for writing empties it.
    ASSERT_TRUE(bytes.has_value());
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/notes.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(*bytes), bytes->size());
}

FloatingTable seedTable(const QStringList &titles, const QList<QStringList> &rows, double width)
{
    FloatingTable table;
    table.id = QUuid::createUuid();
    table.x = 40;
    table.y = 60;
    table.width = width;
    for (const QString &title : titles)
        table.columns.append(FloatingTable::newColumn(title));
    for (const QStringList &values : rows) {
        TableRow row = FloatingTable::emptyRow(int(titles.size()));
        // Stops at the shorter of the two: surplus values are dropped, and cells without a value
        // stay as emptyRow made them.
        for (qsizetype column = 0; column < values.size() && column < row.cells.size(); ++column)
            row.cells[column].rawValue = values[column];
        table.rows.append(row);
    }
    return table;
}
