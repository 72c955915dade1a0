#include "capture/keywords/graph/KeywordGraphCanvasView.h"
#include "platform/defaults/MemoryUserDefaults.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <benchmark/benchmark.h>
#include <algorithm>

namespace {

// Keywords with labels of a few lengths and weights, and `edges` between them: a ring, then
// chords, every fifth one weak.
KeywordGraphModel graph(int nodes, int edges, const QString &prefix)
{
    KeywordGraphModel model;
    for (int i = 0; i < nodes; ++i) {
        KeywordGraphModel::Node node;
        node.id = prefix + QString::number(i);
        node.label = QStringLiteral("keyword %1").arg(i, i % 3 + 1, 10, QLatin1Char('0'));
        node.weight = 1 + i % 6;
        node.keywordID = node.id;
        node.persistenceID = QStringLiteral("keyword:") + node.id;
        model.nodes.append(node);
    }
    for (int e = 0; e < edges; ++e) {
        const int a = e % nodes;
        const int b = (a + 1 + e / nodes * 7) % nodes;
        model.edges.append({model.nodes[a].id, model.nodes[b].id, 1 + e % 4, e % 5 == 0});
    }
    return model;
}

// One frame of the largest graph laid out on the main thread at the library's usual size.
void BM_KeywordGraphCanvasPaint(benchmark::State &state)
{
    MemoryUserDefaults defaults;
    KeywordGraphCanvasView canvas(defaults);
    canvas.resize(1200, 800);
    canvas.applyModel(graph(250, 1000, QStringLiteral("k")), LibrarySection::Kind::all);
    QImage frame(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::white);
    for (auto _ : state) {
        canvas.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_KeywordGraphCanvasPaint)->Unit(benchmark::kMillisecond);

// A fresh model of 250 nodes taken in: measured, placed, laid out at once, fitted.
void BM_KeywordGraphCanvasSynchronousIntake(benchmark::State &state)
{
    const KeywordGraphModel model = graph(250, 500, QStringLiteral("k"));
    for (auto _ : state) {
        state.PauseTiming();
        MemoryUserDefaults defaults;
        auto canvas = std::make_unique<KeywordGraphCanvasView>(defaults);
        canvas->resize(1200, 800);
        state.ResumeTiming();
        canvas->applyModel(model, LibrarySection::Kind::all);
        benchmark::DoNotOptimize(canvas->positions().size());
        state.PauseTiming();
        canvas.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KeywordGraphCanvasSynchronousIntake)->Unit(benchmark::kMillisecond);

// 1,500 nodes laid out in the background, from the intake to the result on screen; the longest
// the main thread went without turning its event loop meanwhile is reported as "stall_ms".
void BM_KeywordGraphCanvasBackgroundLayout(benchmark::State &state)
{
    const KeywordGraphModel model = graph(1500, 3000, QStringLiteral("k"));
    // The program has its fonts loaded long before the library shows a graph; loading them
    // is not the canvas's stall.
    {
        MemoryUserDefaults defaults;
        KeywordGraphCanvasView warm(defaults);
        warm.applyModel(graph(2, 1, QStringLiteral("w")), LibrarySection::Kind::all);
    }
    double longestStall = 0;
    for (auto _ : state) {
        MemoryUserDefaults defaults;
        KeywordGraphCanvasView canvas(defaults);
        canvas.resize(1200, 800);
        QElapsedTimer turn;
        turn.start();
        canvas.applyModel(model, LibrarySection::Kind::all);
        longestStall = std::max(longestStall, turn.nsecsElapsed() / 1e6);
        while (canvas.isLayoutPending()) {
            turn.restart();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            longestStall = std::max(longestStall, turn.nsecsElapsed() / 1e6);
        }
    }
    state.counters["stall_ms"] = longestStall;
}
BENCHMARK(BM_KeywordGraphCanvasBackgroundLayout)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
