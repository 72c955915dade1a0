#pragma once

class MirvoTextView;
class TextLinks;

// The links in a note text view's text, for code that follows or handles them and needs
// nothing else of the view.
TextLinks &textLinks(const MirvoTextView &view);
