#include "../tests/library/cardbody/CardBodyFixtures.h"
#include "library/cardbody/CardBodyView.h"
#include "model/previews/FullPictureThumbnailSource.h"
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

// After the note's last line, so the text is cut the same way with them or without: a link with
// its site's icon, a video (its poster the placeholder: there is no file to decode) and an
// eight-line code block.
QList<StructuredCardPreview> mediaObjects(int note)
{
    static const QByteArray icon = siteIconPng(32);
    StructuredCardPreview link = cardObjectAt(Kind::link, 20, 0, 0.6);
    link.title.reset();
    link.linkTitle = QStringLiteral("Release notes %1").arg(note);
    link.linkDomain = QStringLiteral("example.org");
    link.linkIconData = icon;
    link.sourceX = 0.3;

    StructuredCardPreview video = cardObjectAt(Kind::video, 20, 0.2, 0.5);
    video.title.reset();
    video.mediaWidthFraction = 0.5;
    video.mediaAspect = 16.0 / 9.0;
    video.sourceX = 0.5;
    video.thumbnailSource = FullPictureThumbnailSource::floatingVideo(
        video.objectID, QStringLiteral("/nowhere/%1.mp4").arg(note), 16.0 / 9.0);

    StructuredCardPreview code = cardObjectAt(Kind::code, 20, 0, 1);
    code.title.reset();
    code.codeLanguage = QStringLiteral("Python");
    QStringList lines;
    for (int line = 0; line < 8; ++line)
        lines.append(QStringLiteral("total_%1 = compute(%2, \"step\")  # note %3")
                         .arg(line)
                         .arg(line * 7)
                         .arg(note));
    code.codeText = lines.join(u'\n');
    code.codeHeightRatio = 0.4;
    code.codeHiddenLineCount = 4;
    return {link, video, code};
}

// A note of 20 lines with an image the text wraps, two progress bars side by side, a clicker
// and a divider among them; with `media`, a link, a video and a code block too.
StructuredCardBody noteBody(int note, bool media = false)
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

    StructuredCardPreview image = cardObjectAt(Kind::image, 2, 0, 0.4);
    image.mediaWidthFraction = 0.4;
    image.mediaAspect = 1.5;
    image.sideTextEdge = StructuredCardPreview::SideTextEdge::trailing;
    StructuredCardPreview firstBar = cardObjectAt(Kind::progress, 8, 0, 0.3);
    StructuredCardPreview secondBar = cardObjectAt(Kind::progress, 8, 0.5, 0.3);
    body.structureds = {image, firstBar, secondBar, cardObjectAt(Kind::clicker, 12, 0.1, 0.4),
                        cardObjectAt(Kind::divider, 16, 0, 1)};
    if (media)
        body.structureds.append(mediaObjects(note));
    return body;
}

struct Bodies
{
    ManualScheduler scheduler;
    ReleasedPointerButtons buttons;
    std::vector<std::unique_ptr<CardBodyView>> views;
    std::vector<StructuredCardBody> inputs;
    QImage image{224, 900, QImage::Format_ARGB32_Premultiplied};

    explicit Bodies(bool media = false)
    {
        for (int note = 0; note < bodyCount; ++note) {
            views.push_back(
                std::make_unique<CardBodyView>(scheduler, buttons, [](const QUrl &) {}));
            inputs.push_back(noteBody(note, media));
        }
    }

    void rebuildAll()
    {
        for (int note = 0; note < bodyCount; ++note)
            views[note]->setInputs(inputs[note]);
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

// Every body handed its inputs again at the width it has: planned and laid out anew, nothing
// painted. Argument 1 adds a link, a video poster and an eight-line code block to each note;
// against argument 0 it shows what those minis cost.
void BM_CardBodiesRebuildAtUnchangedWidth(benchmark::State &state)
{
    Bodies bodies(state.range(0) != 0);
    bodies.rebuildAll();
    bodies.paintAll();
    for (auto _ : state)
        bodies.rebuildAll();
}
BENCHMARK(BM_CardBodiesRebuildAtUnchangedWidth)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
