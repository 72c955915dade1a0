/*
 * Tells the second half of a double click from separate clicks by comparing a plain click's id and
 * time with those of the plain click remembered before it.
 */
#include "library/deleted/RecentlyDeletedTapMemory.h"

RecentlyDeletedTapMemory::Tap RecentlyDeletedTapMemory::tap(const QUuid &id, Clock::Instant now,
                                                            LibraryClickModifiers modifiers,
                                                            bool selectMode,
                                                            Clock::Duration doubleClickInterval)
{
    const bool plain = !selectMode && modifiers == LibraryClickModifiers();
    if (plain && m_lastID == id && m_lastTime) {
        const Clock::Duration elapsed = now - *m_lastTime;
        // Both ends of the interval count; a negative span, from a `now` before the remembered
        // time, does not.
        if (elapsed >= Clock::Duration::zero() && elapsed <= doubleClickInterval) {
            // Forgetting the pair makes a third quick click start anew: with a 400 ms interval,
            // clicks at 0, 300 and 500 ms give plain, doubleClick, plain.
            clear();
            return Tap::doubleClick;
        }
    }
    if (!plain) {
        clear();
        return Tap::modified;
    }
    m_lastID = id;
    m_lastTime = now;
    return Tap::plain;
}

void RecentlyDeletedTapMemory::clear()
{
    m_lastID.reset();
    m_lastTime.reset();
}
