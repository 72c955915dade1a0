#pragma once

// The tabs of the preferences window, in their order.
enum class PrefsTab {
    DefaultNote,
    General,
    FullPicture,
    Appearance,
    Displays,
    Shortcuts,
    Advanced,
    About
};
