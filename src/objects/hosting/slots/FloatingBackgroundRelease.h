#pragma once

// What a kind's views let go of while their note cannot be seen. Apart from the slot, so the
// window side that asks for it need not know the slot.
struct FloatingBackgroundRelease
{
    // Let go even while the view's own window is seen.
    bool force = false;
    // Animated pictures also drop their decoded still.
    bool dropDecodedImage = false;
    // When still pictures go: after this many seconds, or at once for 0.
    double staticImageDelaySeconds = 0;
};
