/*
 * Presses, holds and activates the capsules of a card's text and records what they call back. A
 * tally capsule steps at the press and leaves the repeats of a hold to a repeater kept in the
 * context under the capsule's id, so the capsule itself can be thrown away and built again
 * meanwhile. A reminder capsule acts on the release instead. Capsules made without a callback must
 * take no pointer at all.
 */
#include "FakeCardBodyContext.h"
#include "library/cardbody/FanInlineReminderCapsule.h"
#include "library/cardbody/FanInlineTallyCapsule.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

class InlineCapsulesTest : public ::testing::Test
{
protected:
    std::unique_ptr<FanInlineTallyCapsule> tallyCapsule(bool withStep = true)
    {
        FanInlineTallyCapsule::Inputs inputs{tally, Qt::black, QFont(u"DejaVu Sans"_s, 13), {},
                                             {}, true};
        if (withStep)
            inputs.onStep = [this](const QUuid &id, bool increase) {
                // Only the direction is recorded; the fixture's tally stays at 3 whatever the
                // steps.
                EXPECT_EQ(id, tally.id);
                steps.append(increase);
            };
        auto capsule = std::make_unique<FanInlineTallyCapsule>(inputs, context);
        capsule->frame = QRectF(QPointF(), capsule->layout(300));
        return capsule;
    }
    // Minus is the first child and plus the third, so a new order of the children breaks these two
    // helpers.
    static CardNode &minus(CardNode &capsule) { return *capsule.children()[0]; }
    static CardNode &plus(CardNode &capsule) { return *capsule.children()[2]; }
    static QPointF centre(const CardNode &button)
    {
        return QRectF(QPointF(), button.frame.size()).center();
    }

    std::unique_ptr<FanInlineReminderCapsule> reminderCapsule(bool withAction)
    {
        FanInlineReminderCapsule::Inputs inputs{reminder, Qt::black, QFont(u"DejaVu Sans"_s, 13),
                                                1, u"#FFF2A8"_s, 1, 0, {}, true};
        if (withAction)
            inputs.onActivate = [this] { ++activations; };
        auto capsule = std::make_unique<FanInlineReminderCapsule>(inputs, context);
        capsule->frame = QRectF(QPointF(), capsule->layout(300));
        return capsule;
    }

    FakeCardBodyContext context;
    FanInlineTallyPreview tally{QUuid::createUuid(), 3};
    FanInlineReminderPreview reminder{QUuid::createUuid(), u"Call Mum"_s, false};
    QList<bool> steps;
    int activations = 0;
};

TEST_F(InlineCapsulesTest, AClickStepsOnceAtThePressInItsDirection)
{
    auto capsule = tallyCapsule();
    for (const bool up : {true, false}) {
        steps.clear();
        CardNode &button = up ? plus(*capsule) : minus(*capsule);
        // The button's state and the node's events are set apart from each other: the repeater
        // asks the context whether the button is down, so both must tell the same story.
        context.buttons.pressed = true;
        button.pointerPressed(centre(button));
        EXPECT_EQ(steps, QList<bool>{up});
        context.buttons.pressed = false;
        button.pointerReleased(centre(button), true);
        // A second with the button up: a hold left running, or a click counted on top of the
        // press, would show as an extra step.
        context.manualScheduler.advanceSeconds(1);
        EXPECT_EQ(steps, QList<bool>{up});
    }
    // The keyboard or assistive technology steps once too.
    steps.clear();
    plus(*capsule).accessibleActivate();
    EXPECT_EQ(steps, QList<bool>{true});
    EXPECT_EQ(plus(*capsule).accessibleName(), u"Increase"_s);
    EXPECT_EQ(minus(*capsule).accessibleName(), u"Decrease"_s);
    EXPECT_EQ(plus(*capsule).hoverIdentity(), tally.id);
}

