/*
 * Checks the focus timer record: reading it from JSON with defaults and limits, and the steps that
 * start, pause, reset and advance it. Those steps return a changed copy, so the tests chain them
 * and pass in the time instead of waiting. A run is kept as two values: runMark, the end date of a
 * focus, break or timer run, is set only while running, and pausedInterval holds the clock while
 * stopped. The mode, phase and lengths decide which value a stopped clock starts from.
 */
#include "JsonTestSupport.h"
#include "model/objects/cards/FloatingFocusTimer.h"
#include "model/objects/cards/FocusTimerFinish.h"

#include <cmath>

TEST(FocusTimerRecordTest, AnEmptyObjectTakesEveryDefault)
{
    // Taken before reading, so addedAt >= before shows that a missing date is filled with the time
    // of reading.
    const Date before = Date::now();
    const auto timer = decoded<FloatingFocusTimer>("{}");
    EXPECT_EQ(timer.colorTheme, FloatingObjectColorTheme::followNote);
    EXPECT_FALSE(timer.id.isNull());
    EXPECT_EQ(timer.mode, FloatingFocusTimer::Mode::focus);
    EXPECT_EQ(timer.phase, FloatingFocusTimer::Phase::focus);
    EXPECT_EQ(timer.focusDuration, 1500);
    EXPECT_EQ(timer.shortBreakDuration, 300);
    EXPECT_EQ(timer.longBreakDuration, 900);
    EXPECT_EQ(timer.timerDuration, 900);
    EXPECT_EQ(timer.sessionsBeforeLongBreak, 4);
    EXPECT_EQ(timer.completedSessions, 0);
    // No pausedInterval was given, so the clock rests at the full focus length, 25 minutes.
    EXPECT_EQ(timer.pausedInterval, 1500);
    EXPECT_EQ(timer.scale, 1);
    EXPECT_EQ(timer.x, 40);
    EXPECT_EQ(timer.y, 60);
    EXPECT_EQ(timer.finishSound, ReminderSound::none) << "new timers use drop; a missing key none";
    EXPECT_TRUE(timer.fadeBorderWhileRunning);
    EXPECT_FALSE(timer.autoStartBreaks);
    EXPECT_EQ(timer.runMark, std::nullopt);
    EXPECT_GE(timer.addedAt, before);

    const QJsonObject written = encoded(timer);
    for (const char *absent : {"title", "customColorHex", "runMark"})
        EXPECT_FALSE(written.contains(QLatin1StringView(absent))) << absent;
    EXPECT_EQ(decoded<FloatingFocusTimer>(QJsonValue(written)), timer);
}

