#pragma once

class InlineObjectHandler;
class MirvoTextView;

// The handler of the tallies of the view's document: a capsule with a minus button, the count
// and a plus button, lit where the pointer hovers or presses. Each count is found in the
// view's tally controller; an unknown id counts 0.
InlineObjectHandler *makeTallyObjectHandler(MirvoTextView &view);
