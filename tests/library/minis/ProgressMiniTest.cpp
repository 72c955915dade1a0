/*
 * Drives a progress card through a node host with simulated pointer events and a hand-advanced
 * clock. A drag writes its amount into the view state kept by the context, the release reports it
 * through the card's callback, and the amount stays on show until the preview changes or a second
 * has passed. Because that state lives outside the node tree, it outlasts a rebuild of the card.
 * The tests read results from the reported controls, the shown texts, the state and painted
 * pixels.
 */
#include "MiniTestSupport.h"
#include "cardbody/FakeCardBodyContext.h"
#include "library/cardbody/CardHoverLedger.h"
#include "library/cardbody/CardNodeHost.h"
#include "library/minis/MiniFittedLineNode.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/widgetcards/ProgressBarNode.h"
#include "library/minis/widgetcards/ProgressMini.h"
#include "library/minis/widgetcards/ProgressScrubNode.h"
#include "model/previews/minis/HoldRepeat.h"
#include "platform/input/HapticFeedback.h"

#include <gtest/gtest.h>

namespace {

// Keeps the patterns in the order they were asked for, so a test can compare the whole sequence.
class RecordingProgressHaptics final : public HapticFeedback
{
public:
    void perform(Pattern pattern) override { patterns.append(pattern); }
    QList<Pattern> patterns;
};

} // namespace

// The card stands at 10 of 100 with a step of 5, so a share of the bar's width times 100 is the
// amount under the pointer.
class ProgressMiniTest : public ::testing::Test
{
protected:
    ProgressMiniTest()
    {
        mini.preview.kind = StructuredCardPreview::Kind::progress;
        mini.preview.objectID = QUuid::createUuid();
        mini.preview.progressTitle = QStringLiteral("Reading");
        mini.preview.progressCurrent = 10;
        mini.preview.progressTarget = 100;
        mini.preview.progressStep = 5;
        mini.textColor = Qt::black;
        // Has to be set before build(), since the card gets its controls only when there is a
        // callback to report to.
        mini.onObjectControlTap = [this](const QUuid &objectID, const FanObjectControl &control) {
            EXPECT_EQ(objectID, mini.preview.objectID);
            reported.append(control);
        };
        HapticFeedback::setShared(&haptics);
        build();
    }
    // The shared pointer is cleared here, before the haptics member it points to is destroyed.
    ~ProgressMiniTest() override { HapticFeedback::setShared(nullptr); }

    // A new render of the card, as the owner hands one in.
    void build()
    {
        // Replacing the root destroys the old tree, so references to its nodes end here and have
        // to be looked up again.
        root = ProgressMini::make(mini, context);
        layOut();
        host.setRoot(root.get());
    }
    void layOut() { root->frame = QRectF(QPointF(), root->layout(200)); }
    ProgressBarNode &bar() { return *nodesOfType<ProgressBarNode>(*root).front(); }
    // A point on the bar's middle line at `share` of its width, in the root's coordinates.
    QPointF onBar(double share)
    {
        const QRectF frame = bar().rootFrame();
        return {frame.left() + share * frame.width(), frame.center().y()};
    }
    QString valueLine()
    {
        // The shown text dates from the last layout, so a changed amount appears only after a new
        // one.
        layOut();
        return nodesOfType<MiniFittedLineNode>(*root).front()->shownText();
    }
    // The bar's pixel at `share` of its width is the darker fill, not the track.
    bool filledAt(double share)
    {
        const QImage image = paintedOnWhite(*root);
        return qGray(image.pixel(onBar(share).toPoint())) < 128;
    }
    // The knob stands out above the bar's edge at the fill's end.
    bool knobAt(double share)
    {
        const QImage image = paintedOnWhite(*root);
        return qGray(image.pixel((onBar(share) - QPointF(0, 5.5)).toPoint())) < 128;
    }
    // Looked up by the object's ID, which stays the same across build(), so a rebuilt card finds
    // the same state.
    MiniViewState &state() { return context.miniState(mini.preview.objectID); }

    FakeCardBodyContext context;
    CardHoverLedger ledger;
    // Cursor changes are ignored here; the tests ask the node for its cursor instead.
    CardNodeHost host{ledger, [](Qt::CursorShape) {
                      }};
    StructuredCardMiniView mini;
    std::unique_ptr<CardNode> root;
    QList<FanObjectControl> reported;
    RecordingProgressHaptics haptics;
};

TEST_F(ProgressMiniTest, ReleaseReportsTheAmountSnappedToTheStep)
{
    EXPECT_TRUE(knobAt(0.1));
    host.pointerPressed(onBar(0.2));
    host.pointerMoved(onBar(0.43));
    EXPECT_TRUE(reported.isEmpty());
    host.pointerReleased(onBar(0.43));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported.front().kind, FanObjectControl::Kind::progressSetFraction);
    // 0.43 of 100 is 43, whose nearest multiple of 5 is 45, hence 0.45.
    EXPECT_DOUBLE_EQ(reported.front().fraction, 0.45);
}

