/*
 * Sends pointer events through the scene, and twice through a real view, to check which card hears
 * them and when a click opens its note. A press belongs either to the card or to an embedded
 * control under the pointer, and the control's hover reports decide which. Some of that state is
 * cleared one scheduler turn later, so tests call runDue() before checking it. The last part
 * covers cards that are hidden, removed or deleted while a control is hovered, which must still
 * report the end of that hover.
 */
#include "fan/cards/FanCardSlotFixture.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QStyleHints>
#include <QtTest/QTest>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QPushButton>
#include <memory>

namespace {

using FanCardSlotPointer = FanCardSlotFixture;
using HoverReports = QList<std::pair<QUuid, bool>>;

// Maps through the card's current transform, so the result is good only while the card stays put;
// after a lift or a tilt it has to be asked for again.
QPointF onFace(FanCardSlot &card)
{
    return card.mapToScene(QPointF(100, 150));
}

// The offset expected on one axis, worked out apart from the card. For a length of 200, position
// 150 gives 0.5 and then 0.25; positions beyond either end stay at -1 or 1.
double shaped(double position, double length)
{
    const double n = std::clamp(2 * (position / length - 0.5), -1.0, 1.0);
    return n * std::abs(n);
}

TEST_F(FanCardSlotPointer, TheTopCardHearsThePointerInItsOwnCoordinatesOverItsFace)
{
    addFive();
    FanCardSlot &selected = card(0);
    hoverAt(QPointF(60, 90));
    EXPECT_TRUE(selected.isHovered());
    for (qint64 distance : {-2, -1, 1, 2})
        EXPECT_FALSE(card(distance).isHovered()) << distance;
    // Over the face the moves go to the face's proxy; the card still follows them.
    const QPointF point(230, 310);
    hoverAt(point);
    // The clock has not moved since the hover, so no animation has shifted the card between the
    // event and this mapping.
    const QPointF local = selected.mapFromScene(point);
    EXPECT_NEAR(selected.parallaxOffset().x(), shaped(local.x(), FanCardSlot::cardSize.width()),
                1e-9);
    EXPECT_NEAR(selected.parallaxOffset().y(), shaped(local.y(), FanCardSlot::cardSize.height()),
                1e-9);

    hoverAt(QPointF(2000, 2000)); // off every card
    EXPECT_FALSE(selected.isHovered());
    EXPECT_EQ(selected.parallaxOffset(), QPointF());
}

TEST_F(FanCardSlotPointer, AClickOnTheFaceOpensTheNoteOnceAndADragDoesNot)
{
    addFive();
    FanCardSlot &selected = card(0);
    press(onFace(selected));
    EXPECT_TRUE(selected.isPressed());
    release(onFace(selected));
    EXPECT_FALSE(selected.isPressed());
    EXPECT_EQ(taps, QList<qint64>{0});

    taps.clear();
    // The drag threshold comes from the platform's style hints. The extra 2 keeps the distance
    // above it after rounding to whole points.
    const QPointF away =
        onFace(selected) + QPointF(QGuiApplication::styleHints()->startDragDistance() + 2, 0);
    press(onFace(selected));
    dragTo(away);
    release(away);
    EXPECT_TRUE(taps.isEmpty());
}

TEST_F(FanCardSlotPointer, APressTheFaceTakesCountsOnceAndALostOneEnds)
{
    addFive();
    FanCardSlot &selected = card(0);
    auto *button = new QPushButton(&faceOf(selected));
    // Placed so that the onFace() point lands on the button, which then takes the press before the
    // card.
    button->setGeometry(80, 130, 60, 40);
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    click(onFace(selected));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(taps, QList<qint64>{0});

    press(onFace(selected));
    EXPECT_TRUE(selected.isPressed());
    // Takes the grab away without a release, as when something else claims the mouse. The card
    // notices on the next scheduler turn, hence runDue().
    scene.mouseGrabberItem()->ungrabMouse();
    scheduler.runDue();
    EXPECT_FALSE(selected.isPressed());
}

TEST_F(FanCardSlotPointer, AClickOnAnEmbeddedControlIsTheControlsOwn)
{
    addFive();
    FanCardSlot &selected = card(0);
    const QUuid checkbox = QUuid::createUuid();
    // A copy of the callback given to the face, so the test can announce a hover without a real
    // control.
    const auto report = faceOf(selected).faceInputs().onStructuredControlHover;
    report(checkbox, true);
    EXPECT_EQ(embeddedHovers, (HoverReports{{checkbox, true}}));
    EXPECT_EQ(selected.hoveredStructuredControlIDs(), QSet<QUuid>{checkbox});

    press(onFace(selected));
    EXPECT_TRUE(selected.structuredControlPressActive());
    EXPECT_FALSE(selected.isPressed());
    release(onFace(selected));
    EXPECT_TRUE(taps.isEmpty());
    // Kept until the next turn, for a click that ends the same press.
    EXPECT_TRUE(selected.structuredControlPressActive());
    scheduler.runDue();
    EXPECT_FALSE(selected.structuredControlPressActive());

    // With the hover ended and the earlier press cleared, the same point belongs to the card
    // again.
    report(checkbox, false);
    click(onFace(selected));
    EXPECT_EQ(taps, QList<qint64>{0});
}

TEST_F(FanCardSlotPointer, APressOnAControlDraggedOffItNeitherShrinksNorOpens)
{
    addFive();
    FanCardSlot &selected = card(0);
    const QUuid checkbox = QUuid::createUuid();
    const auto report = faceOf(selected).faceInputs().onStructuredControlHover;
    report(checkbox, true);
    press(onFace(selected));
    // The hover ends while the button is still down. The press stays with the control it began on,
    // so the card must not take it over.
    report(checkbox, false);
    const QPointF off = onFace(selected) + QPointF(40, 30);
    dragTo(off);
    // Longer than the 0.07 seconds a press takes to shrink the card, so a wrongly started one
    // would show.
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(selected.shownPointerScale(), 1);
    release(off);
    scheduler.runDue();
    EXPECT_TRUE(taps.isEmpty());
    EXPECT_EQ(selected.shownPointerScale(), 1);
}

TEST_F(FanCardSlotPointer, SelectingAnotherCardTellsTheFanThePointerLeftTheControl)
{
    addFive();
    FanCardSlot &selected = card(0);
    const QUuid checkbox = QUuid::createUuid();
    selected.handleStructuredControlHover(checkbox, true);
    selected.pressChanged();
    // Drops the report from the hover itself, so the list holds only what the input changes cause.
    embeddedHovers.clear();
    change(selected, [](auto &inputs) { inputs.searchQuery = QStringLiteral("eggs"); });
    EXPECT_TRUE(embeddedHovers.isEmpty());

    // Moving from distance 0 to 1 is how a card learns that another was selected. Unlike the new
    // search text, it ends the hover and the control's press.
    change(selected, [](auto &inputs) { inputs.distance = 1; });
    EXPECT_EQ(embeddedHovers, (HoverReports{{checkbox, false}}));
    EXPECT_TRUE(selected.hoveredStructuredControlIDs().isEmpty());
    EXPECT_FALSE(selected.structuredControlPressActive());
}

TEST_F(FanCardSlotPointer, ACardLeavingTheScreenReleasesItsControlsButRemembersThem)
{
    // The test owns the card, since removeItem() hands ownership back to the caller. Deleting it
    // while still in the scene would also be fine, as an item takes itself out.
    std::unique_ptr<FanCardSlot> selected(&addCard(0));
    const QUuid checkbox = QUuid::createUuid();
    selected->handleStructuredControlHover(checkbox, true);
    embeddedHovers.clear();
    selected->hide();
    EXPECT_EQ(embeddedHovers, (HoverReports{{checkbox, false}}));
    // The fan is told the hover ended, yet the card keeps the ID, unlike after a change of
    // selection.
    EXPECT_EQ(selected->hoveredStructuredControlIDs(), QSet<QUuid>{checkbox});

    selected->show();
    // Clears anything showing the card again may have reported, so the next check sees the removal
    // alone.
    embeddedHovers.clear();
    scene.removeItem(selected.get());
    EXPECT_EQ(embeddedHovers, (HoverReports{{checkbox, false}}));
}

TEST_F(FanCardSlotPointer, ACardDeletedOnScreenReleasesItsControlsOnce)
{
    const QUuid checkbox = QUuid::createUuid();
    FanCardSlot *shown = &addCard(0);
    shown->handleStructuredControlHover(checkbox, true);
    embeddedHovers.clear();
    delete shown;
    EXPECT_EQ(embeddedHovers, (HoverReports{{checkbox, false}}));

    // Taken off screen first, it told the fan then.
    FanCardSlot *removed = &addCard(1);
    removed->handleStructuredControlHover(checkbox, true);
    scene.removeItem(removed);
    embeddedHovers.clear();
    delete removed;
    EXPECT_TRUE(embeddedHovers.isEmpty());
}

TEST_F(FanCardSlotPointer, ADoubleClickOpensTheNoteOnce)
{
    addFive();
    const QPointF point = onFace(card(0));
    click(point);
    // The double-click event takes the place of a second press. Its release must not add a tap,
    // while the separate click after it must.
    pressAgain(point);
    release(point);
    EXPECT_EQ(taps, QList<qint64>{0});
    click(point);
    EXPECT_EQ(taps, (QList<qint64>{0, 0}));

    // Through a window, where the second press comes as a press and then a double-click.
    taps.clear();
    QGraphicsView view(&scene);
    view.setSceneRect(-400, -300, 1200, 1000);
    view.resize(1000, 800);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The event goes to the window, so the point is moved from viewport to view coordinates to
    // allow for the frame around the viewport.
    const QPoint inWindow = view.viewport()->mapTo(&view, view.mapFromScene(point));
    QTest::mouseDClick(view.windowHandle(), Qt::LeftButton, {}, inWindow);
    EXPECT_EQ(taps, QList<qint64>{0});
}

TEST_F(FanCardSlotPointer, AClickThroughAViewReachesTheLeaningCardWhereItIsShown)
{
    FanCardSlot &leaning = addCard(1);
    addCard(2);
    QGraphicsView view(&scene);
    view.setSceneRect(-400, -300, 1200, 1000);
    view.resize(1000, 800);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Grown and lifted under the pointer, the card reaches past its plain frame.
    leaning.setHovered(true);
    settle();
    // One unit inside the top right corner, taken after settle() so that it includes the finished
    // growth and lift.
    const QPointF corner = leaning.mapToScene(QPointF(FanCardSlot::cardSize.width() - 1, 1));
    // Confirms the point lies outside the card's resting frame; otherwise a hit test that ignored
    // the hover transform would pass too.
    ASSERT_FALSE(
        QRectF(QPointF(), FanCardSlot::cardSize).contains(poseOf(1).inverted().map(corner)));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(corner));
    EXPECT_EQ(taps, QList<qint64>{1});
}

} // namespace
