#pragma once

// The library window is found by this object name: the window manager names it so, and the
// library's pointer record and recents hold recognise it by it.
namespace LibraryWindowIdentity {
inline constexpr auto objectName = "mirvo-library";
} // namespace LibraryWindowIdentity
