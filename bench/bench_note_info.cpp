// The Note Info snapshot of a heavy note: 50 tables of 3 columns and 3 or 20 rows, each
// measured by its JSON, and 200 file attachments, each looked up in a real attachment folder.
// Taken when the face opens and after every content change while it shows; target 5 ms.

#include "model/note/record/NoteRecord.h"
#include "model/noteinfo/NoteInfoComputation.h"
#include "model/values/Identifier.h"
#include "store/attachments/AttachmentFolder.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

FloatingTable table(int index, int rows)
{
    FloatingTable table;
    table.id = Identifier::make();
    table.title = QStringLiteral("Table %1").arg(index);
    for (int c = 0; c < 3; ++c) {
        TableColumn column;
        column.id = Identifier::make();
        column.title = QStringLiteral("Column %1").arg(c);
        column.widthFraction = 1.0 / 3;
        table.columns << column;
    }
    for (int r = 0; r < rows; ++r) {
        TableRow row;
        row.id = Identifier::make();
        for (int c = 0; c < 3; ++c)
            row.cells << TableCell{QStringLiteral("cell %1 %2").arg(r).arg(c)};
        table.rows << row;
    }
    return table;
}

void BM_ComputeNoteInfo_50Tables200Files(benchmark::State &state)
{
    QTemporaryDir dir;
    const AttachmentFolder folder(dir.path());
    NoteRecord note;
    note.id = Identifier::make();
    note.text = QStringLiteral("A note with many tables and files.\n").repeated(40);
    for (int i = 0; i < 50; ++i)
        note.floatingTables << table(i, int(state.range(0)));
    for (int i = 0; i < 200; ++i) {
        FloatingFileAttachment file;
        file.id = Identifier::make();
        file.filename = QStringLiteral("report %1.pdf").arg(i);
        file.fileExtension = QStringLiteral("pdf");
        QFile written(folder.filePath(file.id, file.fileExtension));
        if (!written.open(QIODevice::WriteOnly) || written.write(QByteArray(1000 + i, 'x')) < 0) {
            state.SkipWithError("could not write an attachment");
            return;
        }
        note.floatingFileAttachments << file;
    }
    const AttachmentFileLookup lookup = folder.fileLookup();
    for (auto _ : state)
        benchmark::DoNotOptimize(computeNoteInfo(note, lookup));
}
BENCHMARK(BM_ComputeNoteInfo_50Tables200Files)->Arg(3)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace
