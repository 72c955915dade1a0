/*
 * Drives the focus timer mini on a hand-moved clock and checks its time text, its start and pause
 * button and its header. A test fills the preview first and then calls build(), which makes the
 * node tree from it; after changing the preview, the tests build again. Time passes when the
 * manual scheduler is advanced, so readings and repaint counts can be exact. Taps come back
 * through the mini's callback into `reported`.
 */
#include "MiniTestSupport.h"
#include "cardbody/FakeCardBodyContext.h"
#include "library/minis/MiniFittedLineNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/widgetcards/FocusTimerMini.h"

#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

class FocusTimerMiniTest : public ::testing::Test
{
protected:
    FocusTimerMiniTest()
    {
        mini.preview.kind = StructuredCardPreview::Kind::focusTimer;
        mini.preview.objectID = QUuid::createUuid();
        mini.textColor = Qt::black;
        mini.onObjectControlTap = [this](const QUuid &objectID, const FanObjectControl &control) {
            EXPECT_EQ(objectID, mini.preview.objectID);
            reported.append(control);
        };
    }

    Date now() const { return context.manualScheduler.clock().now(); }
    void build()
    {
        root = FocusTimerMini::make(mini, context);
        layOut();
    }
    void layOut() { root->frame = QRectF(QPointF(), root->layout(220)); }
    // Lays out again, then reads the first fitted line in the tree, which therefore has to stay
    // the clock. A new layout alone does not move the time on: while the body is hidden the old
    // text stays.
    QString clock()
    {
        layOut();
        return nodesOfType<MiniFittedLineNode>(*root).front()->shownText();
    }
    QStringList headerTexts()
    {
        QStringList texts;
        for (MiniTextLineNode *line : nodesOfType<MiniTextLineNode>(*root))
            texts.append(line->shownText());
        return texts;
    }

    FakeCardBodyContext context;
    StructuredCardMiniView mini;
    // Declared after the context and the mini, so the nodes are destroyed before both.
    std::unique_ptr<CardNode> root;
    QList<FanObjectControl> reported;
};

TEST_F(FocusTimerMiniTest, RunningStopwatchTicksEverySecond)
{
    context.manualScheduler.advanceSeconds(1000);
    mini.preview.focusIsRunning = true;
    mini.preview.focusIsStopwatch = true;
    mini.preview.focusRunMark = now().addingSeconds(-10);
    // The 65 s already counted plus the 10 s since the run mark make 75 s, shown as 01:15.
    mini.preview.focusPausedInterval = 65;
    build();
    EXPECT_EQ(clock(), QStringLiteral("01:15"));
    const int repaints = context.repaints;
    context.manualScheduler.advanceSeconds(1);
    EXPECT_GT(context.repaints, repaints);
    EXPECT_EQ(clock(), QStringLiteral("01:16"));
}

TEST_F(FocusTimerMiniTest, RunningTimerCountsDownToZero)
{
    mini.preview.focusIsRunning = true;
    // For a timer the run mark lies ahead. The 90.4 s left read 01:30; after 91 s the mark is 0.6
    // s in the past, where the clock must stay at 00:00 and not go negative.
    mini.preview.focusRunMark = now().addingSeconds(90.4);
    build();
    EXPECT_EQ(clock(), QStringLiteral("01:30"));
    context.manualScheduler.advanceSeconds(91);
    EXPECT_EQ(clock(), QStringLiteral("00:00"));
}

TEST_F(FocusTimerMiniTest, StoppedClockRedrawsHourlyOnly)
{
    // 1500 s is 25 minutes. Nothing runs, so the first repaint comes when 3600 s have gone by:
    // none at 3599, one a second later.
    mini.preview.focusSeconds = 1500;
    build();
    EXPECT_EQ(clock(), QStringLiteral("25:00"));
    context.manualScheduler.advanceSeconds(3599);
    EXPECT_EQ(context.repaints, 0);
    context.manualScheduler.advanceSeconds(1);
    EXPECT_EQ(context.repaints, 1);
}

