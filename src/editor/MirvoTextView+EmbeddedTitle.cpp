#include "editor/MirvoTextView.h"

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
    menu.exec(mapToGlobal(QPoint(0, int(embeddedTitleHeight()) + 4)));
}
