#pragma once

// A stack holds at most this many notes; exactly this many is allowed.
inline constexpr int stackMemberLimit = 30;

// The Spring holds at most this many members, pinned ones included; the fan bubble is none.
inline constexpr int springMemberLimit = 10;
