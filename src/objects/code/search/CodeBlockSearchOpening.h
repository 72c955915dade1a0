#pragma once

class MirvoTextView;
class QTextEdit;
class QUuid;

// Opens a block of the note through the opener its card uses, so the window appears and
// saves exactly as after a click on the card, and gives that window's text view; none when
// the block is gone or does not open.
QTextEdit *openCodeBlockEditor(MirvoTextView &textView, const QUuid &blockID);
