/*
 * Answers the embedded title queries with a fixed false, and opens a given title menu at a place
 * worked out from the mouse position.
 */
#include "editor/MirvoTextView.h"

#include <QtGui/QCursor>
#include <QtWidgets/QMenu>

bool MirvoTextView::hasEmbeddedTitleField() const
{
    return false;
}

bool MirvoTextView::embeddedTitleAllowsEditing() const
{
    return false;
}

bool MirvoTextView::beginEmbeddedTitleEditing()
{
    return false;
}

void MirvoTextView::popUpTitleMenu(QMenu &menu)
{
    // titleMenuPosition works in view coordinates, while QMenu::exec expects global ones, hence
    // the mapping both ways.
    menu.exec(mapToGlobal(titleMenuPosition(mapFromGlobal(QCursor::pos().toPointF())).toPoint()));
}
