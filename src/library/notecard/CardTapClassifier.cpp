/*
 * Tells a tap that opens a card from one that selects it, keeping just the time of the last plain
 * tap between calls.
 */
#include "library/notecard/CardTapClassifier.h"

CardTapClassifier::Outcome CardTapClassifier::classify(LibraryClickModifiers modifiers,
                                                       bool selectMode, Clock::Instant now,
                                                       Clock::Duration doubleClickInterval)
{
    const std::optional<Clock::Instant> previous = m_lastTapTime;
    if (selectMode ||
        modifiers.testAnyFlags(LibraryClickModifier::command | LibraryClickModifier::shift)) {
        // A selecting tap also breaks a pair, so the plain tap after it cannot open.
        m_lastTapTime.reset();
        return Outcome::select;
    }
    if (previous && now - *previous <= doubleClickInterval) {
        // Forgotten so that a third quick tap starts a new pair: at a 500 ms interval, taps at 0,
        // 300 and 600 ms select, open and select.
        m_lastTapTime.reset();
        return Outcome::open;
    }
    m_lastTapTime = now;
    return Outcome::select;
}
