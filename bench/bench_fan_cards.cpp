#include "library/fullpicture/FullPictureCard.h"
#include "platform/input/PointerButtons.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/fan/cards/FanCardSlot.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsScene>
#include <benchmark/benchmark.h>

namespace {

class BenchReleasedButtons final : public PointerButtons
{
public:
    bool primaryButtonPressed() const override { return false; }
};

// The fan's hand: nine Full Picture cards at distances −4 to 4, every one posed, the
// selected one tilted under the pointer. Five of them are drawn: the cards at ±3 and ±4 are
// transparent, and the scene skips them.
struct Hand
{
    Hand()
    {
        scene.setSceneRect(0, 0, 1100, 640);
        for (qint64 distance = -4; distance <= 4; ++distance) {
            FanCardSlot::Inputs inputs;
            inputs.note.id = QUuid::createUuid();
            inputs.note.title = QStringLiteral("Groceries %1").arg(distance);
            inputs.note.bodyPreview =
                QStringLiteral("Milk, eggs, bread, coffee beans, two lemons and something for "
                               "the weekend that is not pasta again.");
            inputs.note.topHex = QStringLiteral("FFF59D");
            inputs.note.bottomHex = QStringLiteral("FFEE58");
            inputs.note.textHex = QStringLiteral("3E2723");
            inputs.note.resolvedBorderHex = QStringLiteral("F9A825");
            inputs.note.isPinned = distance % 2 == 0;
            inputs.note.hasReminders = distance == 0;
            inputs.note.stackName = QStringLiteral("Errands");
            inputs.distance = distance;
            inputs.hasAppeared = true;
            auto *face = new FullPictureCard({scheduler, buttons, {}, nullptr});
            auto *card = new FanCardSlot(face, inputs, {}, scheduler);
            card->setPos(404, 150);
            scene.addItem(card);
            if (distance == 0) {
                card->setHovered(true);
                card->updateParallax(QPointF(40, 60));
            }
        }
        scheduler.advanceSeconds(1.5);
    }

    ManualScheduler scheduler;
    BenchReleasedButtons buttons;
    QGraphicsScene scene;
};

// One frame of the hand, the five visible cards' faces drawn from their cached pictures.
void BM_FrameOfNinePosedCards(benchmark::State &state)
{
    Hand hand;
    QImage frame(hand.scene.sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    const auto render = [&] {
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        // Filtered, as the fan's view draws posed pictures; their clear edge keeps them smooth.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        hand.scene.render(&painter, QRectF(frame.rect()), hand.scene.sceneRect());
    };
    render(); // fills the caches
    state.SetLabel("9 cards posed, 5 drawn");
    for (auto _ : state) {
        render();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_FrameOfNinePosedCards)->Unit(benchmark::kMillisecond);

} // namespace
