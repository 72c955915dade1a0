#pragma once

class MirvoTextView;
class QKeyEvent;

namespace FloatingKeyboard {

// Delete or Backspace on one object of several selected: the text view deletes them all, as
// it would the key pressed in the text. True when the text view took the key.
bool passDeletionToMultiSelection(MirvoTextView &textView, QKeyEvent &event);

} // namespace FloatingKeyboard
