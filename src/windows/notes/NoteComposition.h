#pragma once

class QWidget;

// Whether an input method is still composing text anywhere in a note window: its focused
// widget first, then every widget below it, the title field included. Nothing for no window.
namespace NoteComposition {

bool isComposing(const QWidget *window);

} // namespace NoteComposition
