#pragma once

class MirvoTextView;
class QUuid;

// What the note's commands ask of a text view's floating objects, without the view's class.

// Brings a just-inserted object into sight on the next turn (MirvoTextView::revealInsertedObject).
void revealInsertedObject(MirvoTextView &view, const QUuid &id);
// Lands what floating objects hold in their views in the records
// (MirvoTextView::finishFloatingObjectEdits).
void finishFloatingObjectEdits(MirvoTextView &view, bool ending, bool endLabelEditors);
