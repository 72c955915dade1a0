/*
 * Passes the link colour through to the note layout, which holds it, and repaints the viewport
 * only when the colour differs.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/textview/NoteDocumentLayout.h"

QColor MirvoTextView::linkTextColor() const
{
    return noteLayout()->linkColor();
}

void MirvoTextView::setLinkTextColor(const QColor &color)
{
    if (noteLayout()->linkColor() == color)
        return;
    noteLayout()->setLinkColor(color);
    viewport()->update();
}
