#pragma once

class MirvoTextView;
class TextClipboard;

// The copy and cut of a note text view, for code that copies its selection and needs nothing
// else of the view.
TextClipboard &textClipboard(const MirvoTextView &view);
