#pragma once

class MirvoTextView;
class RememberedSelection;

// The selection a note text view remembers for formatting commands given from outside it,
// for code that reads or sets it and needs nothing else of the view.
RememberedSelection &rememberedSelection(const MirvoTextView &view);
