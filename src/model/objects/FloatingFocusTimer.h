#pragma once

#include "model/note/ReminderSound.h"
#include "model/objects/FloatingObjectColorTheme.h"
#include "model/values/Date.h"
#include "model/values/RetainedJson.h"

#include <QtCore/QUuid>

// A focus timer card: a cycle of focus phases and breaks, a plain countdown timer or a
// stopwatch. The clock never ticks in the record: a running timer stores only its run mark,
// and every reader derives the time from it. Every value is held to its limits when read;
// members the program does not know are kept as read.
struct FloatingFocusTimer
{
    enum class Mode { focus, timer, stopwatch };
    enum class Phase { focus, shortBreak, longBreak };

    static constexpr double minimumDuration = 60;
    static constexpr double maximumDuration = 86400;
    static constexpr int maximumSessions = 12;
    static constexpr double minimumScale = 0.8;
    static constexpr double maximumScale = 1;

    FloatingObjectColorTheme colorTheme = FloatingObjectColorTheme::followNote;
    std::optional<QString> customColorHex;
    QUuid id;
    std::optional<QString> title;
    Mode mode = Mode::focus;
    double focusDuration = 1500;
    double shortBreakDuration = 300;
    double longBreakDuration = 900;
    int sessionsBeforeLongBreak = 4;
    bool autoStartBreaks = false;
    bool autoStartFocus = false;
    ReminderSound finishSound = ReminderSound::none;
    bool fadeBorderWhileRunning = true;
    double timerDuration = 900;
    Phase phase = Phase::focus;
    // Focus phases completed since the last long break.
    int completedSessions = 0;
    // Present while the timer runs: when the running phase ends, or for a stopwatch, when the
    // current run began.
    std::optional<Date> runMark;
    // Seconds shown while stopped; for a stopwatch, the time counted before runMark.
    double pausedInterval = 1500;
    Date addedAt;
    double scale = 1;
    // The body's top-left corner in the text view.
    double x = 40;
    double y = 60;
    RetainedJson retained;

    bool operator==(const FloatingFocusTimer &other) const;

    // The length of the current phase: its focus or break duration, the timer's duration, or
    // 0 for a stopwatch.
    double phaseLength() const;
    bool isRunning() const { return runMark.has_value(); }
    // Not running, with the clock back at the start of the current phase; phase and sessions
    // stay.
    FloatingFocusTimer stopped() const;
    // The run state: what the card changes without undo while it runs.
    bool sameRunState(const FloatingFocusTimer &other) const;
    FloatingFocusTimer withRunStateOf(const FloatingFocusTimer &other) const;

    // The timer after its running phase ended at `at`: a timer stops back at its duration; a
    // focus phase is counted and a break follows (long after `sessionsBeforeLongBreak`), a
    // break is followed by focus (the count starts again after a long one). The next phase
    // waits at its full length, or runs from `at` when its auto-start is on. A stopwatch stays
    // as it is.
    FloatingFocusTimer advanced(Date at) const;

    // The seconds the clock shows at the moment: the time left, or for a stopwatch the time
    // counted; never below 0.
    double clockInterval(Date at) const;
    // "mm:ss" under an hour, else "h:mm:ss"; seconds rounded and kept within 0...359999.
    static QString clockText(double seconds);
    // The scale the card is drawn at: 1 when not finite, else within 0.8 ... 1.
    static double heldScale(double scale);

    // The clock's resting value depends on the mode, phase and durations read before it.
    void settleAfterReading();
};

template<> struct EnumTable<FloatingFocusTimer::Mode>
{
    static constexpr const char *context = "FloatingFocusTimerMode";
    static constexpr EnumCase<FloatingFocusTimer::Mode> cases[] = {
        {FloatingFocusTimer::Mode::focus, "focus"},
        {FloatingFocusTimer::Mode::timer, "timer"},
        {FloatingFocusTimer::Mode::stopwatch, "stopwatch"},
    };
};

template<> struct EnumTable<FloatingFocusTimer::Phase>
{
    static constexpr const char *context = "FloatingFocusTimerPhase";
    static constexpr EnumCase<FloatingFocusTimer::Phase> cases[] = {
        {FloatingFocusTimer::Phase::focus, "focus"},
        {FloatingFocusTimer::Phase::shortBreak, "shortBreak"},
        {FloatingFocusTimer::Phase::longBreak, "longBreak"},
    };
};

MIRVO_DECLARE_JSON(FloatingFocusTimer)
