/*
 * Checks the bubble that tells the user where to click next, first as a bare view and outline,
 * then inside a running tour. The first two tests build the view and the shape directly and need
 * neither tour nor clock. The last one drives a TourFixture to the tray step and works on the hint
 * panel the manager made, so the manual clock has to run on after a click before its result is
 * read.
 */
#include "TourFixture.h"
#include "platform/desktop/ScreenSpace.h"
#include "settings/onboarding/HintBubbleShape.h"
#include "settings/onboarding/OnboardingHintView.h"
#include "settings/onboarding/OnboardingTourPanel.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainterPath>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <gtest/gtest.h>

TEST(OnboardingHintViewTest, TheMessageTakesAtMostTwoLinesBelowItsArrowRoom)
{
    // The sentence has 47 characters with its space, so six of them make 282, far more than two
    // lines of a 340-point bubble hold.
    const QString longMessage =
        QString("Click the Mirvo icon in your tray to continue. ").repeated(6);
    OnboardingHintView plain(longMessage, std::nullopt, {}, {});
    plain.adjustSize();
    const QLabel *message = plain.messageLabel();
    EXPECT_LE(message->height(), message->fontMetrics().lineSpacing() * 2);
    EXPECT_EQ(plain.layout()->contentsMargins().top(), 13);

    HintBubbleShape up;
    OnboardingHintView withArrow(QStringLiteral("Open Settings to continue"), up, {}, {});
    EXPECT_EQ(withArrow.layout()->contentsMargins().top(), 13 + 10);
    HintBubbleShape down;
    down.pointsDown = true;
    OnboardingHintView below(QStringLiteral("Open Settings to continue"), down, {}, {});
    EXPECT_EQ(below.layout()->contentsMargins().top(), 13);
    EXPECT_EQ(below.layout()->contentsMargins().bottom(), 13 + 10);
}

TEST(OnboardingHintViewTest, TheArrowTipStandsAtItsOffsetFromTheMiddle)
{
    const QRectF strip(0, 0, 340, 64);
    // On a strip 340 wide the middle is 170, so -156 puts the tip at 14, close to the left corner,
    // where the outline has the least room for it.
    for (const double offset : {0.0, 40.0, -156.0}) {
        HintBubbleShape shape;
        shape.arrowXOffset = offset;
        const QPainterPath path = shape.path(strip);
        EXPECT_TRUE(path.contains(QPointF(170 + offset, 2))) << offset;
        EXPECT_FALSE(path.contains(QPointF(170 + offset + 12, 2))) << offset;
        EXPECT_TRUE(path.contains(QPointF(20, 40))) << "the body";
    }
    HintBubbleShape down;
    down.pointsDown = true;
    EXPECT_TRUE(down.path(strip).contains(QPointF(170, 62)));
    EXPECT_FALSE(down.path(strip).contains(QPointF(182, 62)));
}

TEST(OnboardingHintViewTest, TheTourHintPointsAtTheTrayItemAndItsButtonsAct)
{
    TourFixture f;
    f.windows.addNote(QRect(100, 100, 300, 300));
    const Rect v = ScreenSpace::visibleFrameOf(*QGuiApplication::primaryScreen());
    // Rect's y grows upwards, so this item touches the top of the visible frame. Its middle is 88
    // points from the right edge; a 340-point hint centred there would stick out by 82, which is
    // why the hint must be pushed inwards.
    const Rect item(v.maxX() - 100, v.maxY() - 24, 24, 24);
    f.tour.setTray({{}, {}, [item] { return std::optional<Rect>(item); }, {}});
    f.tour.start();
    f.goTo(OnboardingStep::YourNotes);
    ASSERT_TRUE(f.tour.hintPanel() && f.tour.hintPanel()->isVisible());
    const Rect hint = f.tour.hintPanel()->frame();
    EXPECT_EQ(hint.size, (Size{340, 64}));
    EXPECT_DOUBLE_EQ(hint.maxY(), item.minY() - 4);
    EXPECT_LE(hint.maxX(), v.maxX() - 8);

    // A click on the instruction opens the menu again; Skip ends the tour early.
    auto *view = static_cast<OnboardingHintView *>(f.tour.hintPanel()->content());
    // Counted before the click, because arriving at the step may already have opened the menu.
    const int openings = f.windows.trayMenuOpenings;
    view->instructionButton()->click();
    f.settle();
    EXPECT_EQ(f.windows.trayMenuOpenings, openings + 1);
    view = static_cast<OnboardingHintView *>(f.tour.hintPanel()->content());
    view->skipButton()->click();
    f.settle();
    EXPECT_EQ(f.tour.currentStep(), OnboardingStep::Done);
}
