#pragma once

// The user-defaults key under which the peek keeps the opacities it raised until they are
// written back. The launch makes the peek early, to write back what a killed run left, only when
// the key is there: otherwise the stacks are made on first use as ever.
namespace PeekRaisedOpacities {

inline constexpr char defaultsKey[] = "Mirvo.peekBoostedOriginalOpacities";

} // namespace PeekRaisedOpacities
