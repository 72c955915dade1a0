#pragma once

#include "model/values/Date.h"

#include <optional>

struct FloatingFocusTimer;

// When a running focus or timer phase counts as finished, shared by the card on screen and the
// scheduler that finishes phases unseen. A finish at most 60 s old is announced (sound,
// surfacing) and keeps its end as its finish time; an older one is finished without a word,
// at the moment it is noticed.
namespace FocusTimerFinish {

inline constexpr double recentFinishSeconds = 60;

// A running focus or timer phase with no time left at `now`; stopwatches never are.
bool isDue(const FloatingFocusTimer &timer, Date now);
// The end lies between 0 and 60 s before now, both included.
bool isRecent(Date end, Date now);
// The end while it is at most 60 s ago (or still to come), else now.
Date finishDate(std::optional<Date> runMark, Date now);
// A due phase whose end lies more than 60 s back (or, impossibly, ahead).
bool isStale(const FloatingFocusTimer &timer, Date now);
// The timer after a phase that ended unseen: the next phase, waiting at its full length
// whatever its auto-start says.
FloatingFocusTimer finishedUnseen(const FloatingFocusTimer &timer, Date at);

} // namespace FocusTimerFinish
