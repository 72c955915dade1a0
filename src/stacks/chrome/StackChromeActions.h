#pragma once

#include "model/values/Geometry.h"

class NoteStack;
class QObject;
class StackController;
class StackRegistry;

// Stack actions that more than one piece of stack chrome offers, done one way for all of them.
namespace StackChromeActions {

// Brings the peeked-out members back through the geometry guard; when the guard puts it off,
// the re-run happens only while `requester` (the chrome that asked) still exists.
void recallPeekedNotes(StackController &stacks, NoteStack &stack, QObject &requester);

// The whole stack hides, or shows again when it is hidden: the chrome's collapse without the
// Spring.
void toggleWholeStackPeek(StackRegistry &stacks, NoteStack &stack);

// The pointer of a running whole-stack drag moves to `pointer`; nothing without a drag.
void followStackDrag(NoteStack &stack, Point pointer);

// A press on stack chrome starts probing for a whole-stack drag: the member hover lift drops
// and the controller counts one more probe.
void beginDragProbe(StackController &stacks);
// That probe ends; the count never goes below zero, so a stray end is harmless.
void endDragProbe(StackController &stacks);

} // namespace StackChromeActions
