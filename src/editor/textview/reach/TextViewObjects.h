#pragma once

class FloatingObjectHost;
class MirvoTextView;
class TextViewFootnoteSource;
class QUuid;

// What a note text view's floating objects ask of it, without its class.

FloatingObjectHost &floatingObjectHost(const MirvoTextView &view);
// Brings a just-inserted object into sight on the next turn (MirvoTextView::revealInsertedObject).
void revealInsertedObject(MirvoTextView &view, const QUuid &id);
// Lands what floating objects hold in their views in the records
// (MirvoTextView::finishFloatingObjectEdits).
void finishFloatingObjectEdits(MirvoTextView &view, bool ending, bool endLabelEditors);
// The note's footnotes as the balloon reaches them.
TextViewFootnoteSource &footnoteSource(const MirvoTextView &view);
