#pragma once

#include "model/stacks/saved/ClosedStackSnapshot.h"

class NoteStack;
class StackRegistry;

// The live stack as it stands now, for reopening it as it was: its members in order, their
// settings, and where each member sits (its remembered frame while it is peeked out beside the
// pile, its pile frame while it is in the pile, else its window's frame). A member without any
// of them is listed but has no frame.
ClosedStackSnapshot closedStackSnapshot(const NoteStack &stack, const StackRegistry &stacks);
