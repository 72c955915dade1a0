#pragma once

// A stack holds at most this many notes; exactly this many is allowed.
inline constexpr int stackMemberLimit = 30;
