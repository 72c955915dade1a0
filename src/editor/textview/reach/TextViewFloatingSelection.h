#pragma once

class FloatingSelection;
class MirvoTextView;

// The selection of a note text view's floating objects, for code that works it and needs
// nothing else of the view.
FloatingSelection &floatingSelection(const MirvoTextView &view);
