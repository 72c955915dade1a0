#pragma once

class MirvoTextView;
class TextViewCursor;

// The pointer's hovers and cursor over a note text view, for code that asks what the cursor
// is at a point and needs nothing else of the view.
TextViewCursor &pointerCursor(const MirvoTextView &view);
