#pragma once

#include "model/library/LibraryClickModifiers.h"
#include "platform/time/Clock.h"

#include <optional>

// What a click on a library note card means. A plain click selects and a second plain click
// within the double-click interval opens instead; Ctrl- and Shift-clicks and every click in
// select mode select and break a pair. Times are monotonic.
class CardTapClassifier
{
public:
    enum class Outcome { select, open };

    Outcome classify(LibraryClickModifiers modifiers, bool selectMode, Clock::Instant now,
                     Clock::Duration doubleClickInterval);

private:
    // The last plain click that selected; none after an open or a modified click.
    std::optional<Clock::Instant> m_lastTapTime;
};
