#pragma once

class FontCommands;
class MirvoTextView;

// The font and text size commands of a note text view, for code that applies them and needs
// nothing else of the view.
FontCommands &fontCommands(const MirvoTextView &view);
