#include "objects/mindmap/FloatingMindMapView.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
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

// A map whose one branch holds 200 ideas: a head over ten columns, each a chain going down.
FloatingMindMap mapWithALargeBranch()
{
    FloatingMindMap map;
    map.id = QUuid::createUuid();
    map.width = 1500;
    map.height = 1000;
    MindMapNode root;
    root.id = QUuid::createUuid();
    root.text = QStringLiteral("Year");
    root.y = -460;
    map.nodes.append(root);
    MindMapNode head;
    head.id = QUuid::createUuid();
    head.parentID = root.id;
    head.text = QStringLiteral("Branch");
    head.y = -420;
    map.nodes.append(head);
    for (int column = 0; column < 10; ++column) {
        QUuid parent = head.id;
        for (int row = 0; row < (column < 9 ? 20 : 19); ++row) {
            MindMapNode idea;
            idea.id = QUuid::createUuid();
            idea.parentID = parent;
            idea.text = QStringLiteral("Idea %1.%2").arg(column).arg(row);
            idea.x = -650 + column * 140;
            idea.y = -380 + row * 42;
            map.nodes.append(idea);
            parent = idea.id;
        }
    }
    return map;
}

void sendMouse(FloatingMindMapView &view, QEvent::Type type, QPointF viewPoint)
{
    const QPointF at = view.frameInWidget().topLeft() + viewPoint;
    QMouseEvent event(type, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &event);
}

// One step of dragging that branch: the pointer moves, every idea of the branch follows and the
// map is painted again.
void BM_MindMapDragBranchStep(benchmark::State &state)
{
    const FloatingMindMap map = mapWithALargeBranch();
    FloatingMindMapView view(map);
    view.setSelected(true);
    const QUuid head = map.nodes[1].id;
    const QPointF start =
        view.viewRectForCanvasRect(view.canvasNodeRects().value(head)).center();
    sendMouse(view, QEvent::MouseButtonPress, start);
    sendMouse(view, QEvent::MouseMove, start + QPointF(10, 0));
    if (view.nodeDragID() != head) {
        state.SkipWithError("the branch is not being dragged");
        return;
    }
    QImage image(int(map.width) + 12, int(map.height) + 12, QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        sendMouse(view, QEvent::MouseMove, start + QPointF(10 + step % 50, step % 30));
        ++step;
        if (state.range(0)) {
            image.fill(Qt::transparent);
            QPainter painter(&image);
            view.paintMap(painter);
        }
    }
    sendMouse(view, QEvent::MouseButtonRelease, start);
}
BENCHMARK(BM_MindMapDragBranchStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
