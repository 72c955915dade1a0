#include "BenchNoteTextView.h"

#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewWidget.h"

#include <QtWidgets/QTextEdit>

BenchNoteTextView::BenchNoteTextView()
    : edit(makeNoteTextView()), view(*asNoteTextView(edit.get())), host(floatingObjectHost(view))
{}
