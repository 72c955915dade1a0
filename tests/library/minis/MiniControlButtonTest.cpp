/*
 * Exercises the small control buttons of minis: clicks, held repeats, hover, pressed plates and
 * hit shape. Tests build a button from the fixture's mini, feed it pointer events and move the
 * manual scheduler, then read `reported`, the painted pixels or the shared view state. That state
 * is kept in the context under the object's identifier and not in the node, so a hold or a fade
 * goes on when the button is built anew. A hold ends through a release, a disappearing mini or a
 * hidden body, and the tests cover those three.
 */
#include "cardbody/FakeCardBodyContext.h"
#include "library/cardbody/CardLayoutNodes.h"
#include "library/cardbody/CardNode.h"
#include "library/minis/MiniControlButton.h"
#include "library/minis/StructuredCardMiniView.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using ControlKind = FanObjectControl::Kind;

// The strongest alpha painted by `node` on a clear image.
int strongestAlpha(const CardNode &node)
{
    // Starting from a clear image makes the alpha that is found the node's own.
    QImage image(node.frame.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    node.paint(painter);
    // Ends the painting before the pixels are read.
    painter.end();
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            strongest = std::max(strongest, qAlpha(image.pixel(x, y)));
    }
    return strongest;
}

} // namespace

class MiniControlButtonTest : public ::testing::Test
{
protected:
    MiniControlButtonTest()
    {
        mini.preview.kind = StructuredCardPreview::Kind::clicker;
        mini.preview.objectID = QUuid::createUuid();
        // The object identifier is ignored here; these tests compare the controls alone.
        mini.onObjectControlTap = [this](const QUuid &, const FanObjectControl &control) {
            reported.append(control);
        };
    }

    // Builds a new button from the mini as it is now, so a callback set later needs another call.
    // The bare glyph is 22 × 22 even when laid out at 100, which puts (11, 11), where the tests
    // press, in its middle.
    std::unique_ptr<CardNode> plus()
    {
        const MiniControlButton button{FanObjectControl::of(ControlKind::clickerIncrease),
                                       QStringLiteral("Increase"), 11, 0, true};
        std::unique_ptr<CardNode> node = MiniControls::objectControlButton(
            mini, context, button, MiniControls::stepGlyph(true, tint));
        node->frame = QRectF(QPointF(), node->layout(100));
        return node;
    }
    // Looked up by the object's identifier, so successive buttons of the same mini share one
    // state. The rebuild tests rely on this.
    MiniViewState &state() { return context.miniState(mini.preview.objectID); }
    // The faked mouse state changes before the event is sent, so a handler that asks the context
    // finds the button down.
    void press(CardNode &button)
    {
        context.buttons.pressed = true;
        button.pointerPressed({11, 11});
    }
    // The mouse state is cleared first here too, so a handler that asks the context finds the
    // button already up.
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

TEST_F(MiniControlButtonTest, AGlyphsOpacityDimsItsTintsOwnAlpha)
{
    const FanObjectControl copy = FanObjectControl::of(ControlKind::copyCode);
    // Draws the glyph with a tint of the given alpha, at opacity 0.5 when resting and 1.0 when
    // hovered. The factors multiply: a tint of 0.5 gives half the opaque value under hover, and
    // 0.5 × 0.5, a quarter, at rest.
    const auto strongestOf = [&](double tintAlpha) {
        std::unique_ptr<CardNode> glyph = MiniControls::hoverGlyph(
            mini, context, copy,
            {CardSymbols::Symbol::copy, 18, QSizeF(18, 18), tint.withAlpha(tintAlpha), 0.5, 1.0});
        glyph->frame = QRectF(QPointF(), glyph->layout(18));
        return strongestAlpha(*glyph);
    };
    // Hover is set in the shared state directly; the glyph needs no pointer event to look hovered.
    state().hoveredControl = copy;
    const int opaque = strongestOf(1);
    // Guards the comparisons below: with a very faint glyph the tolerance of 3 would hide a wrong
    // factor.
    ASSERT_GT(opaque, 100);
    EXPECT_NEAR(strongestOf(0.5), opaque / 2.0, 3) << "hovered";
    state().hoveredControl.reset();
    EXPECT_NEAR(strongestOf(0.5), opaque / 4.0, 3) << "resting";
}

TEST_F(MiniControlButtonTest, HoverNamesTheControlAndTheObjectOnlyWhenReported)
{
    std::unique_ptr<CardNode> button = plus();
    EXPECT_EQ(button->cursorAt({1, 1}), Qt::PointingHandCursor);
    // Without a hover callback the button names no object, though it still shows the hand cursor
    // and has its label.
    EXPECT_EQ(button->hoverIdentity(), std::nullopt);
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Increase"));

    mini.onInteractiveHover = [](const QUuid &, bool) {
    };
    // Built again, since the first button was made before the hover callback was set.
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
        // 0.2 s lets the plate reach its full strength and is too short for a repeat to start.
        context.manualScheduler.advanceSeconds(0.2);
        QImage image(22, 22, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The block ends the painter before the pixel is read.
            QPainter painter(&image);
            button->paint(painter);
        }
        // Inside the plate's corner, clear of the ring and the plus.
        const QColor plate = image.pixelColor(5, 5);
        EXPECT_NEAR(plate.alphaF(), 0.1, 0.02) << (dark ? "dark" : "light");
        // The tint is a grey of 60, so a red channel of 0 in light and 255 in dark shows that the
        // plate does not use it.
        EXPECT_EQ(plate.red(), dark ? 255 : 0) << "the label colour, not the accent";
        release(*button);
        // Lets what the release started run out before the next pass, which uses the same state.
        context.manualScheduler.advanceSeconds(1);
    }
}

