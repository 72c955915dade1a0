#pragma once

class InlineChecklistHost;
class MirvoTextView;

// The checklists in a note text view's text, for code that works them and needs nothing else
// of the view.
InlineChecklistHost &inlineChecklistHost(const MirvoTextView &view);
