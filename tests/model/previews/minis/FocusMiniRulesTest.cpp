/*
 * Checks the clock text, tick interval and title of a small focus preview. clockText works from
 * the preview and a moment passed in, so the tests move time by passing a later Date instead of
 * waiting. A running clock derives its seconds from the run mark, while a stopped one shows the
 * stored seconds.
 */
#include "model/previews/StructuredCardPreview.h"
#include "model/previews/minis/FocusMiniRules.h"
#include "model/values/Date.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

const Date focusNow(800000000);

// The run mark has two meanings: for a stopwatch it is the moment the run began, for a timer the
// moment it ends. The paused interval holds seconds that a stopwatch adds to its current run.
StructuredCardPreview runningFocus(bool stopwatch, std::optional<Date> runMark, double paused = 0)
{
    StructuredCardPreview preview;
    preview.kind = StructuredCardPreview::Kind::focusTimer;
    preview.focusIsRunning = true;
    preview.focusIsStopwatch = stopwatch;
    preview.focusRunMark = runMark;
    preview.focusPausedInterval = paused;
    return preview;
}

} // namespace

TEST(FocusMiniRulesTest, RunningStopwatchCountsUpFromItsRun)
{
    // 65 earlier seconds and 10 of the current run make 75, shown as 01:15. Without a run mark the
    // earlier seconds stand alone, so 125 reads 02:05.
    const StructuredCardPreview watch = runningFocus(true, focusNow.addingSeconds(-10), 65);
    EXPECT_EQ(FocusMiniRules::clockText(watch, focusNow), QStringLiteral("01:15"));
    EXPECT_EQ(FocusMiniRules::clockText(watch, focusNow.addingSeconds(1)), QStringLiteral("01:16"));
    EXPECT_EQ(FocusMiniRules::clockText(runningFocus(true, std::nullopt, 125), focusNow),
              QStringLiteral("02:05"));
}

TEST(FocusMiniRulesTest, RunningTimerCountsDownAndNeverBelowZero)
{
    const StructuredCardPreview timer = runningFocus(false, focusNow.addingSeconds(90.4));
    EXPECT_EQ(FocusMiniRules::clockText(timer, focusNow), QStringLiteral("01:30"));
    // The timer ended 109.6 seconds before this moment, and the negative rest is shown as zero.
    EXPECT_EQ(FocusMiniRules::clockText(timer, focusNow.addingSeconds(200)), QStringLiteral("00:00"));
    // Hours appear once needed and are not padded: 3723 seconds is 1:02:03. The 400000 seconds
    // below are over 111 hours and are capped at 99:59:59.
    EXPECT_EQ(FocusMiniRules::clockText(runningFocus(false, focusNow.addingSeconds(3723)), focusNow),
              QStringLiteral("1:02:03"));
    EXPECT_EQ(FocusMiniRules::clockText(runningFocus(false, focusNow.addingSeconds(400000)), focusNow),
              QStringLiteral("99:59:59"));
}

TEST(FocusMiniRulesTest, StoppedClockShowsItsSecondsAndTicksHourly)
{
    StructuredCardPreview stopped;
    stopped.focusSeconds = 1500;
    EXPECT_EQ(FocusMiniRules::clockText(stopped, focusNow), QStringLiteral("25:00"));
    // A stopped clock's text does not change with time, so an hourly tick is enough; a running one
    // ticks each second.
    EXPECT_EQ(FocusMiniRules::tickSeconds(stopped), 3600);
    stopped.focusSeconds.reset();
    EXPECT_EQ(FocusMiniRules::clockText(stopped, focusNow), QStringLiteral("00:00"));
    // Infinity has no digits to show, so it is treated like missing seconds.
    stopped.focusSeconds = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FocusMiniRules::clockText(stopped, focusNow), QStringLiteral("00:00"));
    EXPECT_EQ(FocusMiniRules::tickSeconds(runningFocus(true, focusNow)), 1);
}

TEST(FocusMiniRulesTest, TitleFallsBackToThePhase)
{
    StructuredCardPreview preview;
    EXPECT_EQ(FocusMiniRules::phase(preview), QStringLiteral("Timer"));
    EXPECT_EQ(FocusMiniRules::title(preview), QStringLiteral("Timer"));
    preview.focusIsStopwatch = true;
    // A title of whitespace counts as missing, and the phase takes its place; with no phase label,
    // that is the stopwatch or timer word.
    preview.focusTitle = QStringLiteral("  \n");
    EXPECT_EQ(FocusMiniRules::title(preview), QStringLiteral("Stopwatch"));
    preview.focusPhaseLabel = QStringLiteral(" Short Break");
    preview.focusTitle = QStringLiteral(" Essay ");
    // The phase label keeps its leading space, whereas the title is trimmed.
    EXPECT_EQ(FocusMiniRules::phase(preview), QStringLiteral(" Short Break"));
    EXPECT_EQ(FocusMiniRules::title(preview), QStringLiteral("Essay"));
}