TEST_F(InlineCapsulesTest, AHeldStepRepeatsAcrossRebuildsUntilTheRelease)
{
    const struct
    {
        double heldSeconds;
        qsizetype steps;
    } cases[] = {{1.0, 9}, {0.3, 1}};
    for (const auto &c : cases) {
        steps.clear();
        context.buttons.pressed = true;
        {
            // Destroyed at the closing brace, before the clock moves, so the hold must not depend
            // on this node.
            auto pressedCapsule = tallyCapsule();
            plus(*pressedCapsule).pointerPressed(centre(plus(*pressedCapsule)));
        }
        // The owner hands a new preview on every step: the hold outlives the nodes.
        auto capsule = tallyCapsule();
        // One step at the press and eight repeats, at 0.4 s and then 0.08 s apart, make 9 in one
        // second; 0.3 s ends before the first repeat.
        context.manualScheduler.advanceSeconds(c.heldSeconds);
        context.buttons.pressed = false;
        // The release goes to a node that never saw the press and reaches the hold through the
        // shared capsule state.
        plus(*capsule).pointerReleased(centre(plus(*capsule)), true);
        context.manualScheduler.advanceSeconds(1);
        EXPECT_EQ(steps.size(), c.steps) << "held " << c.heldSeconds << " s";
        EXPECT_FALSE(context.capsuleState(tally.id).repeater->heldButton());
    }
}

TEST_F(InlineCapsulesTest, DraggingOffTheButtonEndsTheHoldWithoutAStepAtTheRelease)
{
    auto capsule = tallyCapsule();
    CardNode &button = minus(*capsule);
    context.buttons.pressed = true;
    button.pointerPressed(centre(button));
    button.pointerDragged({-50, -50});
    // The button is still down in the context, so only the drag can have ended the hold. The
    // single step left is the one at the press.
    context.manualScheduler.advanceSeconds(1);
    button.pointerReleased({-50, -50}, false);
    EXPECT_EQ(steps, QList<bool>{false});
}

TEST_F(InlineCapsulesTest, AbsentCallbacksLeaveCapsulesThatTakeNoPointer)
{
    auto bare = tallyCapsule(false);
    EXPECT_EQ(interactiveNodes(*bare).size(), 0u);
    EXPECT_FALSE(plus(*bare).hoverIdentity());

    auto label = reminderCapsule(false);
    EXPECT_FALSE(label->isInteractive());
    // Sent directly, past the hit test: without an action the capsule must ignore it and keep its
    // resting fill.
    label->pointerEntered();
    EXPECT_EQ(label->hoverAmount(), 0);
    EXPECT_EQ(label->fill(label->hoverAmount()), label->fill(0));
}

TEST_F(InlineCapsulesTest, AReminderCapsuleOpensItsReminderAndSaysWhetherItIsOn)
{
    auto capsule = reminderCapsule(true);
    const QPointF middle = centre(*capsule);
    EXPECT_EQ(capsule->interactiveNodeAt(middle), capsule.get());
    EXPECT_EQ(capsule->cursorAt(middle), Qt::PointingHandCursor);
    EXPECT_EQ(capsule->hoverIdentity(), reminder.id);
    // No press comes first: a release on the capsule is enough to activate it. The accessible
    // action is the second of the two activations counted below.
    capsule->pointerReleased(middle, true);
    capsule->accessibleActivate();
    EXPECT_EQ(activations, 2);
    EXPECT_EQ(capsule->accessibleName(), u"Call Mum"_s);
    EXPECT_EQ(capsule->accessibleValue(), u"Off"_s);

    // Hovered, the plate darkens towards the text colour and the look eases there.
    capsule->pointerEntered();
    // Half a second is enough for the easing to finish, so the amount is exactly 1 and not just
    // close to it.
    context.manualScheduler.advanceSeconds(0.5);
    EXPECT_EQ(capsule->hoverAmount(), 1);
    EXPECT_LT(capsule->fill(1).lightnessF(), capsule->fill(0).lightnessF());
}
