/*
 * Checks how a card hosts the quick jot box, a widget owned by the test and only lent to the card
 * through its inputs. Setting the box puts it in a proxy at the foot of the card, and clearing it
 * releases the widget at once and leaves a fading picture behind. The flag that hides the face's
 * footer is a separate input. The last tests cover ownership: the box moves between cards,
 * outlives one, and is deleted while another still holds it.
 */
#include "fan/cards/FanCardSlotFixture.h"

#include <QtCore/QPointer>
#include <QtWidgets/QGraphicsPixmapItem>
#include <QtWidgets/QGraphicsProxyWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <memory>

namespace {

using FanCardSlotQuickJot = FanCardSlotFixture;

// Sets the box and its flag together, as most tests need; a null box takes it away and clears the
// flag.
void openBox(FanCardSlot &card, QWidget *box)
{
    FanCardSlotFixture::change(card, [box](auto &inputs) {
        inputs.quickJot = box;
        inputs.quickJotBoxActive = box != nullptr;
    });
}

// Finds the first pixmap child by its item type. Null means no picture is fading, either because
// none was made or because it has been removed.
QGraphicsPixmapItem *leavingPicture(FanCardSlot &card)
{
    for (QGraphicsItem *child : card.childItems()) {
        if (auto *picture = qgraphicsitem_cast<QGraphicsPixmapItem *>(child))
            return picture;
    }
    return nullptr;
}

TEST_F(FanCardSlotQuickJot, TheFansBoxRisesAtTheFootAndTheFaceDropsItsFooterForIt)
{
    FanCardSlot &selected = addCard(0);
    RecordingFanCardFace &face = faceOf(selected);
    EXPECT_EQ(selected.quickJotProxy(), nullptr);
    EXPECT_FALSE(face.faceInputs().hidesFooter);
    EXPECT_TRUE(face.footer().isVisibleTo(&face));

    auto box = std::make_unique<QLineEdit>();
    openBox(selected, box.get());
    QGraphicsProxyWidget *proxy = selected.quickJotProxy();
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->widget(), box.get());
    // Position and size leave out the proxy's scale, so this is the box's final place even while
    // it is still small.
    const QRectF place(proxy->pos(), proxy->size());
    EXPECT_DOUBLE_EQ(place.left(), 14);
    EXPECT_NEAR(place.width(), FanCardSlot::cardSize.width() - 28, 0.5);
    EXPECT_EQ(place.height(), box->sizeHint().height());
    EXPECT_DOUBLE_EQ(place.bottom(), FanCardSlot::cardSize.height() - 12);
    // It grows from 0.93 about its bottom centre, fading in.
    EXPECT_EQ(proxy->opacity(), 0);
    EXPECT_DOUBLE_EQ(proxy->scale(), 0.93);
    // mapToParent() does apply the scale. The bottom centre stays put only if the scaling turns
    // about that point.
    const QPointF foot = proxy->mapToParent(QPointF(place.width() / 2, place.height()));
    EXPECT_NEAR(foot.x(), place.center().x(), 1e-9);
    EXPECT_NEAR(foot.y(), place.bottom(), 1e-9);
    EXPECT_TRUE(face.faceInputs().hidesFooter);
    EXPECT_FALSE(face.footer().isVisibleTo(&face));
    scheduler.advanceSeconds(0.25);
    EXPECT_EQ(proxy->opacity(), 1);
    EXPECT_EQ(proxy->scale(), 1);

    // The footer follows the box's flag, not the view.
    change(selected, [](auto &inputs) { inputs.quickJotBoxActive = false; });
    // The box is still in its proxy here, and the footer comes back all the same.
    EXPECT_FALSE(face.faceInputs().hidesFooter);
    openBox(selected, nullptr);
    change(selected, [](auto &inputs) { inputs.quickJotBoxActive = true; });
    // The reverse case: the flag alone hides the footer, with no box and no proxy.
    EXPECT_TRUE(face.faceInputs().hidesFooter);
    EXPECT_EQ(selected.quickJotProxy(), nullptr);
}

