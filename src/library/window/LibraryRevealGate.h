#pragma once

#include "library/toolbar/LibraryToolbarLayout.h"
#include "platform/time/Clock.h"

#include <optional>

// When the library window may first be shown: once the toolbar could be measured, the content
// is ready and the toolbar rendered is the one for the window's real width; at most once. A
// window whose content never gets ready is shown anyway a second after its first pass: the
// window schedules forceReveal() forceRevealDelay() after its first top-bar pass, and a forced
// reveal is logged with what was still missing.
class LibraryRevealGate
{
public:
    struct Pass
    {
        double windowWidth = 0;
        bool toolbarMeasured = false;
        bool contentReady = false;
        LibraryToolbarLayout renderedLayout;
    };

    static Clock::Duration forceRevealDelay() { return Clock::seconds(1); }

    // True exactly once: on the first pass that may reveal.
    bool passAllowsReveal(const Pass &pass);
    // The one-second fallback fired: true when the window was not revealed yet.
    bool forceReveal();
    bool didReveal() const { return m_didReveal; }

private:
    bool m_didReveal = false;
    std::optional<Pass> m_lastPass; // for the log of a forced reveal
};