TEST_F(MiniControlButtonTest, QuickClickReportsTheStepOnce)
{
    std::unique_ptr<CardNode> button = plus();
    press(*button);
    // 0.3 s is shorter than the delay before the first repeat, so the press stays a plain click.
    // The second that passes after the release shows that no repeat follows late.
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
    // One second of holding gives five repeats, reported with a kind of their own, clickerRepeat,
    // and not as the plain step.
    context.manualScheduler.advanceSeconds(1);
    const FanObjectControl repeat = FanObjectControl::repeat(ControlKind::clickerRepeat, true);
    EXPECT_EQ(reported, QList<FanObjectControl>(5, repeat));
    EXPECT_EQ(state().heldActionCount, 5);

    // A rebuild during the hold keeps it: the state outlives the nodes.
    button = plus();
    // The release reaches a node that never saw the press; the hold is found through the shared
    // state.
    release(*button);
    EXPECT_EQ(reported.size(), 5);
    EXPECT_FALSE(state().heldControl);
    // The count outlasts the release and drops to zero when the scheduler next runs its due work.
    // The releasing click has added no sixth report.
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
    // The new node gets a drag without a press of its own. Were that taken for a press, the count
    // of 5 could start over and the release could add a plain step.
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
    // 0.45 s is long enough for the first repeat and too short for a second.
    context.manualScheduler.advanceSeconds(0.45);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_FALSE(MiniNodes::disappeared(state()));
    // Unlike after a release, the count is zero at once, before the scheduler runs again, and the
    // hover is dropped too.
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
    // Hiding takes the place of the release that never arrives, so the held step must stop right
    // here.
    body.hide();
    EXPECT_FALSE(state().heldControl);
    EXPECT_EQ(state().heldActionCount, 0);
    context.manualScheduler.advanceSeconds(2);
    EXPECT_EQ(reported.size(), 1);
    // The state belongs to the context and outlives the local widget, so the hold is dropped while
    // the widget still exists.
    state().hold.reset();
}

TEST_F(MiniControlButtonTest, AButtonThatActsItselfReportsNothing)
{
    int acted = 0;
    MiniControlButton button{FanObjectControl::of(ControlKind::checklistAddItem),
                             QStringLiteral("Add Item"), 4, 0, false};
    // Runs in place of the report: one click and one accessible activation make two calls, and
    // `reported` stays empty although the fixture's callback is set.
    button.actsInstead = [&acted] {
        ++acted;
    };
    std::unique_ptr<CardNode> node = MiniControls::objectControlButton(
        mini, context, button, MiniControls::stepGlyph(true, tint));
    node->frame = QRectF(QPointF(), node->layout(100));
    press(*node);
    release(*node);
    node->accessibleActivate();
    EXPECT_EQ(acted, 2);
    EXPECT_TRUE(reported.isEmpty());
}

