#pragma once

// The user-defaults keys the peek keeps across runs: the opacities it raised until they are
// written back, and the stack last dragged as a whole with its representative note (UUID
// strings). The launch makes the peek early only when one of them is there: otherwise the
// stacks are made on first use as ever.
namespace PeekDefaults {

inline constexpr char raisedOpacitiesKey[] = "Mirvo.peekBoostedOriginalOpacities";
inline constexpr char stackDragTargetStackKey[] = "Mirvo.lastStackPeekTarget.stackID";
inline constexpr char stackDragTargetNoteKey[] = "Mirvo.lastStackPeekTarget.noteID";

} // namespace PeekDefaults
