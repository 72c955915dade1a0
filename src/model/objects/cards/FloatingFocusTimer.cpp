/*
 * Runs a card's timer, stopwatch or focus cycle without counting anything down: the state is
 * stored and the time shown is worked out from the instant passed in. While runMark is set the
 * clock runs; otherwise pausedInterval holds the frozen time. For a countdown the mark is the
 * instant it ends, for a stopwatch the instant it was last started. clockInterval turns either
 * into seconds, and progress, ticking, pausing and button titles build on it. Starting, pausing,
 * resetting and advancing return a changed copy and leave the original as it was.
 */
#include "model/objects/cards/FloatingFocusTimer.h"

#include "model/objects/RetainedFloatingObject.h"
#include "model/values/FieldRules.h"
#include "model/values/TranslationContext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// NaN marks an interval that was not read. 0 could not serve, because it is a valid stored value,
// such as a stopwatch that has not run.
constexpr double unreadInterval = std::numeric_limits<double>::quiet_NaN();

auto timerDuration()
{
    return [](double seconds) {
        return std::optional(FieldRules::finiteClamped(seconds, FloatingFocusTimer::minimumDuration,
                                                       FloatingFocusTimer::minimumDuration,
                                                       FloatingFocusTimer::maximumDuration));
    };
}

// The lower limit differs by use: a long break needs at least 1 session before it, while the
// completed count may be 0.
auto timerCount(int low)
{
    return [low](int count) {
        return std::optional(std::clamp(count, low, FloatingFocusTimer::maximumSessions));
    };
}

// A run mark beyond about 101,000 years (a stopwatch synced with -1e308) reads as stopped.
std::optional<Date> timerRunMark(Date mark)
{
    const double seconds = mark.secondsSinceReference();
    return std::isfinite(seconds) && std::abs(seconds) <= FloatingFocusTimer::farthestSeconds
               ? std::optional(mark)
               : std::nullopt;
}

// The QT_TRANSLATE_NOOP calls below must repeat this context as a literal, or their texts would be
// collected under another one and not be found.
constexpr TranslationContext timerText("FloatingFocusTimer");

} // namespace

MIRVO_DEFINE_RETAINED_RECORD(
    FloatingFocusTimer, RetainedFloatingObject::colorAndID<FloatingFocusTimer>(),
    retainedOptional("title", &FloatingFocusTimer::title),
    retainedMember("mode", &FloatingFocusTimer::mode, FloatingFocusTimer::Mode::focus),
    retainedMember("focusDuration", &FloatingFocusTimer::focusDuration, 1500.0, timerDuration()),
    retainedMember("shortBreakDuration", &FloatingFocusTimer::shortBreakDuration, 300.0,
                   timerDuration()),
    retainedMember("longBreakDuration", &FloatingFocusTimer::longBreakDuration, 900.0,
                   timerDuration()),
    retainedMember("sessionsBeforeLongBreak", &FloatingFocusTimer::sessionsBeforeLongBreak, 4,
                   timerCount(1)),
    retainedMember("autoStartBreaks", &FloatingFocusTimer::autoStartBreaks, false),
    retainedMember("autoStartFocus", &FloatingFocusTimer::autoStartFocus, false),
    // Missing, the sound is none, although new timers start with "drop".
    retainedMember("finishSound", &FloatingFocusTimer::finishSound, ReminderSound::none),
    retainedMember("fadeBorderWhileRunning", &FloatingFocusTimer::fadeBorderWhileRunning, true),
    retainedMember("timerDuration", &FloatingFocusTimer::timerDuration, 900.0, timerDuration()),
    retainedMember("phase", &FloatingFocusTimer::phase, FloatingFocusTimer::Phase::focus),
    retainedMember("completedSessions", &FloatingFocusTimer::completedSessions, 0, timerCount(0)),
    retainedOptional("runMark", &FloatingFocusTimer::runMark, &timerRunMark),
    // Left unread here; settleAfterReading gives it the phase's length.
    retainedMember("pausedInterval", &FloatingFocusTimer::pausedInterval, unreadInterval,
                   [](double seconds) {
                       // A finite value is clamped, so -5 becomes 0; NaN and infinity are refused
                       // and leave the unread mark in place.
                       return std::isfinite(seconds)
                                  ? std::optional(std::clamp(seconds, 0.0,
                                                             FloatingFocusTimer::farthestSeconds))
                                  : std::nullopt;
                   }),
    retainedMember("addedAt", &FloatingFocusTimer::addedAt, &Date::now),
    RetainedFloatingObject::scale<FloatingFocusTimer>(),
    RetainedFloatingObject::position<FloatingFocusTimer>(40, 60))

void FloatingFocusTimer::settleAfterReading()
{
    // Needs the mode, phase and lengths read first: a card in a short break gets
    // shortBreakDuration, a stopwatch gets 0.
    if (std::isnan(pausedInterval))
        pausedInterval = phaseLength();
}