TEST_F(FanCardSlotQuickJot, ABoxThatGrowsIsPlacedAgainAboveTheFoot)
{
    FanCardSlot &selected = addCard(0);
    auto box = std::make_unique<QWidget>();
    auto *text = new QLabel(QStringLiteral("Milk"), box.get());
    // Word wrap makes the longer text add lines, so the box's size hint grows in height.
    text->setWordWrap(true);
    (new QVBoxLayout(box.get()))->addWidget(text);
    openBox(selected, box.get());
    QGraphicsProxyWidget *proxy = selected.quickJotProxy();
    const double shortHeight = proxy->size().height();

    text->setText(QStringLiteral("Milk, eggs, bread, coffee beans, two lemons and something for "
                                 "the weekend that is not pasta again, and the good olives."));
    // A changed label asks for a new layout through a posted event; until it is delivered the
    // proxy keeps its old height.
    QCoreApplication::sendPostedEvents();
    const double grownHeight = box->sizeHint().height();
    // Without real growth the placement checks below would pass without proving anything.
    ASSERT_GT(grownHeight, shortHeight);
    EXPECT_EQ(proxy->size().height(), grownHeight);
    // The bottom edge stays 12 above the card's foot, so the extra height goes upwards.
    EXPECT_DOUBLE_EQ(proxy->pos().y() + grownHeight, FanCardSlot::cardSize.height() - 12);
    EXPECT_DOUBLE_EQ(proxy->pos().x(), 14);
}

TEST_F(FanCardSlotQuickJot, TheBoxLeavesAtOnceAndOnlyItsPictureFadesOut)
{
    FanCardSlot &selected = addCard(0);
    auto box = std::make_unique<QLineEdit>();
    openBox(selected, box.get());
    // Lets the box finish rising, so its picture starts from full opacity.
    settle();
    openBox(selected, nullptr);
    EXPECT_EQ(selected.quickJotProxy(), nullptr);
    EXPECT_EQ(box->graphicsProxyWidget(), nullptr);
    // A widget without a parent that left its proxy while visible could appear as a window of its
    // own.
    EXPECT_FALSE(box->isVisible());

    QGraphicsPixmapItem *picture = leavingPicture(selected);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->opacity(), 1);
    scheduler.advanceSeconds(0.1);
    EXPECT_GT(picture->opacity(), 0);
    EXPECT_LT(picture->scale(), 1);
    // 0.25 seconds in all, after which the picture is not just transparent but gone from the card.
    scheduler.advanceSeconds(0.15);
    EXPECT_EQ(leavingPicture(selected), nullptr);
}

TEST_F(FanCardSlotQuickJot, UnderReduceMotionTheBoxComesAndGoesAtOnce)
{
    AccessibilitySettings::setReduceMotion(true);
    FanCardSlot &selected = addCard(0);
    auto box = std::make_unique<QLineEdit>();
    openBox(selected, box.get());
    EXPECT_EQ(selected.quickJotProxy()->opacity(), 1);
    EXPECT_EQ(selected.quickJotProxy()->scale(), 1);
    openBox(selected, nullptr);
    // With no fade to run, no picture is made or kept.
    EXPECT_EQ(leavingPicture(selected), nullptr);
}

TEST_F(FanCardSlotQuickJot, TheBoxPassesFromCardToCardAndOutlivesThem)
{
    FanCardSlot &first = addCard(0);
    auto *second = &addCard(1);
    auto box = std::make_unique<QLineEdit>();
    openBox(first, box.get());
    // The fan handed the box on before the first card let go of it.
    openBox(*second, box.get());
    EXPECT_EQ(box->graphicsProxyWidget(), second->quickJotProxy());
    // A widget has one proxy at a time, and it is now the second card's. The first card letting go
    // late must not pull the box out of it.
    openBox(first, nullptr);
    EXPECT_EQ(box->graphicsProxyWidget(), second->quickJotProxy());

    // Becomes null if the box is deleted, so its survival can be tested without touching freed
    // memory.
    QPointer<QLineEdit> alive = box.get();
    // A proxy deletes its widget when destroyed, so the card has to release the box first;
    // otherwise the unique_ptr would delete it a second time.
    delete second;
    ASSERT_TRUE(alive);
    EXPECT_EQ(box->graphicsProxyWidget(), nullptr);
}

TEST_F(FanCardSlotQuickJot, ABoxDeletedWhileHeldTakesItsProxyAndTheCardTakesTheNextOne)
{
    FanCardSlot &selected = addCard(0);
    auto box = std::make_unique<QLineEdit>();
    openBox(selected, box.get());
    const QPointer<QGraphicsProxyWidget> proxy = selected.quickJotProxy();
    box.reset();
    EXPECT_FALSE(proxy) << "Qt deletes a proxy with its widget";
    EXPECT_EQ(selected.quickJotProxy(), nullptr);
    // The rise had only just begun when the box went. Running the clock past its end checks that
    // the animation copes with the missing proxy.
    scheduler.advanceSeconds(0.25);

    auto next = std::make_unique<QLineEdit>();
    openBox(selected, next.get());
    ASSERT_NE(selected.quickJotProxy(), nullptr);
    EXPECT_EQ(selected.quickJotProxy()->widget(), next.get());
    scheduler.advanceSeconds(0.25);
    // The new box gets a full rise of its own, unaffected by the one cut short.
    EXPECT_EQ(selected.quickJotProxy()->opacity(), 1);
}

} // namespace
