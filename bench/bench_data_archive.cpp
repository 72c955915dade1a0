// The full data export and the import's folder check on large data folders. Targets: 2 GiB in
// 1,000 files exported with peak RSS growth under 64 MB; 100,000 files validated under 3 s.
#include "store/archive/BackupFolderValidation.h"
#include "store/archive/DataArchive.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

void fillDataFolder(const QString &folder, int fileCount, qint64 bytesPerFile)
{
    // Creates the data folder itself on the way, which notes.json needs before it can be opened.
    QDir().mkpath(folder + "/Attachments");
    QFile notes(folder + "/notes.json");
    notes.open(QIODevice::WriteOnly);
    notes.write(R"({"formatVersion":3,"notes":[]})");
    // One 1 MiB buffer serves every file, so filling the folder adds little to the peak that is
    // measured later.
    const QByteArray chunk(1 << 20, 'x');
    for (int index = 0; index < fileCount; ++index) {
        QFile file(QStringLiteral("%1/Attachments/%2.bin").arg(folder).arg(index));
        file.open(QIODevice::WriteOnly);
        // The last write is cut to what remains: 2,147,483 bytes go out as two full chunks and
        // then 50,331 bytes.
        for (qint64 written = 0; written < bytesPerFile; written += chunk.size())
            file.write(chunk.constData(), std::min<qint64>(chunk.size(), bytesPerFile - written));
    }
}

// Linux gives ru_maxrss in KiB, hence the division. The value is a high-water mark for the whole
// process and never falls.
double peakRssMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BM_ExportTwoGiB(benchmark::State &state)
{
    QTemporaryDir root;
    const QString folder = root.filePath("Mirvo");
    fillDataFolder(folder, 1000, (qint64(2) << 30) / 1000); // 2 GiB in 1,000 files
    // Read after the folder is filled, so the growth counts only what the export adds above the
    // highest point already reached.
    const double before = peakRssMB();
    for (auto _ : state) {
        const auto written =
            DataArchive::write({folder, root.filePath("export.zip"), QStringLiteral("x"), {}});
        if (!written)
            state.SkipWithError(written.error().toUtf8().constData());
    }
    state.counters["peakRssGrowthMB"] = peakRssMB() - before;
}
BENCHMARK(BM_ExportTwoGiB)->Unit(benchmark::kSecond)->Iterations(1);

void BM_ValidateHundredThousandFiles(benchmark::State &state)
{
    QTemporaryDir root;
    const QString folder = root.filePath("Mirvo");
    fillDataFolder(folder, 100'000, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(BackupImport::isValidDataFolder(folder, {}));
}
// Without a fixed count the library may call the function again with more iterations, and each
// call would write the 100,000 files anew.
BENCHMARK(BM_ValidateHundredThousandFiles)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
