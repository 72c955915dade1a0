#pragma once

class MirvoTextView;

// Registered first in a step that replaces typed text, so undone last: the caret goes back to
// the end of what was typed, with nothing selected, rather than where the undone edits leave
// it, so that typing carries on.
void restoreCaretAfterUndo(MirvoTextView &view);
