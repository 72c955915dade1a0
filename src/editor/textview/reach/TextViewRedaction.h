#pragma once

class MirvoTextView;
class RedactionReveal;

// The blacked-out text of a note text view and its reveal, for code that ends or reads the
// reveal and needs nothing else of the view.
RedactionReveal &redactionReveal(const MirvoTextView &view);
