#pragma once

// The tabs of the preferences window, in the order it shows them.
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
