#pragma once

class MirvoTextView;
class NoteWindowRegistry;
class QUuid;

// Where the keyboard goes before an insert action acts on a note.
namespace InsertFocus {

// The note's registered window comes forward as key, then its text view takes the keyboard.
void bringForward(NoteWindowRegistry &windows, const QUuid &noteID, MirvoTextView &textView);
// Only the text view takes the keyboard in its own window; no window moves.
void text(MirvoTextView &textView);

} // namespace InsertFocus
