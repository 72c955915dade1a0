#pragma once

class FloatingObjectInserter;
class MirvoTextView;

// What makes new floating objects in a note text view, for the commands and pickers that insert
// them and need nothing else of the view.
FloatingObjectInserter &objectInserter(const MirvoTextView &view);
