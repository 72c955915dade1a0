#include "library/cardbody/CardBodyView.h"
#include "platform/input/PointerButtons.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using Kind = StructuredCardPreview::Kind;

constexpr int bodyCount = 200;

class ReleasedButtons final : public PointerButtons
{
public:
    bool primaryButtonPressed() const override { return false; }
};

StructuredCardPreview objectAt(Kind kind, int line, double left, double width)
{
    StructuredCardPreview preview;
    preview.kind = kind;
    preview.objectID = QUuid::createUuid();
    preview.measuredInsertionIndex = line;
    preview.sourceY = 22.0 * line;
    preview.sourceHeight = 60;
    preview.sourceLeftFraction = left;
    preview.sourceWidthFraction = width;
    preview.title = QStringLiteral("Object on line %1").arg(line);
    return preview;
}

// A note of 20 lines with an image the text wraps, two progress bars side by side, a clicker
// and a divider among them.
StructuredCardBody noteBody(int note)
{
    StructuredCardBody body;
    QStringList lines;
    for (int line = 0; line < 20; ++line)
        lines.append(
            QStringLiteral("Note %1, line %2: a few words to wrap in a card").arg(note).arg(line));
    body.bodyPreview = lines.join(u'\n');
    body.textColor = Qt::black;
    body.bodyOpacity = 0.88;
    body.searchQuery = QStringLiteral("words");
    body.objectReferenceWidth = 360;

    StructuredCardPreview image = objectAt(Kind::image, 2, 0, 0.4);
    image.mediaWidthFraction = 0.4;
    image.mediaAspect = 1.5;
    image.sideTextEdge = StructuredCardPreview::SideTextEdge::trailing;
    StructuredCardPreview firstBar = objectAt(Kind::progress, 8, 0, 0.3);
    StructuredCardPreview secondBar = objectAt(Kind::progress, 8, 0.5, 0.3);
    body.structureds = {image, firstBar, secondBar, objectAt(Kind::clicker, 12, 0.1, 0.4),
                        objectAt(Kind::divider, 16, 0, 1)};
    return body;
}

struct Bodies
{
    ManualScheduler scheduler;
    ReleasedButtons buttons;
    std::vector<std::unique_ptr<CardBodyView>> views;
    std::vector<StructuredCardBody> inputs;
    QImage image{224, 900, QImage::Format_ARGB32_Premultiplied};

    Bodies()
    {
        for (int note = 0; note < bodyCount; ++note) {
            views.push_back(
                std::make_unique<CardBodyView>(scheduler, buttons, [](const QUrl &) {}));
            inputs.push_back(noteBody(note));
        }
    }

    void paintAll()
    {
        QPainter painter(&image);
        for (const std::unique_ptr<CardBodyView> &view : views)
            view->paintInto(painter);
        benchmark::DoNotOptimize(image.constBits());
    }
};

// Every body handed new inputs: planned, laid out at 224 points and painted.
void BM_CardBodiesPlanLayOutAndPaint(benchmark::State &state)
{
    Bodies bodies;
    for (auto _ : state) {
        for (int note = 0; note < bodyCount; ++note)
            bodies.views[note]->setInputs(bodies.inputs[note]);
        bodies.paintAll();
    }
}
BENCHMARK(BM_CardBodiesPlanLayOutAndPaint)->Unit(benchmark::kMillisecond);

// The same bodies painted again at an unchanged width: nothing planned or laid out anew.
void BM_CardBodiesPaintAtUnchangedWidth(benchmark::State &state)
{
    Bodies bodies;
    for (int note = 0; note < bodyCount; ++note)
        bodies.views[note]->setInputs(bodies.inputs[note]);
    for (auto _ : state)
        bodies.paintAll();
}
BENCHMARK(BM_CardBodiesPaintAtUnchangedWidth)->Unit(benchmark::kMillisecond);

} // namespace
