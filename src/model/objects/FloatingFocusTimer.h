#pragma once

#include "model/objects/FloatingObjectColorTheme.h"
#include "model/values/Date.h"
#include "model/values/RetainedJson.h"

#include <QtCore/QUuid>

// A focus timer card. Its own rules (durations, phases, the run clock) come with the card
// widgets; until then the members below are modelled and the rest of its object is kept as
// read.
struct FloatingFocusTimer
{
    enum class Mode { focus, timer, stopwatch };

    FloatingObjectColorTheme colorTheme = FloatingObjectColorTheme::followNote;
    std::optional<QString> customColorHex;
    QUuid id;
    std::optional<QString> title;
    Mode mode = Mode::focus;
    // Present while the timer runs: when the running phase ends, or for a stopwatch, when the
    // current run began.
    std::optional<Date> runMark;
    // Seconds shown while stopped; for a stopwatch, the time counted before runMark.
    double pausedInterval = 0;
    double x = 0;
    double y = 0;
    RetainedJson retained;

    bool operator==(const FloatingFocusTimer &other) const;

    // The seconds the clock shows at the moment: the time left, or for a stopwatch the time
    // counted; never below 0.
    double clockInterval(Date at) const;
    // "mm:ss" under an hour, else "h:mm:ss"; seconds rounded and kept within 0...359999.
    static QString clockText(double seconds);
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

MIRVO_DECLARE_JSON(FloatingFocusTimer)