double FloatingFocusTimer::phaseLength() const
{
    // The phase counts only in focus mode. A stopwatch has length 0, which is also what makes
    // reset() take it back to zero.
    switch (mode) {
    case Mode::timer:
        return timerDuration;
    case Mode::stopwatch:
        return 0;
    case Mode::focus:
        break;
    }
    switch (phase) {
    case Phase::shortBreak:
        return shortBreakDuration;
    case Phase::longBreak:
        return longBreakDuration;
    case Phase::focus:
        break;
    }
    return focusDuration;
}

double FloatingFocusTimer::clockInterval(Date at) const
{
    double shown = pausedInterval;
    // A stopwatch paused at 30 s and started again 12 s ago shows 42; a countdown whose mark lies
    // 12 s ahead shows 12.
    if (runMark)
        shown = mode == Mode::stopwatch ? pausedInterval + at.secondsSince(*runMark)
                                        : runMark->secondsSince(at);
    // A countdown past its mark would be negative, as would a stopwatch whose clock was set back
    // far enough.
    return shown > 0 ? shown : 0; // NaN too
}

double FloatingFocusTimer::progressFraction(Date at) const
{
    const double length = phaseLength();
    // Keeps the division below from meeting a zero or NaN length. With 375 s left of 1500 the
    // result is 0.75.
    if (mode == Mode::stopwatch || !(length > 0))
        return 0;
    return std::clamp(1 - clockInterval(at) / length, 0.0, 1.0);
}

bool FloatingFocusTimer::isTicking(Date at) const
{
    // A countdown that has run out keeps its runMark, so it is still running but no longer ticking
    // until it is advanced, paused or reset.
    return isRunning() && (mode == Mode::stopwatch || clockInterval(at) > 0);
}

bool FloatingFocusTimer::isPaused() const
{
    if (isRunning())
        return false;
    // An untouched clock is not paused: a stopwatch at 0 or a countdown with its full length left.
    return mode == Mode::stopwatch ? pausedInterval > 0 : pausedInterval < phaseLength();
}

FloatingFocusTimer FloatingFocusTimer::started(Date at) const
{
    FloatingFocusTimer copy = *this;
    // A stopwatch keeps its earlier time in pausedInterval, so the mark covers only the newest
    // stretch. A countdown with nothing left takes the full phase again, as a mark at this very
    // instant would end at once.
    if (mode == Mode::stopwatch)
        copy.runMark = at;
    else
        copy.runMark = at.addingSeconds(pausedInterval > 0 ? pausedInterval : phaseLength());
    return copy;
}

FloatingFocusTimer FloatingFocusTimer::paused(Date at) const
{
    if (!runMark)
        return *this;
    FloatingFocusTimer copy = *this;
    // Reading clamps to the same limit, so a very long stopwatch time comes back unchanged.
    copy.pausedInterval = std::min(clockInterval(at), farthestSeconds);
    copy.runMark.reset();
    return copy;
}

FloatingFocusTimer FloatingFocusTimer::reset() const
{
    FloatingFocusTimer copy = *this;
    copy.runMark.reset();
    // Uses the mode and phase as they are now, so callers set those first. completedSessions is
    // kept.
    copy.pausedInterval = phaseLength();
    return copy;
}

FloatingFocusTimer FloatingFocusTimer::advanced(Date at) const
{
    if (mode == Mode::stopwatch)
        return *this;
    // A plain timer has no next phase: it is refilled and left stopped.
    if (mode == Mode::timer)
        return reset();
    FloatingFocusTimer next = *this;
    bool autoStarts = autoStartFocus;
    if (phase == Phase::focus) {
        // Clamping before adding keeps the count within 1 ... maximumSessions, whatever was
        // stored.
        next.completedSessions = std::clamp(completedSessions, 0, maximumSessions - 1) + 1;
        // With sessionsBeforeLongBreak at 4, counts 1 to 3 lead to a short break and 4 to a long
        // one.
        next.phase =
            next.completedSessions < sessionsBeforeLongBreak ? Phase::shortBreak : Phase::longBreak;
        autoStarts = autoStartBreaks;
    } else {
        // The count survives short breaks; only the end of a long break begins a new round.
        if (phase == Phase::longBreak)
            next.completedSessions = 0;
        next.phase = Phase::focus;
    }
    // Must follow the phase change, so that the new phase's length is filled in and started()
    // counts from it.
    next = next.reset();
    return autoStarts ? next.started(at) : next;
}

