/*
 * Checks how a scrolling body slot, its layer and the scroll model keep in step. Heights flow from
 * the slot to the model, which holds the offset to the range they leave; the offset flows back and
 * moves the layer's content top, at once or eased. Some tests leave the slot unshown and report
 * heights by hand, others show it and read geometry or pixels. Slots refer to the model and the
 * manual scheduler, so both must outlive them, and an animation moves on only when a test advances
 * the scheduler.
 */
#include "model/fan/FanCardScrollModel.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/fan/cards/FanScrollOffsetLayer.h"
#include "widgets/fan/cards/FanScrollingBodySlot.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QGraphicsItem>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

// Sets the reduced motion flag for one scope. The destructor puts it back to false rather than to
// its earlier value, so an inner instance would end the effect of an outer one.
struct ReduceMotion
{
    explicit ReduceMotion(bool on) { AccessibilitySettings::setReduceMotion(on); }
    ~ReduceMotion() { AccessibilitySettings::setReduceMotion(false); }
};

// A body of a given natural height, painted solid red unless told otherwise.
class RedBody : public QWidget
{
public:
    explicit RedBody(int height) : m_height(height) {}

    QColor color = Qt::red;

    void setNaturalHeight(int height)
    {
        m_height = height;
        updateGeometry();
    }
    QSize sizeHint() const override { return {50, m_height}; }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), color); }

private:
    int m_height;
};

// A red body with a blue band across its points 50 to 60.
class BandedBody : public RedBody
{
public:
    using RedBody::RedBody;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        RedBody::paintEvent(event);
        QPainter(this).fillRect(0, 50, width(), 10, Qt::blue);
    }
};

// Members are destroyed in reverse order of declaration, so m_slot, declared last, goes while the
// scheduler and the scroll model it refers to still exist.
class FanScrollingBodyTest : public ::testing::Test
{
protected:
    // A slot that is never shown measures only what the test reports to it.
    FanScrollingBodySlot &unshownSlot()
    {
        m_slot = std::make_unique<FanScrollingBodySlot>(scroll, 20, QStringLiteral("Groceries"),
                                                        new RedBody(0), scheduler);
        return *m_slot;
    }

    ManualScheduler scheduler;
    FanCardScrollModel scroll;

private:
    std::unique_ptr<FanScrollingBodySlot> m_slot;
};

// How much of the red body covers the white paper at (x, y): 0 none, 1 fully.
double redCoverage(const QImage &image, int x, int y)
{
    // Red has no green and white has it in full, so half red over white has green 0.5 and gives
    // 0.5. The paper must be opaque: an empty transparent pixel has no green either and would
    // count as 1.
    return 1 - image.pixelColor(x, y).greenF();
}

QImage rendered(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

// A white card face whose body fills it.
std::unique_ptr<QWidget> paperFace(FanScrollingBodySlot *slot)
{
    auto face = std::make_unique<QWidget>();
    face->setAutoFillBackground(true);
    face->setPalette(QPalette(Qt::white));
    auto *layout = new QVBoxLayout(face.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(slot);
    face->resize(100, 200);
    return face;
}

QImage renderedThroughScene(QGraphicsScene &scene, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(), size), QRectF(QPointF(), size));
    return image;
}

TEST_F(FanScrollingBodyTest, TheModelLearnsTheRangeFromTheWindowAndTheContent)
{
    FanScrollingBodySlot &slot = unshownSlot();
    scroll.setOffset(30);
    slot.contentHeightChanged(80);
    slot.slotHeightChanged(200);
    // Shorter than the window: nothing to scroll, the offset back at the top.
    EXPECT_DOUBLE_EQ(scroll.maxScroll(), 0);
    EXPECT_DOUBLE_EQ(scroll.offset(), 0);
    EXPECT_TRUE(scroll.hasMeasured());

    slot.contentHeightChanged(500);
    EXPECT_DOUBLE_EQ(scroll.maxScroll(), 300);
    scroll.setOffset(250);
    slot.slotHeightChanged(300);
    EXPECT_DOUBLE_EQ(scroll.offset(), 200);
    // Within half a point of the end it stays where it is.
    scroll.setOffset(200.4);
    // The range goes to 510 - 300 = 210 and then back to 510 - 310 = 200, so it is worked out
    // again with the offset 0.4 past its end.
    slot.contentHeightChanged(510);
    slot.slotHeightChanged(310);
    EXPECT_DOUBLE_EQ(scroll.maxScroll(), 200);
    EXPECT_DOUBLE_EQ(scroll.offset(), 200.4);
    EXPECT_EQ(slot.traceLabel(), QStringLiteral("Groceries"));
}

