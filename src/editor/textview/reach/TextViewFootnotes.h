#pragma once

class FootnoteController;
class MirvoTextView;

// The footnotes in a note text view's text, for code that inserts, reads or opens them and
// needs nothing else of the view.
FootnoteController &footnoteController(const MirvoTextView &view);
