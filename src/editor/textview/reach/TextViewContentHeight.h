#pragma once

class MirvoTextView;
class TextContentHeight;

// The height a note text view takes from its content, for code that asks for or holds it and
// needs nothing else of the view.
TextContentHeight &textContentHeight(const MirvoTextView &view);
