#pragma once

class FloatingKeyNavigation;
class MirvoTextView;

// The keys that move between and work a note text view's floating objects, for code that
// sends them and needs nothing else of the view.
FloatingKeyNavigation &floatingKeys(const MirvoTextView &view);
