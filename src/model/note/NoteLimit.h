#pragma once

// The most notes the store holds: a note made, copied or imported past it is refused.
inline constexpr int noteLimit = 200;
