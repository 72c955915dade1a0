#pragma once

class FloatingObjectViews;
class MirvoTextView;

// The views a note text view shows its floating objects in, for code that finds or walks them
// and needs nothing else of the view.
FloatingObjectViews &floatingObjectViews(const MirvoTextView &view);
