#pragma once

class FloatingObjectView;

// What the insert commands ask of a new note reference card's view: the title of the note it
// made is edited (FloatingNoteReferenceView::beginNewNoteTitleEditing()). Out of the card's
// class, so they need not include it (the definition is in FloatingNoteReferenceView.cpp);
// nothing for none or another kind's view.
void beginNewNoteTitleEditing(FloatingObjectView *view);
