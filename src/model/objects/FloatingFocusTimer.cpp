#include "model/objects/FloatingFocusTimer.h"

#include "model/values/Identifier.h"

MIRVO_DEFINE_RETAINED_RECORD(
    FloatingFocusTimer,
    retainedMember("colorTheme", &FloatingFocusTimer::colorTheme,
                   FloatingObjectColorTheme::followNote),
    retainedOptional("customColorHex", &FloatingFocusTimer::customColorHex),
    retainedMember("id", &FloatingFocusTimer::id, &Identifier::make),
    retainedOptional("title", &FloatingFocusTimer::title),
    retainedMember("mode", &FloatingFocusTimer::mode, FloatingFocusTimer::Mode::focus),
    retainedOptional("runMark", &FloatingFocusTimer::runMark),
    retainedMember("pausedInterval", &FloatingFocusTimer::pausedInterval, 0.0),
    retainedMember("x", &FloatingFocusTimer::x, 0.0),
    retainedMember("y", &FloatingFocusTimer::y, 0.0))
