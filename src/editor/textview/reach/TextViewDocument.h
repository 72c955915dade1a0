#pragma once

class MirvoTextView;
class QTextDocument;

// The document a note text view edits, for code that reads or watches the text as a document
// and needs nothing else of the view.
QTextDocument &noteDocument(const MirvoTextView &view);
// After the whole content was replaced: the layout settings the document keeps go back
// (MirvoTextView::documentReplaced).
void documentReplaced(MirvoTextView &view);