TEST(FocusTimerRecordTest, EveryValueIsHeldToItsLimits)
{
    const auto read = [](const char *json) {
        return decoded<FloatingFocusTimer>(json);
    };
    // focusDuration is held to 60...86400 seconds, a minute to a day; a value of the wrong type
    // takes the default instead of a limit.
    EXPECT_EQ(read(R"({"focusDuration": 10})").focusDuration, 60);
    EXPECT_EQ(read(R"({"focusDuration": 100000})").focusDuration, 86400);
    EXPECT_EQ(read(R"({"focusDuration": "long"})").focusDuration, 1500);
    EXPECT_EQ(read(R"({"timerDuration": 5})").timerDuration, 60);
    EXPECT_EQ(read(R"({"sessionsBeforeLongBreak": 0})").sessionsBeforeLongBreak, 1);
    EXPECT_EQ(read(R"({"sessionsBeforeLongBreak": 99})").sessionsBeforeLongBreak, 12);
    EXPECT_EQ(read(R"({"completedSessions": -3})").completedSessions, 0);
    EXPECT_EQ(read(R"({"completedSessions": 20})").completedSessions, 12);
    EXPECT_EQ(read(R"({"scale": 2})").scale, 1);
    EXPECT_EQ(read(R"({"scale": 0.5})").scale, 0.8);
    EXPECT_EQ(read(R"({"x": 5000000})").x, 1'000'000);
    EXPECT_EQ(read(R"({"y": "up"})").y, 60);
    // An unknown name reads as the default mode and doesn't fail the whole record.
    EXPECT_EQ(read(R"({"mode": "pomodoro"})").mode, FloatingFocusTimer::Mode::focus);
    EXPECT_EQ(read(R"({"phase": "longBreak"})").phase, FloatingFocusTimer::Phase::longBreak);
    EXPECT_EQ(read(R"({"customColorHex": " #ff8800"})").customColorHex, QStringLiteral("FF8800"));
    EXPECT_EQ(read(R"({"customColorHex": "orange"})").customColorHex, std::nullopt);
    EXPECT_EQ(read(R"({"finishSound": "moo"})").finishSound, ReminderSound::moo);
}

TEST(FocusTimerRecordTest, TheRestingClockFollowsTheDecodedModeAndPhase)
{
    // Without a usable pausedInterval the clock takes the length for the mode and phase, so those
    // and the lengths have to be known first, whatever the key order. The limits come first as
    // well: a 20 s short break is raised to 60, and the clock rests at 60. A readable value is
    // kept, but not below 0.
    const struct
    {
        const char *json;
        double pausedInterval;
    } cases[] = {
        {R"({"mode": "timer", "timerDuration": 600})", 600},
        {R"({"timerDuration": 600, "mode": "timer"})", 600},
        {R"({"mode": "stopwatch"})", 0},
        {R"({"phase": "shortBreak", "shortBreakDuration": 20})", 60},
        {R"({"phase": "longBreak", "longBreakDuration": 1200})", 1200},
        {R"({"pausedInterval": -5})", 0},
        {R"({"pausedInterval": "x", "mode": "timer"})", 900},
        {R"({"pausedInterval": 42.5})", 42.5},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decoded<FloatingFocusTimer>(c.json).pausedInterval, c.pausedInterval) << c.json;
}

TEST(FocusTimerRecordTest, StoppingAndTheRunState)
{
    FloatingFocusTimer timer = decoded<FloatingFocusTimer>(
        R"({"mode": "timer", "timerDuration": 600, "runMark": 740000000, "pausedInterval": 5,
            "phase": "shortBreak", "completedSessions": 2})");
    const FloatingFocusTimer stopped = timer.reset();
    EXPECT_FALSE(stopped.isRunning());
    // The mode decides before the phase: in timer mode the clock returns to the 600 s timer
    // length, though the phase is a short break of 300 s.
    EXPECT_EQ(stopped.pausedInterval, 600);
    EXPECT_EQ(stopped.phase, FloatingFocusTimer::Phase::shortBreak);
    EXPECT_EQ(stopped.completedSessions, 2);

    timer.mode = FloatingFocusTimer::Mode::focus;
    EXPECT_EQ(timer.reset().pausedInterval, 300) << "the short break's length";
    timer.mode = FloatingFocusTimer::Mode::stopwatch;
    EXPECT_EQ(timer.reset().pausedInterval, 0);

    FloatingFocusTimer renamed = stopped;
    renamed.title = QStringLiteral("Deep work");
    // The title isn't part of the run state, so a rename doesn't count as a change of the run.
    EXPECT_TRUE(renamed.sameRunState(stopped));
    EXPECT_FALSE(timer.sameRunState(stopped));
    // The title comes from the left timer, runMark and pausedInterval from the argument, so an
    // edit and a run can be joined without either undoing the other.
    const FloatingFocusTimer merged = renamed.withRunStateOf(timer);
    EXPECT_EQ(merged.title, renamed.title);
    EXPECT_EQ(merged.runMark, timer.runMark);
    EXPECT_EQ(merged.pausedInterval, 5);
}

TEST(FocusTimerRecordTest, AnEndedPhaseAdvancesToTheNext)
{
    using Mode = FloatingFocusTimer::Mode;
    using Phase = FloatingFocusTimer::Phase;
    const Date at(5000);
    FloatingFocusTimer focus;
    focus.runMark = at;
    focus.completedSessions = 3;

    // 3 + 1 = 4 reaches sessionsBeforeLongBreak; breaks don't start by themselves here, so the
    // clock rests at 900.
    FloatingFocusTimer next = focus.advanced(at);
    EXPECT_EQ(next.phase, Phase::longBreak) << "the fourth of four sessions";
    EXPECT_EQ(next.completedSessions, 4);
    EXPECT_FALSE(next.runMark.has_value());
    EXPECT_EQ(next.pausedInterval, 900);

    focus.completedSessions = 1;
    focus.autoStartBreaks = true;
    // 1 + 1 = 2 is short of four, so a short break follows; it ends at 5000 + 300 = 5300.
    next = focus.advanced(at);
    EXPECT_EQ(next.phase, Phase::shortBreak);
    EXPECT_EQ(next.runMark, at.addingSeconds(300)) << "an auto-started break runs from the end";

    focus.completedSessions = 40; // out of range in memory: counted as 11
    EXPECT_EQ(focus.advanced(at).completedSessions, 12);

    FloatingFocusTimer longBreak = focus;
    longBreak.phase = Phase::longBreak;
    longBreak.completedSessions = 4;
    // The end of a long break starts the count again, and autoStartBreaks, still on in this copy,
    // covers breaks only.
    next = longBreak.advanced(at);
    EXPECT_EQ(next.phase, Phase::focus);
    EXPECT_EQ(next.completedSessions, 0);
    EXPECT_FALSE(next.isRunning()) << "focus does not start by itself";

    FloatingFocusTimer timer = focus;
    timer.mode = Mode::timer;
    timer.timerDuration = 120;
    // A plain timer has no next phase: it stops and returns to its full length.
    next = timer.advanced(at);
    EXPECT_FALSE(next.isRunning());
    EXPECT_EQ(next.pausedInterval, 120);

    FloatingFocusTimer stopwatch = focus;
    stopwatch.mode = Mode::stopwatch;
    // A stopwatch has no end to reach, so nothing changes and it keeps running.
    EXPECT_EQ(stopwatch.advanced(at), stopwatch);
}

TEST(FocusTimerRecordTest, AFinishIsRecentForSixtySeconds)
{
    const Date end(1000);
    FloatingFocusTimer timer;
    timer.runMark = end;
    // The limit itself still counts as recent: 1060 - 1000 = 60 keeps the true end, and half a
    // second later the current time is used instead. A missing end gives the current time too.
    EXPECT_EQ(FocusTimerFinish::finishDate(end, Date(1060)), end);
    EXPECT_EQ(FocusTimerFinish::finishDate(end, Date(1060.5)), Date(1060.5));
    EXPECT_EQ(FocusTimerFinish::finishDate(std::nullopt, Date(1010)), Date(1010));
    EXPECT_FALSE(FocusTimerFinish::isStale(timer, Date(1060)));
    EXPECT_TRUE(FocusTimerFinish::isStale(timer, Date(1060.5)));
    EXPECT_FALSE(FocusTimerFinish::isStale(timer, Date(999))) << "not due yet";
    timer.mode = FloatingFocusTimer::Mode::stopwatch;
    // For a stopwatch, runMark isn't an end, so it can't be overdue.
    EXPECT_FALSE(FocusTimerFinish::isStale(timer, Date(5000)));

    // Unseen, the next phase waits whatever its auto-start says.
    FloatingFocusTimer focus;
    focus.runMark = end;
    focus.autoStartBreaks = true;
    const FloatingFocusTimer finished = FocusTimerFinish::finishedUnseen(focus, end);
    EXPECT_EQ(finished.phase, FloatingFocusTimer::Phase::shortBreak);
    EXPECT_FALSE(finished.isRunning());
    EXPECT_EQ(finished.pausedInterval, 300);
}

TEST(FocusTimerRecordTest, TheRunClockStartsPausesAndResets)
{
    const Date d(10'000);
    FloatingFocusTimer focus;
    FloatingFocusTimer running = focus.started(d);
    EXPECT_EQ(running.runMark, d.addingSeconds(1500));
    EXPECT_EQ(running.clockInterval(d.addingSeconds(1)), 1499);
    EXPECT_EQ(running.progressFraction(d.addingSeconds(1125)), 0.75);
    EXPECT_TRUE(running.isTicking(d));
    // The end itself no longer ticks, though runMark stays set until the timer is advanced.
    EXPECT_FALSE(running.isTicking(d.addingSeconds(1500))) << "run out";

    // 600 s left, paused, started again an hour later: 600 s again.
    const FloatingFocusTimer paused = running.paused(d.addingSeconds(900));
    EXPECT_EQ(paused.pausedInterval, 600);
    EXPECT_FALSE(paused.isRunning());
    EXPECT_TRUE(paused.isPaused());
    // The pause has saved the remaining time, not the end date, so the new end is 4500 + 600 =
    // 5100 s after d.
    EXPECT_EQ(paused.started(d.addingSeconds(4500)).clockInterval(d.addingSeconds(4500)), 600);
    EXPECT_EQ(focus.paused(d), focus) << "pausing a stopped timer changes nothing";
    // Stopped with the full 1500 s on the clock counts as unstarted; only a clock that has moved
    // is paused.
    EXPECT_FALSE(focus.isPaused()) << "at the start of its phase";

    const FloatingFocusTimer reset = paused.reset();
    EXPECT_EQ(reset.pausedInterval, 1500);
    EXPECT_EQ(reset.phase, paused.phase);

    FloatingFocusTimer stopwatch = focus.withMode(FloatingFocusTimer::Mode::stopwatch);
    EXPECT_EQ(stopwatch.pausedInterval, 0);
    stopwatch = stopwatch.started(d).paused(d.addingSeconds(10));
    const Date e(50'000);
    // A stopwatch counts up: the 10 s from before the pause plus the 5 s of the new run.
    EXPECT_EQ(stopwatch.started(e).clockInterval(e.addingSeconds(5)), 15);
    // With no length to measure against, the fraction stays 0.
    EXPECT_EQ(stopwatch.progressFraction(e), 0);
    EXPECT_TRUE(stopwatch.isPaused());
}

TEST(FocusTimerRecordTest, ThePrimaryPressFollowsTheState)
{
    const Date now(20'000);
    FloatingFocusTimer focus;
    focus.autoStartBreaks = false;
    auto press = focus.primaryPressed(now);
    EXPECT_EQ(press.actionName, QStringLiteral("Start Timer"));
    EXPECT_EQ(press.timer.runMark, now.addingSeconds(1500));

    press = press.timer.primaryPressed(now.addingSeconds(100));
    EXPECT_EQ(press.actionName, QStringLiteral("Pause Timer"));
    EXPECT_EQ(press.timer.pausedInterval, 1400);

    // Run out: the next phase, started now even without its auto-start.
    FloatingFocusTimer runOut = focus.started(now);
    // The next phase counts from the press, not from the missed end at 1500 s, so the break ends
    // 2300 s after now.
    press = runOut.primaryPressed(now.addingSeconds(2000));
    EXPECT_EQ(press.actionName, QStringLiteral("Start Timer"));
    EXPECT_EQ(press.timer.phase, FloatingFocusTimer::Phase::shortBreak);
    EXPECT_EQ(press.timer.runMark, now.addingSeconds(2000 + 300));

    EXPECT_EQ(focus.primaryTitle(now), QStringLiteral("Start"));
    EXPECT_EQ(focus.started(now).primaryTitle(now), QStringLiteral("Pause"));
    EXPECT_EQ(focus.started(now).paused(now.addingSeconds(5)).primaryTitle(now),
              QStringLiteral("Resume"));
    EXPECT_EQ(focus.phaseLabel(), QStringLiteral("Focus"));
    EXPECT_EQ(press.timer.phaseLabel(), QStringLiteral("Short Break"));
    EXPECT_EQ(focus.withMode(FloatingFocusTimer::Mode::timer).phaseLabel(),
              QStringLiteral("Timer"));
}

TEST(FocusTimerRecordTest, ModeAndLengthChangesKeepOrDropTheClock)
{
    using Length = FloatingFocusTimer::Length;
    const Date now(30'000);
    FloatingFocusTimer focus;
    focus.completedSessions = 2;
    focus.phase = FloatingFocusTimer::Phase::shortBreak;
    // A new mode ends the run and clears the phase and the session count, then sets the clock to
    // that mode's length, 900 s here.
    const FloatingFocusTimer timer = focus.started(now).withMode(FloatingFocusTimer::Mode::timer);
    EXPECT_EQ(timer.phase, FloatingFocusTimer::Phase::focus);
    EXPECT_EQ(timer.completedSessions, 0);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.pausedInterval, 900);

    // Paused in a focus phase: the short break's length leaves the clock alone, the focus
    // length replaces it.
    FloatingFocusTimer paused;
    paused.pausedInterval = 700;
    EXPECT_EQ(paused.withLength(Length::shortBreak, 600).pausedInterval, 700);
    EXPECT_EQ(paused.withLength(Length::focus, 600).pausedInterval, 600);
    // Running: the run keeps its end.
    const FloatingFocusTimer runningTimer = timer.started(now);
    const FloatingFocusTimer longer = runningTimer.withLength(Length::timer, 1200);
    EXPECT_EQ(longer.runMark, runningTimer.runMark);
    // The new length shows up once the clock is reset.
    EXPECT_EQ(longer.reset().pausedInterval, 1200);
}

TEST(FocusTimerRecordTest, FarDatesReadAsStoppedAndTheClockStaysFinite)
{
    const auto stopwatch = decoded<FloatingFocusTimer>(
        R"({"mode": "stopwatch", "runMark": -1e308, "pausedInterval": 12})");
    // The date is too far off to use and is dropped on reading, so the clock shows the stored 12 s
    // alone.
    EXPECT_FALSE(stopwatch.isRunning());
    EXPECT_EQ(stopwatch.clockInterval(Date::now()), 12);
    // The cut lies between 3.1e12 and 3.3e12 seconds; an oversized pausedInterval is capped at
    // 3.2e12 and not dropped.
    EXPECT_FALSE(decoded<FloatingFocusTimer>(R"({"runMark": 3.3e12})").isRunning());
    EXPECT_TRUE(decoded<FloatingFocusTimer>(R"({"runMark": 3.1e12})").isRunning());
    EXPECT_EQ(decoded<FloatingFocusTimer>(R"({"pausedInterval": 1e300})").pausedInterval, 3.2e12);

    // A note holding it still saves: nothing written is infinite.
    const QJsonObject written = encoded(stopwatch);
    EXPECT_FALSE(written.contains("runMark"));
    EXPECT_TRUE(std::isfinite(written.value("pausedInterval").toDouble()));
}
