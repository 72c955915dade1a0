#include "cardbody/FakeCardBodyContext.h"
#include "library/cardbody/CardNode.h"
#include "library/minis/MiniControlButton.h"
#include "library/minis/StructuredCardMiniView.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

using ControlKind = FanObjectControl::Kind;

} // namespace

class MiniControlButtonTest : public ::testing::Test
{
protected:
    MiniControlButtonTest()
    {
        mini.preview.kind = StructuredCardPreview::Kind::clicker;
        mini.preview.objectID = QUuid::createUuid();
        mini.onObjectControlTap = [this](const QUuid &, const FanObjectControl &control) {
            reported.append(control);
        };
    }

    std::unique_ptr<CardNode> plus()
    {
        const MiniControlButton button{FanObjectControl::of(ControlKind::clickerIncrease),
                                       QStringLiteral("Increase"), 11, 0, true};
        std::unique_ptr<CardNode> node = MiniControls::objectControlButton(
            mini, context, button, MiniControls::stepGlyph(true, tint), tint);
        node->frame = QRectF(QPointF(), node->layout(100));
        return node;
    }
    MiniViewState &state() { return context.miniState(mini.preview.objectID); }
    void press(CardNode &button)
    {
        context.buttons.pressed = true;
        button.pointerPressed({11, 11});
    }
    void release(CardNode &button)
    {
        context.buttons.pressed = false;
        button.pointerReleased({11, 11}, true);
    }

    FakeCardBodyContext context;
    StructuredCardMiniView mini;
    Rgb tint = Rgb::fromBytes(60, 60, 60);
    QList<FanObjectControl> reported;
};

TEST_F(MiniControlButtonTest, WithoutTheCallbackItIsTheBareGlyph)
{
    mini.onObjectControlTap = {};
    std::unique_ptr<CardNode> glyph = plus();
    EXPECT_FALSE(glyph->isInteractive());
    EXPECT_TRUE(interactiveNodes(*glyph).empty());
    EXPECT_EQ(glyph->frame.size(), QSizeF(22, 22));
}

TEST_F(MiniControlButtonTest, HoverNamesTheControlAndTheObjectOnlyWhenReported)
{
    std::unique_ptr<CardNode> button = plus();
    EXPECT_EQ(button->cursorAt({1, 1}), Qt::PointingHandCursor);
    EXPECT_EQ(button->hoverIdentity(), std::nullopt);
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Increase"));

    mini.onInteractiveHover = [](const QUuid &, bool) {
    };
    button = plus();
    EXPECT_EQ(button->hoverIdentity(), mini.preview.objectID);
    button->pointerEntered();
    EXPECT_EQ(state().hoveredControl, FanObjectControl::of(ControlKind::clickerIncrease));
    // A newer hover on another button stays when this one is left.
    state().hoveredControl = FanObjectControl::of(ControlKind::clickerDecrease);
    button->pointerLeft();
    EXPECT_EQ(state().hoveredControl, FanObjectControl::of(ControlKind::clickerDecrease));
}

TEST_F(MiniControlButtonTest, APressedButtonLiesOnAFaintPlateOfTheLabelColour)
{
    for (const bool dark : {false, true}) {
        context.dark = dark;
        std::unique_ptr<CardNode> button = plus();
        press(*button);
        context.manualScheduler.advanceSeconds(0.2);
        QImage image(22, 22, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            button->paint(painter);
        }
        // Inside the plate's corner, clear of the ring and the plus.
        const QColor plate = image.pixelColor(5, 5);
        EXPECT_NEAR(plate.alphaF(), 0.1, 0.02) << (dark ? "dark" : "light");
        EXPECT_EQ(plate.red(), dark ? 255 : 0) << "the label colour, not the accent";
        release(*button);
        context.manualScheduler.advanceSeconds(1);
    }
}