// A 40 × 22 plate of radius 11 around nothing but space, for its own look.
class MiniControlPlateTest : public MiniControlButtonTest
{
protected:
    // Without a painter the label draws nothing, so what is seen is the button's own plate. A test
    // can pass a painter to cover it.
    std::unique_ptr<CardNode> plate(ControlKind control = ControlKind::previewImage,
                                    CardPaintNode::Painter label = nullptr)
    {
        const MiniControlButton button{FanObjectControl::of(control), QStringLiteral("Plate"), 11,
                                       0, false};
        std::unique_ptr<CardNode> node = MiniControls::objectControlButton(
            mini, context, button, std::make_unique<CardPaintNode>(QSizeF(40, 22), label));
        node->frame = QRectF(QPointF(), node->layout(100));
        return node;
    }
    // The plate's fill in its middle, on white.
    static QColor middleOf(const CardNode &node)
    {
        QImage image(40, 22, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        node.paint(painter);
        return image.pixelColor(20, 11);
    }
};

TEST_F(MiniControlPlateTest, PlateTakesTheKindsAccentAndTakesThePointerOnlyInsideItsCorners)
{
    // With black text the note's plate is a neutral grey, 255 × (1 − 0.16) = 214 in its channels,
    // while the image's red plate keeps its red at 255.
    mini.textColor = Qt::black;
    mini.preview.kind = StructuredCardPreview::Kind::image;
    mini.preview.objectCustomColorHex = QStringLiteral("#FF0000");
    std::unique_ptr<CardNode> red = plate();
    red->pointerEntered();
    context.manualScheduler.advanceSeconds(0.2);
    // The image's own red at 0.16 on white.
    EXPECT_NEAR(middleOf(*red).red(), 255, 1);
    EXPECT_NEAR(middleOf(*red).green(), 214, 2);

    // A note embed never takes an object colour: the card's text colour.
    mini.preview.kind = StructuredCardPreview::Kind::noteEmbed;
    std::unique_ptr<CardNode> ink = plate(ControlKind::openNoteEmbed);
    ink->pointerEntered();
    context.manualScheduler.advanceSeconds(0.2);
    EXPECT_NEAR(middleOf(*ink).red(), 214, 2);
    EXPECT_NEAR(middleOf(*ink).green(), 214, 2);

    // The corners are arcs of radius 11. (0.5, 0.5) lies about 14.8 from the arc's centre at (11,
    // 11) and is outside, while (2, 11) is 9 away and inside.
    EXPECT_TRUE(red->hits({20, 11}));
    EXPECT_TRUE(red->hits({2, 11}));
    EXPECT_FALSE(red->hits({0.5, 0.5})) << "the rounded corner lets the pointer through";
    EXPECT_FALSE(red->hits({39.5, 21.5}));
}

TEST_F(MiniControlPlateTest, TheHoverRingShowsAroundALabelThatCoversThePlate)
{
    mini.textColor = Qt::black;
    // An opaque picture as large as the plate, as an image mini's is.
    std::unique_ptr<CardNode> node =
        plate(ControlKind::previewImage, [](QPainter &painter, const QSizeF &size) {
            painter.fillRect(QRectF(QPointF(), size), Qt::red);
        });
    // Just right of the plate, halfway down.
    const auto besidePlate = [&node] {
        // The margin of 2 puts the plate at 2 to 42 across, so pixel 42 is the first one beyond
        // it, and 13 is 2 + 11, half its height.
        QImage image(44, 26, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(2, 2);
        node->paint(painter);
        return image.pixelColor(42, 13);
    };
    // White at rest shows that the label does not reach this pixel, so what darkens it after
    // hovering is the ring.
    EXPECT_EQ(besidePlate(), QColor(Qt::white));
    node->pointerEntered();
    context.manualScheduler.advanceSeconds(0.2);
    EXPECT_LT(besidePlate().red(), 250);
}

TEST_F(MiniControlPlateTest, HoverFadesInAndOutAndARebuildGoesOnFromWhereTheFadeWas)
{
    mini.textColor = Qt::black;
    std::unique_ptr<CardNode> node = plate();
    EXPECT_EQ(middleOf(*node), QColor(Qt::white));
    node->pointerEntered();
    context.manualScheduler.advanceSeconds(0.05);
    // Rest is 255 and full hover about 214, so a value between 216 and 254 means that the fade is
    // still under way after 0.05 s.
    const int halfway = middleOf(*node).red();
    EXPECT_LT(halfway, 254);
    EXPECT_GT(halfway, 216);

    // Built again mid-fade: neither back to nothing nor lit at once.
    node = plate();
    // The new node has had no pointerEntered(), yet it starts from the amount held in the state
    // and goes on to full strength.
    EXPECT_NEAR(middleOf(*node).red(), halfway, 2);
    context.manualScheduler.advanceSeconds(0.2);
    EXPECT_NEAR(middleOf(*node).red(), 214, 2);

    node->pointerLeft();
    context.manualScheduler.advanceSeconds(0.05);
    const int fading = middleOf(*node).red();
    EXPECT_GT(fading, 216);
    EXPECT_LT(fading, 254);
    context.manualScheduler.advanceSeconds(0.2);
    EXPECT_EQ(middleOf(*node), QColor(Qt::white));
    // A finished fade-out removes its entry, so no amount is left behind for a control at rest.
    EXPECT_TRUE(state().controlHoverAmounts.isEmpty());
}
