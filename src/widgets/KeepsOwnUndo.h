#pragma once

class QWidget;

// Editors whose typing has an undo history of its own (a title renamed in place, a count being
// typed): while one of them has the focus, the note's Undo and Redo shortcuts leave the keys
// to it, so the note's history stays as it was.
namespace KeepsOwnUndo {

void mark(QWidget &editor);
bool isMarked(const QWidget *widget);

} // namespace KeepsOwnUndo
