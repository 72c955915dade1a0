#pragma once

class MirvoColorPicker;
class MirvoTextView;
class NoteStore;
class QWidget;

// The program's one colour panel for text: it colours the text of the view that opened it
// last, until another view takes it, it is closed, or that view goes away. With the notes
// store it also offers the user's saved colours, kept in the preferences.
namespace TextColorPanel {

QWidget &shared();
MirvoColorPicker &picker();
// The store whose preferences hold the saved colours; the panel is built afresh for it.
void setStore(NoteStore *store);
// Points the panel at the view, releasing the one before, and shows it.
void open(MirvoTextView &view);
// Lets the panel go when the view is still its target.
void release(const MirvoTextView &view);
MirvoTextView *target();

} // namespace TextColorPanel