TEST_F(FanScrollingBodyTest, HeightChangesOfHalfAPointOrLessChangeNothing)
{
    FanScrollingBodySlot &slot = unshownSlot();
    slot.contentHeightChanged(500);
    slot.slotHeightChanged(200);
    scroll.setMaxScroll(123); // any sync would write 300 again
    QSignalSpy offsets(&scroll, &FanCardScrollModel::offsetChanged);

    // Each report is compared with the accepted height of 200, not with the report before: 199.5
    // is 0.9 below 200.4 but only 0.5 from 200, so it is dropped too.
    slot.slotHeightChanged(200.4);
    slot.slotHeightChanged(199.5);
    slot.contentHeightChanged(500.4);
    EXPECT_DOUBLE_EQ(slot.slotHeight(), 200);
    EXPECT_DOUBLE_EQ(slot.contentHeight(), 500);
    EXPECT_DOUBLE_EQ(scroll.maxScroll(), 123);
    EXPECT_EQ(offsets.count(), 0);

    slot.slotHeightChanged(200.6);
    EXPECT_DOUBLE_EQ(scroll.maxScroll(), 299.4);
}

TEST_F(FanScrollingBodyTest, AStepQueuedBeforeMeasuringIsAppliedOnceAtTheFirstMeasurement)
{
    FanScrollingBodySlot &slot = unshownSlot();
    // A negative step moves down the content, so -30 ends as offset 30. One height alone gives no
    // range, so the step waits until the slot height arrives as well.
    scroll.queueStep(false, false, -30);
    slot.contentHeightChanged(500);
    EXPECT_DOUBLE_EQ(scroll.offset(), 0);
    EXPECT_TRUE(scroll.hasPendingStep());
    EXPECT_FALSE(scroll.hasMeasured());

    slot.slotHeightChanged(200);
    EXPECT_DOUBLE_EQ(scroll.offset(), 30);
    EXPECT_FALSE(scroll.hasPendingStep());
    slot.slotHeightChanged(250);
    slot.contentHeightChanged(600);
    EXPECT_DOUBLE_EQ(scroll.offset(), 30);
}

TEST_F(FanScrollingBodyTest, AQueuedWheelStepIsShownEasingOutUnlessMotionIsReduced)
{
    for (const bool reduced : {false, true}) {
        // Built anew in each pass and destroyed at its end, so the flag does not leak into the
        // next test.
        const ReduceMotion reduce(reduced);
        FanCardScrollModel model;
        FanScrollingBodySlot slot(model, 20, {}, new RedBody(0), scheduler);
        // With the second flag set the layer eases: the model's offset is 30 at once, while the
        // content top starts at 0 and takes time to reach -30.
        model.queueStep(false, true, -30);
        slot.contentHeightChanged(500);
        slot.slotHeightChanged(200);
        ASSERT_DOUBLE_EQ(model.offset(), 30) << reduced;
        if (!reduced) {
            EXPECT_DOUBLE_EQ(slot.layer().contentTop(), 0);
            scheduler.advanceSeconds(0.06);
            // Half the time in, an ease out has come more than half the way.
            EXPECT_LT(slot.layer().contentTop(), -15);
            EXPECT_GT(slot.layer().contentTop(), -30);
            scheduler.advanceSeconds(0.07);
        }
        EXPECT_DOUBLE_EQ(slot.layer().contentTop(), -30) << reduced;
    }
}

