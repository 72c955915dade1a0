#pragma once

class MirvoTextView;
class QColorDialog;

// The program's one colour panel for text: it colours the text of the view that opened it
// last, until another view takes it, it is closed, or that view goes away.
namespace TextColorPanel {

QColorDialog &shared();
// Points the panel at the view, releasing the one before, and shows it.
void open(MirvoTextView &view);
// Lets the panel go when the view is still its target.
void release(const MirvoTextView &view);
MirvoTextView *target();

} // namespace TextColorPanel
