#pragma once

#include "library/window/LibraryToolbarLayout.h"

// When the library window may first be shown: once the toolbar could be measured, the content
// is ready and the toolbar rendered is the one for the window's real width; at most once. A
// window whose content never gets ready is shown anyway a second after its first pass.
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

    // True exactly once: on the first pass that may reveal.
    bool passAllowsReveal(const Pass &pass);
    // The one-second fallback fired: true when the window was not revealed yet.
    bool forceReveal();
    bool didReveal() const { return m_didReveal; }

private:
    bool m_didReveal = false;
};
