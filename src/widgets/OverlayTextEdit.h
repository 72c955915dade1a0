#pragma once

class QTextEdit;

// Text editors laid over an object while a label, caption or idea is typed in place.
namespace OverlayTextEdit {

// Plain text only, no frame, no scroll bars and a transparent background, so the object shows
// through; its typing keeps an undo history of its own (KeepsOwnUndo).
void prepare(QTextEdit &editor);

} // namespace OverlayTextEdit
