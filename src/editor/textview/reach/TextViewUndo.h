#pragma once

class MirvoTextView;
class NoteUndo;

// A note text view's undo history, without its class.

NoteUndo *noteUndo(MirvoTextView &view);
