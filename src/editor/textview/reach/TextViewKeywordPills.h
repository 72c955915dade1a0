#pragma once

class KeywordPills;
class MirvoTextView;

// The keyword pills in a note text view's text, for code that reads or changes them and needs
// nothing else of the view.
KeywordPills &keywordPills(const MirvoTextView &view);