TEST_F(FanScrollingBodyTest, FollowingTheBottomMovesWithGrowingContentOverAThirdOfASecond)
{
    FanScrollingBodySlot &slot = unshownSlot();
    scroll.setFollowsBottom(true);
    slot.contentHeightChanged(500);
    slot.slotHeightChanged(200);
    EXPECT_DOUBLE_EQ(scroll.offset(), 300);
    scheduler.advanceSeconds(0.32);
    ASSERT_DOUBLE_EQ(slot.layer().contentTop(), -300);

    slot.contentHeightChanged(540);
    EXPECT_DOUBLE_EQ(scroll.offset(), 340);
    scheduler.advanceSeconds(0.15);
    EXPECT_LT(slot.layer().contentTop(), -300);
    EXPECT_GT(slot.layer().contentTop(), -340);
    // 0.15 + 0.1 = 0.25 s is not yet enough and 0.07 s more makes 0.32 s, so the move must last
    // longer than 0.25 s but no longer than 0.32 s.
    scheduler.advanceSeconds(0.1);
    EXPECT_GT(slot.layer().contentTop(), -340);
    scheduler.advanceSeconds(0.07);
    EXPECT_DOUBLE_EQ(slot.layer().contentTop(), -340);

    // Lives to the end of the test, so the growth to 580 shows the whole move to -380 without any
    // scheduler time.
    const ReduceMotion reduce(true);
    slot.contentHeightChanged(580);
    EXPECT_DOUBLE_EQ(scroll.offset(), 380);
    EXPECT_DOUBLE_EQ(slot.layer().contentTop(), -380);
}

TEST_F(FanScrollingBodyTest, TheContentIsLaidOutAtItsNaturalHeightAndShiftedByTheOffset)
{
    auto *body = new RedBody(500);
    FanScrollingBodySlot slot(scroll, 20, {}, body, scheduler);
    slot.resize(100, 200);
    slot.show();
    EXPECT_EQ(slot.layer().geometry(), QRect(0, 0, 100, 200));
    EXPECT_DOUBLE_EQ(slot.slotHeight(), 200);
    EXPECT_DOUBLE_EQ(slot.contentHeight(), 500);
    EXPECT_DOUBLE_EQ(scroll.maxScroll(), 300);
    EXPECT_EQ(body->geometry(), QRect(0, 0, 100, 500));

    // Under a fading edge the content still takes the pointer.
    EXPECT_EQ(slot.childAt(50, 195), body);

    scroll.setOffset(100);
    // The overscroll adds to the shift: -100 - 7.5 = -107.5, which is then rounded to a whole
    // point.
    scroll.setOverscroll(-7.5);
    EXPECT_DOUBLE_EQ(slot.layer().contentTop(), -108); // halves away from zero
    EXPECT_EQ(body->geometry(), QRect(0, -108, 100, 500));

    // A body that asks to be measured again is, and the offset stays in range.
    scroll.setOverscroll(0);
    body->setNaturalHeight(250);
    // The request made by updateGeometry() is still in the queue. Once it is delivered the range
    // is 250 - 200 = 50, and the offset of 100 comes down to 50.
    QCoreApplication::sendPostedEvents();
    EXPECT_DOUBLE_EQ(slot.contentHeight(), 250);
    EXPECT_DOUBLE_EQ(scroll.offset(), 50);
    EXPECT_EQ(body->geometry(), QRect(0, -50, 100, 250));
}

TEST_F(FanScrollingBodyTest, ASlotThatTakesOverAScrolledBodyKeepsItsPlace)
{
    auto first =
        std::make_unique<FanScrollingBodySlot>(scroll, 20, QString(), new RedBody(500), scheduler);
    first->resize(100, 200);
    first->show();
    ASSERT_DOUBLE_EQ(scroll.maxScroll(), 300);
    scroll.setOffset(50);
    // The model outlives the slot and keeps its range and offset. Were the second slot to report
    // its 200 against a content height still at 0, the range would be 0 and the offset would go
    // back to the top.
    first.reset();

    // Its own height comes before the content's: no range is told from that alone.
    FanScrollingBodySlot second(scroll, 20, {}, new RedBody(500), scheduler);
    second.resize(100, 200);
    second.show();
    EXPECT_DOUBLE_EQ(second.contentHeight(), 500);
    EXPECT_DOUBLE_EQ(scroll.maxScroll(), 300);
    EXPECT_DOUBLE_EQ(scroll.offset(), 50);
    EXPECT_DOUBLE_EQ(second.layer().contentTop(), -50);
}