FloatingFocusTimer::PrimaryPress FloatingFocusTimer::primaryPressed(Date now) const
{
    const QString start = QStringLiteral("Start Timer");
    if (!isRunning())
        return {started(now), start};
    // A press on a countdown that has run out moves on instead of pausing at 0. The next phase
    // starts even when auto-start is off, since the press itself asked for it.
    if (mode != Mode::stopwatch && clockInterval(now) <= 0) {
        const FloatingFocusTimer next = advanced(now);
        return {next.isRunning() ? next : next.started(now), start};
    }
    return {paused(now), QStringLiteral("Pause Timer")};
}

FloatingFocusTimer FloatingFocusTimer::withMode(Mode newMode) const
{
    FloatingFocusTimer copy = *this;
    copy.mode = newMode;
    copy.phase = Phase::focus;
    copy.completedSessions = 0;
    // Resetting the copy comes last, because the full length depends on the new mode and phase.
    return copy.reset();
}

FloatingFocusTimer FloatingFocusTimer::withLength(Length length, double seconds) const
{
    FloatingFocusTimer copy = *this;
    bool isCurrentPhase = false;
    switch (length) {
    case Length::focus:
        copy.focusDuration = seconds;
        isCurrentPhase = phase == Phase::focus;
        break;
    case Length::shortBreak:
        copy.shortBreakDuration = seconds;
        isCurrentPhase = phase == Phase::shortBreak;
        break;
    case Length::longBreak:
        copy.longBreakDuration = seconds;
        isCurrentPhase = phase == Phase::longBreak;
        break;
    case Length::timer:
        copy.timerDuration = seconds;
        isCurrentPhase = true;
        break;
    }
    // A running clock keeps its mark and so its end; only a stopped one takes the new length at
    // once, which also drops any partly used time.
    if (!isRunning() && isCurrentPhase)
        copy.pausedInterval = seconds;
    return copy;
}

bool FloatingFocusTimer::sameRunState(const FloatingFocusTimer &other) const
{
    // Compares the same four members that withRunStateOf copies; keep the two lists alike.
    // Lengths, title and other settings do not count.
    return runMark == other.runMark && pausedInterval == other.pausedInterval &&
           phase == other.phase && completedSessions == other.completedSessions;
}

FloatingFocusTimer FloatingFocusTimer::withRunStateOf(const FloatingFocusTimer &other) const
{
    FloatingFocusTimer copy = *this;
    copy.runMark = other.runMark;
    copy.pausedInterval = other.pausedInterval;
    copy.phase = other.phase;
    copy.completedSessions = other.completedSessions;
    return copy;
}

QString FloatingFocusTimer::clockText(double seconds)
{
    // NaN is caught before the clamp, since llround has no defined result for it. The upper limit
    // is 99:59:59, and 59.6 s rounds up to "01:00".
    const qint64 total =
        std::llround(std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, 359999.0));
    const auto twoDigits = [](qint64 value) {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    };
    // 75 s gives "01:15" and 3661 s gives "1:01:01": hours appear only from one hour on and are
    // not padded.
    if (total < 3600)
        return twoDigits(total / 60) + u':' + twoDigits(total % 60);
    return QString::number(total / 3600) + u':' + twoDigits(total / 60 % 60) + u':' +
           twoDigits(total % 60);
}

QString FloatingFocusTimer::phaseLabel() const
{
    if (mode != Mode::focus)
        return modeTitle(mode);
    switch (phase) {
    case Phase::shortBreak:
        return timerText(QT_TRANSLATE_NOOP("FloatingFocusTimer", "Short Break"));
    case Phase::longBreak:
        return timerText(QT_TRANSLATE_NOOP("FloatingFocusTimer", "Long Break"));
    case Phase::focus:
        break;
    }
    return modeTitle(Mode::focus);
}

QString FloatingFocusTimer::modeTitle(Mode mode)
{
    switch (mode) {
    case Mode::timer:
        return timerText(QT_TRANSLATE_NOOP("FloatingFocusTimer", "Timer"));
    case Mode::stopwatch:
        return timerText(QT_TRANSLATE_NOOP("FloatingFocusTimer", "Stopwatch"));
    case Mode::focus:
        break;
    }
    return timerText(QT_TRANSLATE_NOOP("FloatingFocusTimer", "Focus"));
}

QString FloatingFocusTimer::primaryTitle(Date now) const
{
    // A countdown that has run out is neither ticking nor paused, so it falls through to "Start",
    // which matches what primaryPressed does with it.
    if (isTicking(now))
        return timerText(QT_TRANSLATE_NOOP("FloatingFocusTimer", "Pause"));
    if (isPaused())
        return timerText(QT_TRANSLATE_NOOP("FloatingFocusTimer", "Resume"));
    return timerText(QT_TRANSLATE_NOOP("FloatingFocusTimer", "Start"));
}

double FloatingFocusTimer::heldScale(double scale)
{
    return std::isfinite(scale) ? std::clamp(scale, minimumScale, maximumScale) : 1;
}
