#pragma once

class MirvoTextView;
class NoteDocumentLayout;
class QScrollArea;
class QSizeF;

// Where a note text view's text and floating objects sit, without its class: the layout of the
// text, the scroll view, the part of the view shown and the width object frames are computed
// against.

// The layout of the note's text, installed with the view.
NoteDocumentLayout *noteLayout(const MirvoTextView &view);
// The scroll view the view sits in; none outside one.
QScrollArea *enclosingScrollArea(const MirvoTextView &view);
// The top of the part of the view the scroll view shows.
double visibleTop(const MirvoTextView &view);
double floatingLayoutWidth(const MirvoTextView &view);
// The bottom of the text in view coordinates.
double textBottom(const MirvoTextView &view);
// The space between the view's edges and its text.
QSizeF textContainerInset(const MirvoTextView &view);
void setTextContainerInset(MirvoTextView &view, QSizeF inset);
