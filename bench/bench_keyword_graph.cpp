#include "model/keywords/KeywordGraphLayout.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

using namespace KeywordGraphLayout;

// The largest graph the canvas lays out on the main thread: 250 keywords on a golden-angle
// spiral, a ring through them all and 250 chords, so one component of 500 edges.
struct Graph
{
    QStringList ids;
    Positions start;
    Radii radii;
    QList<KeywordGraphModel::Edge> edges;
};

Graph largeForegroundGraph()
{
    constexpr int nodes = 250;
    Graph graph;
    for (int i = 0; i < nodes; ++i) {
        const QString id = QStringLiteral("keyword %1").arg(i);
        graph.ids.append(id);
        const double angle = i * 2.399963229728653;
        const double distance = 14 * std::sqrt(i + 1.0);
        graph.start.insert(id, {distance * std::cos(angle), distance * std::sin(angle)});
        graph.radii.insert(id, 28 + i % 17);
    }
    for (int i = 0; i < nodes; ++i) {
        graph.edges.append({graph.ids[i], graph.ids[(i + 1) % nodes], 1 + i % 4, false});
        graph.edges.append({graph.ids[i], graph.ids[(i * 37 + 11) % nodes], 1, i % 3 == 0});
    }
    return graph;
}

void BM_KeywordGraphRelax(benchmark::State &state)
{
    const Graph graph = largeForegroundGraph();
    for (auto _ : state) {
        Positions positions = graph.start;
        relax(positions, graph.ids, graph.radii, graph.edges, {}, 240);
        benchmark::DoNotOptimize(positions);
    }
}
BENCHMARK(BM_KeywordGraphRelax)->Unit(benchmark::kMillisecond);

} // namespace