TEST_F(ProgressMiniTest, DraggedBeyondTheEndsGivesTheTargetOrZero)
{
    host.pointerPressed(onBar(0.5));
    host.pointerMoved(onBar(0.5) + QPointF(500, 0));
    // The state holds an amount, not a share, and stops at the target however far the pointer
    // goes.
    EXPECT_EQ(state().scrubbingProgress, 100);
    host.pointerMoved(onBar(0) - QPointF(500, 0));
    host.pointerReleased(onBar(0) - QPointF(500, 0));
    EXPECT_EQ(reported.back(), FanObjectControl::setFraction(0));
}

TEST_F(ProgressMiniTest, HitAreaReachesAroundTheBar)
{
    // The area reaches at least 9 above the middle line and 7 before the bar's start, but not 14
    // below the line.
    EXPECT_NE(
        dynamic_cast<ProgressScrubNode *>(root->interactiveNodeAt(onBar(0.5) - QPointF(0, 9))),
        nullptr);
    EXPECT_NE(dynamic_cast<ProgressScrubNode *>(root->interactiveNodeAt(onBar(0) - QPointF(7, 0))),
              nullptr);
    EXPECT_EQ(root->interactiveNodeAt(onBar(0.5) + QPointF(0, 14)), nullptr);
}

TEST_F(ProgressMiniTest, DraggedAmountShowsUntilThePreviewCatchesUpOrASecondPasses)
{
    EXPECT_EQ(valueLine(), QStringLiteral("10% \u00B7 10 of 100"));
    ProgressScrubNode &scrub = *nodesOfType<ProgressScrubNode>(*root).front();
    EXPECT_EQ(scrub.cursorAt({}), Qt::OpenHandCursor);
    host.pointerPressed(onBar(0.6));
    EXPECT_EQ(scrub.cursorAt({}), Qt::ClosedHandCursor);
    // The press alone takes the amount to the pointer, without any movement, while the preview
    // still says 10.
    EXPECT_EQ(valueLine(), QStringLiteral("60% \u00B7 60 of 100"));
    host.pointerReleased(onBar(0.6));
    // 0.3 lies between the preview's 10 % and the dragged 60 %, so this pixel tells which of the
    // two is painted.
    EXPECT_TRUE(filledAt(0.3));
    EXPECT_EQ(valueLine(), QStringLiteral("60% \u00B7 60 of 100"));

    // A render with the same amount keeps it; a second later the preview's amount is back.
    build();
    // The second counts from the release: 0.9 and 0.1 add up to it, and the rebuild in between
    // does not start it anew.
    context.manualScheduler.advanceSeconds(0.9);
    EXPECT_EQ(valueLine(), QStringLiteral("60% \u00B7 60 of 100"));
    context.manualScheduler.advanceSeconds(0.1);
    EXPECT_EQ(valueLine(), QStringLiteral("10% \u00B7 10 of 100"));
    EXPECT_FALSE(filledAt(0.3));
}

TEST_F(ProgressMiniTest, NewPreviewAmountDropsTheCommittedOneAndAnOldClearLeavesANewerCommit)
{
    host.pointerPressed(onBar(0.6));
    host.pointerReleased(onBar(0.6));
    // The preview now has the dragged amount itself, so the committed one is no longer needed.
    mini.preview.progressCurrent = 60;
    build();
    EXPECT_EQ(state().committedProgress, std::nullopt);

    host.pointerPressed(onBar(0.3));
    host.pointerReleased(onBar(0.3));
    context.manualScheduler.advanceSeconds(0.5);
    host.pointerPressed(onBar(0.8));
    host.pointerReleased(onBar(0.8));
    // The commit of 30 would be cleared at 1.0 s and that of 80, made at 0.5 s, at 1.5 s. The
    // clock now stands at 1.2 s, past the first clear, and 80 has to be still there; the last 0.3
    // s bring its own clear.
    context.manualScheduler.advanceSeconds(0.7);
    EXPECT_EQ(state().committedProgress, 80);
    context.manualScheduler.advanceSeconds(0.3);
    EXPECT_EQ(state().committedProgress, std::nullopt);
}