TEST_F(FanScrollingBodyTest, AResetModelLearnsTheRangeAgainFromTheBodyStillShown)
{
    FanScrollingBodySlot slot(scroll, 20, {}, new RedBody(500), scheduler);
    slot.resize(100, 200);
    slot.show();
    scroll.setOffset(120);

    // The reset clears the model, and the slot still attached reports 500 - 200 again, so the
    // offset is lost but the range is not.
    scroll.reset();
    EXPECT_DOUBLE_EQ(scroll.offset(), 0);
    EXPECT_DOUBLE_EQ(scroll.maxScroll(), 300);
    EXPECT_TRUE(scroll.hasMeasured());
    scroll.applyScrollStep(false, -40);
    EXPECT_DOUBLE_EQ(scroll.offset(), 40);

    // A slot on its way out leaves the model to the body that comes next.
    slot.detachFromScroll();
    scroll.reset();
    EXPECT_DOUBLE_EQ(scroll.maxScroll(), 0);
    EXPECT_FALSE(scroll.hasMeasured());
    // An attached slot would now report a range of 500 - 150 = 350.
    slot.resize(100, 150);
    EXPECT_DOUBLE_EQ(scroll.maxScroll(), 0);
}

TEST_F(FanScrollingBodyTest, TheContentIsDrawnOnTheDisplaysPixelsBetweenWholePoints)
{
    FanScrollingBodySlot slot(scroll, 20, {}, new BandedBody(500), scheduler);
    slot.resize(100, 200);
    slot.show();
    // 50 - 10.3 = 39.7 points: at scale 1 this rounds to row 40, at scale 2 it is 79.4 pixels and
    // rounds to row 79.
    scroll.setOffset(10.3);
    // The band, at 50 in the content, starts at 39.5 points with 2 pixels a point, else at 40.
    for (const auto &[scale, firstBandRow] : {std::pair(1, 40), std::pair(2, 79)}) {
        QImage image(slot.size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::transparent);
        slot.render(&image);
        // The rows on both sides of each end of the band must be pure red or blue; a content top
        // between two pixels would blend them.
        EXPECT_EQ(image.pixelColor(50, firstBandRow - 1), QColor(Qt::red)) << scale;
        EXPECT_EQ(image.pixelColor(50, firstBandRow), QColor(Qt::blue)) << scale;
        EXPECT_EQ(image.pixelColor(50, firstBandRow + 10 * scale - 1), QColor(Qt::blue)) << scale;
        EXPECT_EQ(image.pixelColor(50, firstBandRow + 10 * scale), QColor(Qt::red)) << scale;
    }
}

TEST_F(FanScrollingBodyTest, AContentWhoseHeightFollowsItsWidthIsMeasuredAtTheWindowsWidth)
{
    auto *label = new QLabel(QStringLiteral("word ").repeated(60));
    label->setWordWrap(true);
    FanScrollingBodySlot slot(scroll, 20, {}, label, scheduler);
    slot.resize(300, 100);
    slot.show();
    const double wide = slot.contentHeight();
    // The text wraps into more lines at 100 points than at 300, so a change of width alone must
    // lead to a new measurement.
    slot.resize(100, 100);
    EXPECT_GT(slot.contentHeight(), wide);
    EXPECT_EQ(label->size(), QSize(100, int(slot.contentHeight())));
}

