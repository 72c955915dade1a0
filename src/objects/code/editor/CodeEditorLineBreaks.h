#pragma once

#include <QtCore/QString>

class QTextDocument;

// Line breaks in the block editor: CR, CR LF and U+2029 all become the document's block breaks,
// so an edited block's text comes back with line feeds only.
namespace CodeEditorLineBreaks {

QString normalized(QString text);
// Spaces every block's lines 0.42 of a line apart; an edit of the document's format, so for
// text just loaded, before its undo history is cleared.
void spaceLines(QTextDocument &document);

} // namespace CodeEditorLineBreaks
