#pragma once

class MirvoTextView;
class TextFlow;

// How a note text view's lines flow around the bands its objects keep clear, for code that
// sets them and needs nothing else of the view.
TextFlow &textFlow(const MirvoTextView &view);
