#include "JsonTestSupport.h"
#include "model/objects/FloatingFocusTimer.h"
#include "model/objects/FocusTimerFinish.h"

TEST(FocusTimerRecordTest, AnEmptyObjectTakesEveryDefault)
{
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
    EXPECT_EQ(read(R"({"mode": "pomodoro"})").mode, FloatingFocusTimer::Mode::focus);
    EXPECT_EQ(read(R"({"phase": "longBreak"})").phase, FloatingFocusTimer::Phase::longBreak);
    EXPECT_EQ(read(R"({"customColorHex": " #ff8800"})").customColorHex, QStringLiteral("FF8800"));
    EXPECT_EQ(read(R"({"customColorHex": "orange"})").customColorHex, std::nullopt);
    EXPECT_EQ(read(R"({"finishSound": "moo"})").finishSound, ReminderSound::moo);
}

TEST(FocusTimerRecordTest, TheRestingClockFollowsTheDecodedModeAndPhase)
{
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
    const FloatingFocusTimer stopped = timer.stopped();
    EXPECT_FALSE(stopped.isRunning());
    EXPECT_EQ(stopped.pausedInterval, 600);
    EXPECT_EQ(stopped.phase, FloatingFocusTimer::Phase::shortBreak);
    EXPECT_EQ(stopped.completedSessions, 2);

    timer.mode = FloatingFocusTimer::Mode::focus;
    EXPECT_EQ(timer.stopped().pausedInterval, 300) << "the short break's length";
    timer.mode = FloatingFocusTimer::Mode::stopwatch;
    EXPECT_EQ(timer.stopped().pausedInterval, 0);

    FloatingFocusTimer renamed = stopped;
    renamed.title = QStringLiteral("Deep work");
    EXPECT_TRUE(renamed.sameRunState(stopped));
    EXPECT_FALSE(timer.sameRunState(stopped));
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

    FloatingFocusTimer next = focus.advanced(at);
    EXPECT_EQ(next.phase, Phase::longBreak) << "the fourth of four sessions";
    EXPECT_EQ(next.completedSessions, 4);
    EXPECT_FALSE(next.runMark.has_value());
    EXPECT_EQ(next.pausedInterval, 900);

    focus.completedSessions = 1;
    focus.autoStartBreaks = true;
    next = focus.advanced(at);
    EXPECT_EQ(next.phase, Phase::shortBreak);
    EXPECT_EQ(next.runMark, at.addingSeconds(300)) << "an auto-started break runs from the end";

    focus.completedSessions = 40; // out of range in memory: counted as 11
    EXPECT_EQ(focus.advanced(at).completedSessions, 12);

    FloatingFocusTimer longBreak = focus;
    longBreak.phase = Phase::longBreak;
    longBreak.completedSessions = 4;
    next = longBreak.advanced(at);
    EXPECT_EQ(next.phase, Phase::focus);
    EXPECT_EQ(next.completedSessions, 0);
    EXPECT_FALSE(next.isRunning()) << "focus does not start by itself";

    FloatingFocusTimer timer = focus;
    timer.mode = Mode::timer;
    timer.timerDuration = 120;
    next = timer.advanced(at);
    EXPECT_FALSE(next.isRunning());
    EXPECT_EQ(next.pausedInterval, 120);

    FloatingFocusTimer stopwatch = focus;
    stopwatch.mode = Mode::stopwatch;
    EXPECT_EQ(stopwatch.advanced(at), stopwatch);
}

TEST(FocusTimerRecordTest, AFinishIsRecentForSixtySeconds)
{
    const Date end(1000);
    FloatingFocusTimer timer;
    timer.runMark = end;
    EXPECT_EQ(FocusTimerFinish::finishDate(end, Date(1060)), end);
    EXPECT_EQ(FocusTimerFinish::finishDate(end, Date(1060.5)), Date(1060.5));
    EXPECT_EQ(FocusTimerFinish::finishDate(std::nullopt, Date(1010)), Date(1010));
    EXPECT_FALSE(FocusTimerFinish::isStale(timer, Date(1060)));
    EXPECT_TRUE(FocusTimerFinish::isStale(timer, Date(1060.5)));
    EXPECT_FALSE(FocusTimerFinish::isStale(timer, Date(999))) << "not due yet";
    timer.mode = FloatingFocusTimer::Mode::stopwatch;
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