TEST_F(FocusTimerMiniTest, ClockStopsWhileTheBodyIsHiddenAndStopsWithItsNode)
{
    // The widget starts out hidden, so building a running clock must leave nothing scheduled.
    QWidget body;
    context.ownerObject = &body;
    mini.preview.focusIsRunning = true;
    mini.preview.focusIsStopwatch = true;
    mini.preview.focusRunMark = now();
    build();
    EXPECT_EQ(context.manualScheduler.pendingCount(), 0);

    body.show();
    context.manualScheduler.advanceSeconds(2);
    EXPECT_EQ(clock(), QStringLiteral("00:02"));
    // Hiding cancels the pending tick, and the 5 s that pass meanwhile do not show, even after the
    // layout in clock(). Showing again catches up from the run mark: 2 + 5 gives 00:07.
    body.hide();
    EXPECT_EQ(context.manualScheduler.pendingCount(), 0);
    context.manualScheduler.advanceSeconds(5);
    EXPECT_EQ(clock(), QStringLiteral("00:02"));

    body.show();
    EXPECT_EQ(clock(), QStringLiteral("00:07"));
    // Destroying the nodes has to cancel the tick as well, or it could fire for a node that is
    // gone.
    root.reset();
    EXPECT_EQ(context.manualScheduler.pendingCount(), 0);
    // The widget dies at the end of this test while the context lives on in the fixture, so the
    // owner is put back first.
    context.ownerObject = &context.defaultOwner;
}

TEST_F(FocusTimerMiniTest, ToggleReportsFocusToggleWithTheRunningLabel)
{
    build();
    std::vector<CardNode *> controls = interactiveNodes(*root);
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls.front()->accessibleName(), QStringLiteral("Start"));
    EXPECT_EQ(controls.front()->frame.size(), QSizeF(28, 28));
    controls.front()->accessibleActivate();
    EXPECT_EQ(reported,
              QList<FanObjectControl>{FanObjectControl::of(FanObjectControl::Kind::focusToggle)});

    // build() replaces the tree, so the pointers in `controls` are dead from here on and the
    // button is looked up again.
    mini.preview.focusIsRunning = true;
    build();
    EXPECT_EQ(interactiveNodes(*root).front()->accessibleName(), QStringLiteral("Pause"));

    mini.onObjectControlTap = {};
    build();
    EXPECT_TRUE(interactiveNodes(*root).empty());
}

TEST_F(FocusTimerMiniTest, HeaderShowsThePhaseOnlyWhenItDiffersFromTheTitle)
{
    build();
    EXPECT_EQ(headerTexts(), QStringList{QStringLiteral("Timer")});
    // Blanks around the title are trimmed. The title comes first and the phase second, an order
    // the checks below rely on.
    mini.preview.focusTitle = QStringLiteral(" Essay ");
    mini.preview.focusPhaseLabel = QStringLiteral("Focus");
    build();
    EXPECT_EQ(headerTexts(), (QStringList{QStringLiteral("Essay"), QStringLiteral("Focus")}));

    // In a narrow card the phase keeps its width at the trailing edge and the title is cut.
    mini.preview.focusTitle = QStringLiteral("A title far too long for the narrow card");
    // Made directly, because build() would lay out at 220 and the cut title needs a width of 90.
    root = FocusTimerMini::make(mini, context);
    root->frame = QRectF(QPointF(), root->layout(90));
    const std::vector<MiniTextLineNode *> lines = nodesOfType<MiniTextLineNode>(*root);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]->shownText(), QStringLiteral("Focus"));
    EXPECT_TRUE(lines[0]->shownText().endsWith(QChar(0x2026)));
    EXPECT_DOUBLE_EQ(lines[1]->rootFrame().right(), 90);
}
