#pragma once

class FloatingQuickLook;
class MirvoTextView;

// The quick look of a note text view's files and images, for code that opens or follows it
// and needs nothing else of the view.
FloatingQuickLook &quickLook(const MirvoTextView &view);