TEST_F(ProgressMiniTest, HapticsFollowTheDragButNotItsFirstMovement)
{
    host.pointerPressed(onBar(0.5));
    // The press takes the amount from 10 to 50 and still gives no feedback.
    EXPECT_TRUE(haptics.patterns.isEmpty());
    host.pointerMoved(onBar(0.52)); // still 50 % once snapped to the step
    EXPECT_TRUE(haptics.patterns.isEmpty());
    host.pointerMoved(onBar(0.7));
    host.pointerMoved(onBar(1));
    host.pointerMoved(onBar(1.1));
    // Reaching 70 gives the alignment and reaching the target the level change. At 1.1 the amount
    // is still held at 100, so nothing is added.
    EXPECT_EQ(haptics.patterns,
              (QList<HapticFeedback::Pattern>{HapticFeedback::Pattern::alignment,
                                              HapticFeedback::Pattern::levelChange}));
    host.pointerReleased(onBar(1.1));
}

TEST_F(ProgressMiniTest, AssistiveTechnologiesReadAndStepTheBar)
{
    ProgressScrubNode &scrub = *nodesOfType<ProgressScrubNode>(*root).front();
    EXPECT_EQ(scrub.accessibleName(), QStringLiteral("Progress"));
    EXPECT_EQ(scrub.accessibleValue(), QStringLiteral("10%"));
    EXPECT_EQ(scrub.accessiblePercent(), 10);
    // The steps are reported as plain increase and decrease, the same kinds the buttons use, not
    // as a fraction.
    scrub.accessibleIncrement();
    scrub.accessibleDecrement();
    EXPECT_EQ(reported, (QList<FanObjectControl>{
                            FanObjectControl::of(FanObjectControl::Kind::progressIncrease),
                            FanObjectControl::of(FanObjectControl::Kind::progressDecrease)}));

    // Beyond the target the value line passes 100 %, the read value does not.
    mini.preview.progressCurrent = 150;
    build();
    // The scrub reference from above belongs to the tree that build() destroyed, so the node is
    // looked up afresh.
    EXPECT_EQ(nodesOfType<ProgressScrubNode>(*root).front()->accessibleValue(),
              QStringLiteral("100%"));
    EXPECT_EQ(valueLine(), QStringLiteral("150% \u00B7 150 of 100"));
}

TEST_F(ProgressMiniTest, HeldStepButtonRepeatsAndItsClickAddsNothing)
{
    std::vector<CardNode *> controls = interactiveNodes(*root);
    // Found by its name, so the order of the controls does not matter.
    const auto plus = std::find_if(controls.begin(), controls.end(), [](CardNode *node) {
        return node->accessibleName() == QStringLiteral("Increase");
    });
    ASSERT_NE(plus, controls.end());
    const QPointF centre = (*plus)->rootFrame().center();
    host.pointerPressed(centre);
    host.pointerReleased(centre);
    EXPECT_EQ(reported, QList<FanObjectControl>{
                            FanObjectControl::of(FanObjectControl::Kind::progressIncrease)});

    reported.clear();
    context.manualScheduler.advanceSeconds(0.1);
    // Stands for the mouse button being down while the clock advances; it is let go before the
    // release is sent.
    context.buttons.pressed = true;
    host.pointerPressed(centre);
    // Just past the initial delay, so exactly one repeat comes due. The release that follows must
    // not add a progressIncrease as the quick click above did.
    context.manualScheduler.advanceSeconds(
        HoldRepeat::initialDelaySeconds(HoldRepeatKind::progress) + 0.01);
    context.buttons.pressed = false;
    host.pointerReleased(centre);
    EXPECT_EQ(reported, QList<FanObjectControl>{FanObjectControl::repeat(
                            FanObjectControl::Kind::progressRepeat, true)});
}

TEST_F(ProgressMiniTest, WithoutTheCallbackTheBarIsAPicture)
{
    mini.onObjectControlTap = {};
    build();
    EXPECT_TRUE(interactiveNodes(*root).empty());
    host.pointerPressed(onBar(0.8));
    host.pointerReleased(onBar(0.8));
    EXPECT_EQ(state().committedProgress, std::nullopt);
    // The amount is still 10 %, where the knob would stand if the bar could be dragged.
    EXPECT_FALSE(knobAt(0.1));
}

TEST_F(ProgressMiniTest, DisappearingDropsTheDragAndTheCommit)
{
    host.pointerPressed(onBar(0.3));
    host.pointerReleased(onBar(0.3));
    // Leaves a drag open on top of the commit of 30, so both amounts and a waiting clear exist
    // when the card disappears.
    host.pointerPressed(onBar(0.6));
    ProgressMini::disappeared(state());
    EXPECT_EQ(state().scrubbingProgress, std::nullopt);
    EXPECT_EQ(state().committedProgress, std::nullopt);
    EXPECT_FALSE(state().progressTrackHovered);
    // The clear that the commit had scheduled is cancelled as well, not merely left to find
    // nothing.
    EXPECT_EQ(context.manualScheduler.pendingCount(), 0);
}