TEST_F(MiniControlButtonTest, QuickClickReportsTheStepOnce)
{
    std::unique_ptr<CardNode> button = plus();
    press(*button);
    context.manualScheduler.advanceSeconds(0.3);
    release(*button);
    context.manualScheduler.advanceSeconds(1);
    EXPECT_EQ(reported,
              QList<FanObjectControl>{FanObjectControl::of(ControlKind::clickerIncrease)});
}

TEST_F(MiniControlButtonTest, HeldStepRepeatsAndItsReleasingClickAddsNothing)
{
    std::unique_ptr<CardNode> button = plus();
    press(*button);
    EXPECT_EQ(state().heldControl, FanObjectControl::of(ControlKind::clickerIncrease));
    context.manualScheduler.advanceSeconds(1);
    const FanObjectControl repeat = FanObjectControl::repeat(ControlKind::clickerRepeat, true);
    EXPECT_EQ(reported, QList<FanObjectControl>(5, repeat));
    EXPECT_EQ(state().heldActionCount, 5);

    // A rebuild during the hold keeps it: the state outlives the nodes.
    button = plus();
    release(*button);
    EXPECT_EQ(reported.size(), 5);
    EXPECT_FALSE(state().heldControl);
    EXPECT_EQ(state().heldActionCount, 5);
    context.manualScheduler.runDue();
    EXPECT_EQ(state().heldActionCount, 0);
}

TEST_F(MiniControlButtonTest, AButtonRebuiltDuringItsHoldTakesADragAsTheSamePress)
{
    std::unique_ptr<CardNode> button = plus();
    press(*button);
    context.manualScheduler.advanceSeconds(1);
    ASSERT_EQ(reported.size(), 5);

    button = plus();
    button->pointerDragged({11, 11});
    EXPECT_EQ(state().heldActionCount, 5) << "the drag is no new press";
    release(*button);
    context.manualScheduler.advanceSeconds(1);
    const FanObjectControl repeat = FanObjectControl::repeat(ControlKind::clickerRepeat, true);
    EXPECT_EQ(reported, QList<FanObjectControl>(5, repeat)) << "the releasing click adds nothing";
}

TEST_F(MiniControlButtonTest, HoldEndsAtOnceWhenTheMiniDisappears)
{
    std::unique_ptr<CardNode> button = plus();
    button->pointerEntered();
    press(*button);
    context.manualScheduler.advanceSeconds(0.45);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_FALSE(MiniNodes::disappeared(state()));
    EXPECT_FALSE(state().heldControl);
    EXPECT_EQ(state().heldActionCount, 0);
    EXPECT_FALSE(state().hoveredControl);
    context.manualScheduler.advanceSeconds(2);
    EXPECT_EQ(reported.size(), 1);
}

TEST_F(MiniControlButtonTest, HoldEndsWhenTheBodyHidesWithoutARelease)
{
    QWidget body;
    context.ownerObject = &body;
    body.show();
    std::unique_ptr<CardNode> button = plus();
    press(*button);
    context.manualScheduler.advanceSeconds(0.45);
    ASSERT_EQ(reported.size(), 1);
    body.hide();
    EXPECT_FALSE(state().heldControl);
    EXPECT_EQ(state().heldActionCount, 0);
    context.manualScheduler.advanceSeconds(2);
    EXPECT_EQ(reported.size(), 1);
    state().hold.reset();
}

TEST_F(MiniControlButtonTest, AButtonThatActsItselfReportsNothing)
{
    int acted = 0;
    MiniControlButton button{FanObjectControl::of(ControlKind::checklistAddItem),
                             QStringLiteral("Add Item"), 4, 0, false};
    button.actsInstead = [&acted] {
        ++acted;
    };
    std::unique_ptr<CardNode> node = MiniControls::objectControlButton(
        mini, context, button, MiniControls::stepGlyph(true, tint), tint);
    node->frame = QRectF(QPointF(), node->layout(100));
    press(*node);
    release(*node);
    node->accessibleActivate();
    EXPECT_EQ(acted, 2);
    EXPECT_TRUE(reported.isEmpty());
}
