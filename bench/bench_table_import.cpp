// Importing a 10,000,000-byte CSV file (the largest accepted) as a table: read, decode, detect
// the delimiter, parse every row and build the 200-row table. Targets: under 2 s, and a peak
// resident size under 150 MB for the whole process.
#include "model/tables/FloatingTableImporter.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// Rows of quoted and plain fields, some with delimiters inside quotes, up to exactly the limit.
QByteArray largestAcceptedCsv()
{
    QByteArray text = "Name,Amount,Note,When\n";
    text.reserve(FloatingTableImporter::maximumFileSize);
    for (int row = 0; text.size() < FloatingTableImporter::maximumFileSize; ++row)
        text += "Item " + QByteArray::number(row) + "," + QByteArray::number(row * 1.25) +
                ",\"a note, with a comma and \"\"quotes\"\"\",2026-12-" +
                QByteArray::number(row % 28 + 1) + "\n";
    text.truncate(FloatingTableImporter::maximumFileSize);
    return text;
}

void BM_ImportLargestAcceptedCsv(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.csv"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(largestAcceptedCsv()) < 0) {
            state.SkipWithError("could not write the file");
            return;
        }
    }
    for (auto _ : state) {
        auto loaded = FloatingTableImporter::loadTable(path);
        if (!loaded || loaded->table.rows.size() != 200) {
            state.SkipWithError("the import failed");
            return;
        }
        benchmark::DoNotOptimize(loaded);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_ImportLargestAcceptedCsv)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