TEST_F(FanScrollingBodyTest, TheEdgesFadeWhereMoreContentLiesBeyondThem)
{
    // The scene's proxy item takes ownership of the widget in addWidget(), so the unique_ptr has
    // to let go of it first.
    QWidget *face =
        paperFace(new FanScrollingBodySlot(scroll, 20, {}, new RedBody(300), scheduler)).release();
    QGraphicsScene scene;
    scene.addWidget(face);
    face->show();
    ASSERT_DOUBLE_EQ(scroll.maxScroll(), 100);

    struct Case
    {
        double offset;
        double top;    // coverage of the top row
        double bottom; // coverage of the bottom row
    };
    // With 100 to scroll, offset 0 fades only the bottom and 100 only the top. At 9, less than the
    // fade length of 20, the top row is half faded, so the fade grows with the distance scrolled
    // instead of switching on.
    for (const Case &c : {Case{0, 1, 0}, Case{100, 0, 1}, Case{9, 0.5, 0}}) {
        scroll.setOffset(c.offset);
        for (const QImage &image : {rendered(*face), renderedThroughScene(scene, face->size())}) {
            EXPECT_NEAR(redCoverage(image, 50, 0), c.top, 0.06) << c.offset;
            EXPECT_NEAR(redCoverage(image, 50, 100), 1, 0.01) << c.offset;
            EXPECT_NEAR(redCoverage(image, 50, 199), c.bottom, 0.06) << c.offset;
        }
    }
    // Half way down the bottom band of an unscrolled body, half the content shows.
    scroll.setOffset(0);
    EXPECT_NEAR(redCoverage(rendered(*face), 50, 190), 0.5, 0.1);

    // A card posed in the hand draws its body posed and faded, not cut to an upright box.
    QGraphicsItem *card = scene.items().constFirst();
    card->setTransform(QTransform().rotate(30).scale(1.5, 1.5));
    const QRectF posed = scene.itemsBoundingRect();
    QImage image(posed.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(), posed.size()), posed);
    painter.end();
    // Qt applies the left factor first: from the card to the scene, then by the corner of the
    // bounds to the origin of the image.
    const QTransform toImage =
        card->sceneTransform() * QTransform::fromTranslate(-posed.left(), -posed.top());
    const auto posedCoverage = [&](double x, double y) {
        const QPoint pixel = toImage.map(QPointF(x + 0.5, y + 0.5)).toPoint();
        return redCoverage(image, pixel.x(), pixel.y());
    };
    // These points lie above the bottom band, which starts at 180, and an x of 2 or 97 is close to
    // the sides, where a clip to an upright box could cut the rotated body.
    for (const double y : {1, 100, 170})
        for (const double x : {2, 50, 97})
            EXPECT_NEAR(posedCoverage(x, y), 1, 0.01) << x << " " << y;
    EXPECT_NEAR(posedCoverage(50, 190), 0.5, 0.1);
    // 198 is nine tenths of the way down the band, so about a tenth of the red is left.
    EXPECT_LT(posedCoverage(50, 198), 0.15);
}

TEST_F(FanScrollingBodyTest, ANewFadeLengthReshapesTheFadedEdges)
{
    auto *slot = new FanScrollingBodySlot(scroll, 20, {}, new RedBody(300), scheduler);
    const std::unique_ptr<QWidget> face = paperFace(slot);
    face->show();
    scroll.setOffset(50);

    slot->setFade(40);
    const QImage image = rendered(*face);
    // Half way down each band now lies twice as far from its edge.
    EXPECT_NEAR(redCoverage(image, 50, 180), 0.5, 0.1);
    EXPECT_NEAR(redCoverage(image, 50, 14), 0.5, 0.1);
    EXPECT_NEAR(redCoverage(image, 50, 100), 1, 0.01);
}

TEST_F(FanScrollingBodyTest, WhatTheBodyRepaintsReachesTheScreenThroughTheFade)
{
    auto *body = new RedBody(400);
    const std::unique_ptr<QWidget> face =
        paperFace(new FanScrollingBodySlot(scroll, 20, {}, body, scheduler));
    face->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(face.get()));
    body->color = Qt::blue;
    body->update();
    QCoreApplication::processEvents();
    // Grabs the window from the screen instead of calling render(), which would paint the body
    // afresh and hide a missed repaint.
    const QImage shown = face->screen()->grabWindow(face->winId()).toImage();
    EXPECT_EQ(shown.pixelColor(50, 100), QColor(Qt::blue));
    EXPECT_NEAR(shown.pixelColor(50, 190).redF(), 0.5, 0.1); // blue half faded into white
}

} // namespace
