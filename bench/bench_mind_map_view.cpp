#include "objects/mindmap/FloatingMindMapView.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <benchmark/benchmark.h>

namespace {

// A full map of 400 ideas, every one shown: a root with twenty branches, each a chain of
// nineteen ideas going down, laid out in a grid that fills a large card without overlaps.
FloatingMindMap fullVisibleMap()
{
    FloatingMindMap map;
    map.id = QUuid::createUuid();
    map.width = 1500;
    map.height = 1000;
    map.title = QStringLiteral("Plans for the year");
    MindMapNode root;
    root.id = QUuid::createUuid();
    root.text = QStringLiteral("Year");
    map.nodes.append(root);
    for (int branch = 0; branch < 20; ++branch) {
        MindMapNode head;
        head.id = QUuid::createUuid();
        head.parentID = root.id;
        head.text = QStringLiteral("Branch %1").arg(branch);
        head.x = -684 + branch * 72;
        head.y = -440;
        head.tint = branch % 3 ? std::nullopt : std::optional(MindMapNodeTint::sky);
        map.nodes.append(head);
        for (int leaf = 0; leaf < 19 && map.nodes.size() < FloatingMindMap::maximumNodeCount;
             ++leaf) {
            MindMapNode idea;
            idea.id = QUuid::createUuid();
            idea.parentID = map.nodes.last().id;
            idea.text = QStringLiteral("Idea %1.%2").arg(branch).arg(leaf);
            idea.x = head.x;
            idea.y = head.y + 44 * (leaf + 1);
            map.nodes.append(idea);
        }
    }
    return map;
}

// The full map, selected with one idea selected, and an image the size of its view.
struct SelectedFullMap
{
    SelectedFullMap() : map(fullVisibleMap()), view(map)
    {
        view.setSelected(true);
        view.setSelectedNodeID(map.nodes[5].id);
    }
    QImage image() const
    {
        return QImage(int(map.width) + 12, int(map.height) + 12,
                      QImage::Format_ARGB32_Premultiplied);
    }

    FloatingMindMap map;
    FloatingMindMapView view;
};

// One paint pass of the whole map, as a redraw after a pan step or a hover makes it.
void BM_MindMapDrawFullMap(benchmark::State &state)
{
    SelectedFullMap scene;
    QImage image = scene.image();
    if (scene.view.canvasNodeRects().size() != FloatingMindMap::maximumNodeCount) {
        state.SkipWithError("not every idea is shown");
        return;
    }
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        scene.view.paintMap(painter);
    }
}
BENCHMARK(BM_MindMapDrawFullMap)->Unit(benchmark::kMillisecond);

// The same pass while a zoom runs: every pass is at a new scale, so nothing is copied.
void BM_MindMapDrawFullMapZooming(benchmark::State &state)
{
    SelectedFullMap scene;
    QImage image = scene.image();
    int pass = 0;
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const double scale = 1 - 0.0001 * (++pass % 100);
        painter.scale(scale, scale);
        scene.view.paintMap(painter);
    }
}
BENCHMARK(BM_MindMapDrawFullMapZooming)->Unit(benchmark::kMillisecond);

} // namespace
