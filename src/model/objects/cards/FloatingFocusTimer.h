#pragma once

#include "model/objects/cards/FloatingScaledCard.h"
#include "model/reminders/ReminderSound.h"
#include "model/values/Date.h"

#include <QtCore/QUuid>

// A focus timer card: a cycle of focus phases and breaks, a plain countdown timer or a
// stopwatch. The clock never ticks in the record: a running timer stores only its run mark,
// and every reader derives the time from it. Every value is held to its limits when read;
// members the program does not know are kept as read.
struct FloatingFocusTimer : FloatingScaledCard
{
    enum class Mode { focus, timer, stopwatch };
    enum class Phase { focus, shortBreak, longBreak };

    static constexpr double minimumDuration = 60;
    static constexpr double maximumDuration = 86400;
    static constexpr int maximumSessions = 12;
    static constexpr double minimumScale = 0.8;
    static constexpr double maximumScale = 1;
    // Dates and intervals beyond this (about 101,000 years) read as unreadable or are held to
    // it, so the clock stays finite.
    static constexpr double farthestSeconds = 3.2e12;

    // The lengths a settings prompt sets.
    enum class Length { focus, shortBreak, longBreak, timer };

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

    bool operator==(const FloatingFocusTimer &other) const;

    // The length of the current phase: its focus or break duration, the timer's duration, or
    // 0 for a stopwatch.
    double phaseLength() const;
    bool isRunning() const { return runMark.has_value(); }

    // The seconds the clock shows at `at`: the time left, or for a stopwatch the time counted;
    // never below 0.
    double clockInterval(Date at) const;
    // The share of the phase used at `at`, 0 ... 1; always 0 for a stopwatch.
    double progressFraction(Date at) const;
    // Running, and (but for a stopwatch) with time left.
    bool isTicking(Date at) const;
    // Stopped part way through its phase (a stopwatch: with time counted).
    bool isPaused() const;

    // The run transitions; each returns a changed copy. Started: runs from `at` (a stopwatch
    // counts on from what it holds; a phase to the end of what is left, or its full length).
    FloatingFocusTimer started(Date at) const;
    // Paused: the clock held at what it shows at `at`; a stopped timer is returned unchanged.
    FloatingFocusTimer paused(Date at) const;
    // Reset: stopped at the start of its current phase; phase and sessions stay.
    FloatingFocusTimer reset() const;
    // The timer after its running phase ended at `at`: a timer stops back at its duration; a
    // focus phase is counted and a break follows (long after `sessionsBeforeLongBreak`), a
    // break is followed by focus (the count starts again after a long one). The next phase
    // waits at its full length, or runs from `at` when its auto-start is on. A stopwatch stays
    // as it is.
    FloatingFocusTimer advanced(Date at) const;

    // The card's main button at `now`: a running stopwatch or phase pauses ("Pause Timer"); a
    // run-out phase moves on and starts; anything else starts ("Start Timer").
    struct PrimaryPress;
    PrimaryPress primaryPressed(Date now) const;
    // Another mode: a fresh focus cycle, timer or stopwatch, stopped at its full length.
    FloatingFocusTimer withMode(Mode newMode) const;
    // A new length; a stopped timer whose current phase it is (any stopped timer, for the
    // timer's duration) shows it at once, dropping what had elapsed.
    FloatingFocusTimer withLength(Length length, double seconds) const;

    // The run state: what the card changes without undo while it runs.
    bool sameRunState(const FloatingFocusTimer &other) const;
    FloatingFocusTimer withRunStateOf(const FloatingFocusTimer &other) const;

    // "mm:ss" under an hour, else "h:mm:ss"; seconds rounded and kept within 0...359999.
    static QString clockText(double seconds);
    // "Focus", "Short Break", "Long Break", "Timer" or "Stopwatch", translated.
    QString phaseLabel() const;
    static QString modeTitle(Mode mode);
    // "Pause" while ticking, "Resume" while paused, else "Start", translated.
    QString primaryTitle(Date now) const;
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

struct FloatingFocusTimer::PrimaryPress
{
    FloatingFocusTimer timer;
    // "Start Timer" or "Pause Timer", untranslated: the step is never registered.
    QString actionName;
};

MIRVO_DECLARE_JSON(FloatingFocusTimer)
