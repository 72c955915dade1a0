/*
 * Creates the note text view, then derives both references from it, following the members'
 * declaration order.
 */
#include "BenchNoteTextView.h"

#include "editor/textview/reach/NewNoteTextView.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewObjects.h"

#include <QtWidgets/QTextEdit>

BenchNoteTextView::BenchNoteTextView()
    : edit(makeNoteTextView()), view(*asNoteTextView(edit.get())), host(floatingObjectHost(view))
{}
