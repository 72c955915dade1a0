#include "platform/media/MediaBackend.h"
#include "platform/process/FreedHeap.h"

#include <QtCore/QCoreApplication>
#include <benchmark/benchmark.h>

#ifdef MIRVO_BENCH_WIDGETS
#include <QtWidgets/QApplication>
#endif

// The main of every benchmark: a Qt application object (a widget one where widgets are built,
// offscreen unless a platform is set), then Google Benchmark.
int main(int argc, char **argv)
{
    FreedHeap::keepPictureSizedBlocks();
    // The backend the program picks.
    MediaBackend::chooseUnlessSet();
#ifdef MIRVO_BENCH_WIDGETS
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
#else
    QCoreApplication application(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
