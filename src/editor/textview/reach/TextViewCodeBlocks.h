#pragma once

class InlineCodeBlocks;
class MirvoTextView;

// The code and text blocks in a note text view's text, for code that reads or lands them and
// needs nothing else of the view.
InlineCodeBlocks &inlineCodeBlocks(const MirvoTextView &view);
