#include "model/objects/FloatingMindMap.h"

#include <benchmark/benchmark.h>

namespace {

// A full map: 400 ideas, each with up to four children, in breadth-first order.
FloatingMindMap fullMap()
{
    FloatingMindMap map;
    map.id = QUuid::createUuid();
    for (int i = 0; i < FloatingMindMap::maximumNodeCount; ++i) {
        MindMapNode idea;
        idea.id = QUuid::createUuid();
        if (i > 0)
            idea.parentID = map.nodes[(i - 1) / 4].id;
        idea.text = QStringLiteral("Idea %1").arg(i);
        map.nodes.append(idea);
    }
    return map;
}

// What every redraw of a map asks first.
void BM_MindMapVisibleIdeas(benchmark::State &state)
{
    const FloatingMindMap map = fullMap();
    for (auto _ : state)
        benchmark::DoNotOptimize(map.visibleNodes());
}
BENCHMARK(BM_MindMapVisibleIdeas)->Unit(benchmark::kMicrosecond);

// "Tidy Up" of the whole map, applied.
void BM_MindMapTidyUp(benchmark::State &state)
{
    FloatingMindMap map = fullMap();
    QHash<QUuid, Size> sizes;
    for (const MindMapNode &idea : map.nodes)
        sizes.insert(idea.id, {80, 26});
    for (auto _ : state) {
        map.applyPositions(map.tidyPositions(sizes, {0, 0}));
        benchmark::DoNotOptimize(map.nodes.first().x);
    }
}
BENCHMARK(BM_MindMapTidyUp)->Unit(benchmark::kMicrosecond);

// Reading a stored map, its repair included.
void BM_MindMapRead(benchmark::State &state)
{
    const QJsonValue stored = Json<FloatingMindMap>::write(fullMap());
    for (auto _ : state)
        benchmark::DoNotOptimize(Json<FloatingMindMap>::read(stored));
}
BENCHMARK(BM_MindMapRead)->Unit(benchmark::kMicrosecond);

} // namespace
