#pragma once

class MirvoTextView;
class QWidget;
struct TextRange;

// What a test does to a note text view as the user would, without the view's class: a test
// that holds only this rebuilds without it.

// The view as the widget keys and clicks go to, and its viewport.
QWidget &textViewWidget(MirvoTextView &view);
QWidget &textViewViewport(MirvoTextView &view);
// Sets the selection as the user does.
void selectText(MirvoTextView &view, const TextRange &range);
