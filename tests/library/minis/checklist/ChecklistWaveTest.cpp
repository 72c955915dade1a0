/*
 * Plays a checklist's completion wave on a clock the tests advance by hand and reads which rows
 * are lit at chosen moments. The fixture supplies three items and a toggle handler. A test starts
 * the wave by building the checklist incomplete and then complete, moves time on, and looks at the
 * rows and the light held in the mini's state.
 */
#include "ChecklistMiniFixture.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/checklist/ChecklistWave.h"

class ChecklistWaveTest : public ChecklistMiniFixture
{
protected:
    ChecklistWaveTest()
    {
        takeToggles();
        for (int index = 0; index < 3; ++index)
            addItem(QStringLiteral("Item %1").arg(index), true);
    }
    // The owner hands in the checklist first incomplete, then complete.
    void complete()
    {
        // The wave answers a change between two builds, so the incomplete state has to be built
        // first. Setting both values before one build would start nothing.
        mini.preview.checklistIsComplete = false;
        build();
        mini.preview.checklistIsComplete = true;
        build();
    }
    QSet<int> lit() { return state().checklistWaveRows; }
};

TEST_F(ChecklistWaveTest, BecomingCompleteLightsTheRowsOneAfterTheOther)
{
    complete();
    // Advancing by zero runs what is already due, which is row 0. The others follow 0.075 s apart:
    // rows 1 and 2 light at 0.075 and 0.15. At 0.18 row 0 is out again, and by 0.34 so is row 2.
    advance(0);
    EXPECT_EQ(lit(), QSet<int>{0});
    advance(0.075);
    EXPECT_EQ(lit(), (QSet<int>{0, 1}));
    advance(0.075);
    EXPECT_EQ(lit(), (QSet<int>{0, 1, 2}));
    advance(0.03);
    EXPECT_EQ(lit(), (QSet<int>{1, 2}));
    advance(0.16);
    EXPECT_TRUE(lit().isEmpty());
    advance(1);
    EXPECT_EQ(ChecklistWave::light(state(), 0), 0);
}

TEST_F(ChecklistWaveTest, ALitRowSwellsItsBoxAndBrightens)
{
    complete();
    const QImage before = paintedOnWhite(*root);
    // Counted after both builds, so an increase can come only from the wave's own steps.
    const int repaints = context.repaints;
    advance(0.1);
    EXPECT_GT(ChecklistWave::light(state(), 0), 0.5);
    EXPECT_GT(context.repaints, repaints);
    EXPECT_NE(paintedOnWhite(*root), before);
}

TEST_F(ChecklistWaveTest, NoWaveUnderReduceMotionWhenDisabledOrWithoutToggles)
{
    const std::function<void()> setups[] = {
        [this] { context.reduceMotionOn = true; },
        [this] { mini.preview.checklistCompletionWaveEnabled = false; },
        [this] { mini.onChecklistItemToggle = {}; },
    };
    for (const auto &setup : setups) {
        // All three conditions are restored before each setup, so exactly one of them holds the
        // wave back in a round.
        context.reduceMotionOn = false;
        mini.preview.checklistCompletionWaveEnabled = true;
        takeToggles();
        setup();
        complete();
        advance(0.1);
        EXPECT_TRUE(lit().isEmpty());
        advance(1);
    }
}

TEST_F(ChecklistWaveTest, AChecklistCompleteWhenFirstShownPlaysNoWave)
{
    mini.preview.checklistIsComplete = true;
    build();
    build();
    advance(0.1);
    EXPECT_TRUE(lit().isEmpty());
    // Dark rows alone could mean a wave still to come; an empty scheduler shows that none was
    // planned.
    EXPECT_EQ(context.manualScheduler.pendingCount(), 0);
}

TEST_F(ChecklistWaveTest, IncompleteAgainMidWaveLeavesTheRemainingStepsInert)
{
    complete();
    advance(0.08);
    EXPECT_EQ(lit(), (QSet<int>{0, 1}));
    const quint64 generation = state().checklistWaveGeneration;
    mini.preview.checklistIsComplete = false;
    build();
    // The raised generation sets the abandoned wave's steps apart from current ones. Row 2's step,
    // due at 0.15, falls within the last advance and must light nothing.
    EXPECT_GT(state().checklistWaveGeneration, generation);
    EXPECT_TRUE(lit().isEmpty());
    advance(0.05);
    EXPECT_TRUE(lit().isEmpty());
    advance(1);
    EXPECT_TRUE(lit().isEmpty());
}

TEST_F(ChecklistWaveTest, ANewWaveBetweenTheHalvesOfAStepKeepsItsOwnRows)
{
    complete();
    advance(0.1);
    // Unchecked and checked again before row 0's removal is due.
    complete();
    advance(0);
    EXPECT_EQ(lit(), QSet<int>{0});
    // The clock now stands at 0.19 since the first wave began. That wave's step for row 2 (0.15)
    // and its removal of row 0 (by 0.18) have both come due, yet only the second wave's rows 0 and
    // 1 may show.
    advance(0.09);
    EXPECT_EQ(lit(), (QSet<int>{0, 1}));
}

TEST_F(ChecklistWaveTest, DisappearingResetsTheWave)
{
    complete();
    advance(0.08);
    EXPECT_FALSE(ChecklistMini::disappeared(state()));
    // No time passes after disappearing, so rows and light must drop at once rather than fade.
    EXPECT_TRUE(lit().isEmpty());
    EXPECT_EQ(ChecklistWave::light(state(), 0), 0);
    advance(1);
    EXPECT_TRUE(lit().isEmpty());
}
